#!/usr/bin/env bash
# Measures Cindral's start-up against a bare Qt main window (bench/BareWindowProbe.cpp): the whole
# process from its start to the main window shown (offscreen). A third probe, a plain Qt main
# window with a little text (bench/TextWindowProbe.cpp), shows what reading the fonts and
# showing the first text cost any program. The probes take turns, so that all see the same load;
# the medians and the ratios are printed, each start also split into the time before main()
# (loading and linking the libraries) and the time in it. Build first (./test.sh or
# scripts/configure.sh).
#   scripts/measure-startup.sh [build-dir] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-30}"
probe="$build/bench/cindral_startup_probe"
bare="$build/bench/cindral_bare_window_probe"
text="$build/bench/cindral_text_window_probe"
for p in "$probe" "$bare" "$text"; do [[ -x "$p" ]] || { echo "Not built: $p" >&2; exit 1; }; done
export QT_QPA_PLATFORM=offscreen
"$probe" >/dev/null 2>&1  # warm the file cache
"$bare" >/dev/null 2>&1
"$text" >/dev/null 2>&1

# Runs a probe once; prints "shown-us whole-us main-us": from just before the start to the main
# window shown (the time the probe prints), to the end of the process, and to main() entered.
measure() {
  local start out end at entered
  start=${EPOCHREALTIME/./}
  out=$("$1" 2>/dev/null)
  end=${EPOCHREALTIME/./}
  at=$(sed -n 's/.* at \([0-9]*\) ns$/\1/p' <<<"$out")
  entered=$(sed -n 's/.*entered at \([0-9]*\) ns.*/\1/p' <<<"$out")
  echo "$((at / 1000 - start)) $((end - start)) $((entered / 1000 - start))"
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "%.1f", v[int((NR + 1) / 2)] / 1000}'; }

cindral_shown=() cindral_total=() cindral_main=() cindral_in=()
bare_shown=() bare_total=() bare_main=() bare_in=()
text_shown=() text_total=() text_main=() text_in=()
for ((i = 0; i < runs; i++)); do
  read -r s t m < <(measure "$probe")
  cindral_shown+=("$s") cindral_total+=("$t") cindral_main+=("$m") cindral_in+=("$((s - m))")
  read -r s t m < <(measure "$bare")
  bare_shown+=("$s") bare_total+=("$t") bare_main+=("$m") bare_in+=("$((s - m))")
  read -r s t m < <(measure "$text")
  text_shown+=("$s") text_total+=("$t") text_main+=("$m") text_in+=("$((s - m))")
done
cs=$(median "${cindral_shown[@]}") bs=$(median "${bare_shown[@]}") ts=$(median "${text_shown[@]}")
echo "process start to main window shown, median of ${runs} runs each, taking turns:"
echo "  Cindral     ${cs} ms (before main() $(median "${cindral_main[@]}") ms, in it $(median "${cindral_in[@]}") ms;" \
  "whole process $(median "${cindral_total[@]}") ms)"
echo "  bare window ${bs} ms (before main() $(median "${bare_main[@]}") ms, in it $(median "${bare_in[@]}") ms;" \
  "whole process $(median "${bare_total[@]}") ms)"
echo "  text window ${ts} ms (before main() $(median "${text_main[@]}") ms, in it $(median "${text_in[@]}") ms;" \
  "whole process $(median "${text_total[@]}") ms)"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "  ratio       $(ratio "$cs" "$bs")x (Cindral to the bare window; the text window to it:" \
  "$(ratio "$ts" "$bs")x; Cindral to the text window: $(ratio "$cs" "$ts")x)"
echo "  load        $(cut -d' ' -f1-3 /proc/loadavg)"
