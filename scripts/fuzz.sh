#!/usr/bin/env bash
# Short, bounded libFuzzer runs of every fuzzer in fuzz/ (needs clang; skipped without it).
#   FUZZ_SECONDS=20 scripts/fuzz.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: fuzzing skipped"
  exit 0
fi
if ! ls "$root"/fuzz/*.cmake >/dev/null 2>&1; then exit 0; fi
seconds="${FUZZ_SECONDS:-20}"
build="$root/build/fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCINDRAL_FUZZ=ON \
  -DCINDRAL_BUILD_TESTS=OFF -DCINDRAL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target cindral_fuzzers -j "$(nproc 2>/dev/null || echo 2)"
status=0
for fuzzer in "$build"/fuzzers/*; do
  [[ -x "$fuzzer" ]] || continue
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  if [[ -d "$root/fuzz/corpus/$name" ]]; then cp -r "$root/fuzz/corpus/$name/." "$corpus/"; fi
  echo "Fuzzing $name for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=0 -artifact_prefix="$build/" "$corpus" >"$build/$name.log" 2>&1; then
    echo "FUZZER $name found a problem:"; tail -n 60 "$build/$name.log"; status=1
  fi
  rm -rf "$corpus"
done
exit $status
