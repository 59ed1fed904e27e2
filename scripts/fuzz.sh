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
# -O1 with line tables, as fuzzing builds usually are: cheaper to build than -O2 -g, and the
# sanitizers' reports still name file and line.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" -DCINDRAL_FUZZ=ON \
  -DCINDRAL_BUILD_TESTS=OFF -DCINDRAL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target cindral_fuzzers -j "$(nproc 2>/dev/null || echo 2)"
status=0
for fuzzer in "$build"/fuzzers/*; do
  [[ -x "$fuzzer" ]] || continue
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  if [[ -d "$root/fuzz/corpus/$name" ]]; then cp -r "$root/fuzz/corpus/$name/." "$corpus/"; fi
  # Whole plan files are some 90 KB: that target may grow inputs to full size at once.
  extra=()
  if [[ "$name" == plan_file* ]]; then extra=(-len_control=0 -max_len=262144); fi
  echo "Fuzzing $name for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       "${extra[@]}" -print_final_stats=1 -artifact_prefix="$build/" "$corpus" >"$build/$name.log" 2>&1; then
    echo "FUZZER $name found a problem:"; tail -n 60 "$build/$name.log"; status=1
    # The input itself, so that a finding on another machine can be run again here.
    unit=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$build/$name.log" | tail -n 1)
    if [[ -n "$unit" && -f "$unit" ]]; then
      echo "The input, $(stat -c %s "$unit") bytes, in base64:"; base64 -w 0 "$unit"; echo
    fi
  fi
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log" | tail -n 1)
  echo "  $name: ${runs:-?} runs, largest input in the corpus ${largest:-0} bytes"
  rm -rf "$corpus"
done
exit $status
