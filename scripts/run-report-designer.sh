#!/usr/bin/env bash
# Builds what is missing (all five programs) and starts the report designer in
# the sample workspace, with HOME there so that your own environment file is
# not touched. An argument "screen" or "batch" starts that designer instead.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-report}
case "$kind" in
  report|screen|batch) ;;
  *) echo "usage: $0 [report|screen|batch]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target report-designer screen-designer batch-designer menu-generator menu-passwd
cd sample/workspace
HOME="$PWD" exec "../../build/programs/${kind}-designer"
