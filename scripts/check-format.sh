#!/usr/bin/env bash
# Checks every tracked C++ file against .clang-format with Debian's clang-format 14 and lists the
# files that differ; fails when there is one. `--fix` formats those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=$(command -v clang-format-14 || command -v clang-format || true)
[[ -n "$formatter" ]] || { echo "clang-format 14 is not installed (scripts/install-deps.sh)"; exit 1; }
"$formatter" --version | grep -q ' version 14\.' || { echo "$formatter is not clang-format 14"; exit 1; }
"$formatter" --style=file --dump-config >/dev/null || { echo ".clang-format cannot be read"; exit 1; }

# The formatter's dry run names each place that differs; a file is listed once.
mapfile -t differ < <(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -r -n 32 -P "$(nproc)" "$formatter" --style=file --dry-run 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)

if [[ ${1:-} == --fix ]]; then
  [[ ${#differ[@]} -eq 0 ]] || "$formatter" --style=file -i "${differ[@]}"
  exit 0
fi
if [[ ${#differ[@]} -gt 0 ]]; then
  echo "These files differ from .clang-format (scripts/check-format.sh --fix formats them):"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
