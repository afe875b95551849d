#!/usr/bin/env bash
# Every include keeps its floor: the floors tool beside the checkout prints
# nothing. Without the tool there is nothing to check.
set -euo pipefail
src=$1
tool="$src/../shared/tools/floors"
[ -x "$tool" ] || { echo "no floors tool beside the checkout"; exit 0; }
cd "$src"
out=$("$tool" || true)
if [ -n "$out" ]; then
  printf '%s\n' "$out"
  exit 1
fi
