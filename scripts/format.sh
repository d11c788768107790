#!/usr/bin/env bash
# Formats every C++ source of the tree with the repository's .clang-format;
# with --check, changes nothing and lists the files that differ (exit 1 if any).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "$mode" = "--check" ]; then
  # Each batch reports its own file names, so parallel batches cannot garble one another's lines.
  mapfile -t differing < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -n 32 sh -c 'clang-format --style=file --dry-run "$@" 2>&1 |
      sed -nE "s/^([^ :][^:]*):[0-9]+:[0-9]+: (warning|error): .*/\1/p" | sort -u' sh | sort -u)
  if [ ${#differing[@]} -gt 0 ]; then
    echo "format: ${#differing[@]} file(s) differ from .clang-format (run scripts/format.sh):" >&2
    printf '  %s\n' "${differing[@]}" >&2
    exit 1
  fi
  echo "format: all ${#files[@]} files follow .clang-format"
else
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format --style=file -i
fi
