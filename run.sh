#!/usr/bin/env bash
# Sets up everything that is missing, builds Cindral (Release) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/configure.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Cindral needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "Start it from a desktop session, or under Xvfb: xvfb-run ./run.sh" >&2
  exit 1
fi
exec "$root/build/release/src/app/cindral" "$@"
