#!/usr/bin/env bash
# Fuzzes every reader of outside bytes for a while: scripts/fuzz.sh SECONDS [TARGET...]
# Builds the fuzzing configuration (build-fuzz, clang), runs each target for
# SECONDS (four at a time) starting from its seeds in tests/fuzz/corpus, and
# keeps what it learns in build-fuzz/fuzz-work/TARGET. Inputs that crash, leak,
# hang or trip the undefined-behaviour checks land in
# build-fuzz/fuzz-work/TARGET/artifacts/; the exit status is 1 when any did.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
parallel=${FUZZ_JOBS:-4}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWEXLO_FUZZ=ON -DWEXLO_TESTS=OFF -DWEXLO_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$parallel" --target fuzz_targets

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for d in tests/fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

run_one() {
  local t=$1 work="$root/build-fuzz/fuzz-work/$1"
  mkdir -p "$work/corpus" "$work/artifacts"
  "$root/build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
    "$work/corpus" "$root/tests/fuzz/corpus/$t" >"$work/log" 2>&1 || true
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo "?")
  local found
  found=$(find "$work/artifacts" -type f | wc -l)
  echo "$t: $runs executions in ${seconds}s, $found finding(s)"
}

status=0
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}"
    pids=("${pids[@]:1}")
  fi
done
wait
for t in "${targets[@]}"; do
  if [ -n "$(find "build-fuzz/fuzz-work/$t/artifacts" -type f 2>/dev/null)" ]; then status=1; fi
done
exit $status
