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
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$probe" >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up, whole process to main window shown (and exit), ${runs} runs: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms"
