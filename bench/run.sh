#!/usr/bin/env bash
# Runs every benchmark of the suite and prints each figure with its ratio to the baseline
# measured in the same run. Usage: bench/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)

echo "== Generator code: ScanGrid + AssembleCode of a full 144-card grid, against copying a text as long as the code"
"$build/bin/bench_generator" --benchmark_format=json --benchmark_min_time=0.2 2>/dev/null | python3 "$here/ratios.py"

echo
bash "$here/cli.sh" "$build"

echo
bash "$here/cli-memory.sh" "$build"

for script in "$here"/*/run.sh; do
  [ -f "$script" ] || continue
  echo
  bash "$script" "$build"
done
