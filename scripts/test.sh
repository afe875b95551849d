#!/usr/bin/env bash
# Installs what is missing, builds (normal, sanitizer and fuzzing) and runs every
# test; the fuzz targets only go once over their seeds (scripts/fuzz.sh fuzzes).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWEXLO_SANITIZE=ON -DWEXLO_BENCH=OFF
cmake --build build-asan -j "$jobs"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXLO_FUZZ=ON \
  -DWEXLO_TESTS=OFF -DWEXLO_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz_targets

ctest --test-dir build --output-on-failure -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
