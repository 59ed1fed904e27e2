#!/usr/bin/env bash
# Measures Cindral's start-up: the whole process from its start to the main window shown
# (offscreen), over several runs. Build first (./test.sh or scripts/configure.sh).
#   scripts/measure-startup.sh [build-dir] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-10}"
probe="$build/bench/cindral_startup_probe"
[[ -x "$probe" ]] || { echo "Not built: $probe" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
"$probe" >/dev/null  # warm the file cache
shown=()
total=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  out=$("$probe" 2>/dev/null)
  end=$(date +%s%N)
  at=$(sed -n 's/.* at \([0-9]*\) ns/\1/p' <<<"$out")
  shown+=($(((at - start) / 1000000)))
  total+=($(((end - start) / 1000000)))
done
stats() {
  local sorted=($(printf '%s\n' "$@" | sort -n))
  echo "median ${sorted[$(($# / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$(($# - 1))]} ms"
}
echo "process start to main window shown, ${runs} runs: $(stats "${shown[@]}")"
echo "whole process (start, main window shown, exit):  $(stats "${total[@]}")"
