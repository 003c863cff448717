#!/usr/bin/env bash
# Times a command against its baseline in one hyperfine run and prints both means and their ratio.
# Usage: bench/versus.sh NAME DECIMALS SPREAD WARMUP RUNS COMMAND BASELINE
#   NAME: what the command's line is called; DECIMALS: of the times in ms;
#   SPREAD: "spread" to print each time's standard deviation too, "" for the means alone.
set -euo pipefail
name=$1 decimals=$2 spread=$3 warmup=$4 runs=$5 command=$6 baseline=$7
times=$(mktemp)
trap 'rm -f "$times"' EXIT

hyperfine --warmup "$warmup" --runs "$runs" -N --export-json "$times" "$command" "$baseline" > /dev/null
python3 - "$times" "$name" "$decimals" "$spread" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
name, decimals, spread = sys.argv[2], int(sys.argv[3]), sys.argv[4] == "spread"
timed, bare = r[0]["mean"] * 1000, r[1]["mean"] * 1000
for label, mean, run in ((name, timed, r[0]), ("bare", bare, r[1])):
    line = f"{label:10} {mean:7.{decimals}f} ms"
    if spread:
        line += f"  (+/- {run['stddev'] * 1000:.{decimals}f})"
    print(line)
print(f"ratio      {timed / bare:7.2f} (goal: within 1.2)")
PY
