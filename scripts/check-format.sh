#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says, with Debian 12's
# clang-format; lists the files that differ and fails when there is one. To format a file:
#   clang-format -i FILE
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#files[@]} == 0)); then
  echo "check-format: no C++ files found" >&2
  exit 1
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc 2>/dev/null || echo 2)" -n 40 clang-format --dry-run --Werror; then
  echo "check-format: the files above differ from .clang-format; run clang-format -i on them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted as .clang-format says"
