#!/usr/bin/env bash
# Builds what is missing and starts the report designer in the sample workspace,
# with HOME there so that your own environment file is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target report-designer
cd sample/workspace
HOME="$PWD" exec ../../build/programs/report-designer
