#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a set time, starting from its corpus in
# tests/fuzz_corpus. New inputs go to BUILD_DIR/corpus; a failing input is kept as
# BUILD_DIR/artifacts/<target>-crash-... and stops the run with its report.
# Usage: fuzz/run.sh [BUILD_DIR] [SECONDS_PER_TARGET] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${2:-600}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(spread_reader command_line text_decoder text_rules page_rules)

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build"
build=$(cd "$build" && pwd)
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  echo "== fuzz_$target for $seconds s"
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "$root/tests/fuzz_corpus/$target" 2>&1 |
    grep -E '^(Done|stat::number_of_executed_units|INFO: -max_total_time)|ERROR|SUMMARY|check failed' || true
  if ls "$build/artifacts/$target-"* > /dev/null 2>&1; then
    echo "fuzz_$target found a failing input: $(ls "$build/artifacts/$target-"*)"
    exit 1
  fi
done
