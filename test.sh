#!/usr/bin/env bash
# Sets up everything that is missing, checks the format of the C++ files, builds, and runs every
# test: first all tests (GUI tests offscreen), then all of them again under AddressSanitizer and
# UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

# The format first, in seconds: a C++ file that differs from .clang-format fails the run before
# anything is built.
"$root/scripts/ensure-deps.sh"
"$root/scripts/check-format.sh"

"$root/scripts/configure.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"

# The whole tree again under AddressSanitizer (leaks included) and UBSan: the windows, the tools
# and every test, offscreen. Only leaks wholly inside system libraries are suppressed.
# The options hold for the build too: it lists each test program's tests by running it.
# intercept_tls_get_addr=0: this compiler's leak checker guesses the size of a library's
# thread-local block (Hunspell's, opened when spelling is first checked) from the 16 bytes before
# it whenever the block starts 16 bytes into a page, as glibc's own blocks do; a block from the
# sanitizer's heap can start there too, and the checker then reads a wild size and dies at exit
# ("Tracer caught signal 11") after every test has passed. With the option off it no longer
# tracks such blocks itself; they are found as ordinary heap blocks through glibc's own table.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
# Line tables (-g1) are all the sanitizers' stack traces need; full debug information made the
# build some 15 % dearer and its objects 44 % larger.
"$root/scripts/configure.sh" "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DCINDRAL_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1
ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"

# Short, bounded fuzzing runs where clang is available.
if [[ -x "$root/scripts/fuzz.sh" ]]; then "$root/scripts/fuzz.sh"; fi
