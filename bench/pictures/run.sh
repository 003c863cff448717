#!/usr/bin/env bash
# The PNG writer of the viewer's whole page against Qt's own writer (QImageWriter), on the same
# pictures in the same run. Usage: bench/pictures/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== PNG of a whole page (900 x 4000, 4096 x 16384), against QImageWriter of the same picture"
"$build/bin/bench_png_file" --benchmark_format=json --benchmark_min_time=0.5 2>/dev/null > "$work/png.json"
python3 - "$work/png.json" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(f"{'size':14} {'code ms':>9} {'Qt ms':>9} {'ratio':>6}")
for name, code in runs.items():
    if not name.startswith("Code/"):
        continue
    key = name[5:]
    qt = runs["Baseline/" + key]
    size = " x ".join(key.split("/")[:2])
    print(f"{size:14} {code:9.1f} {qt:9.1f} {code / qt:6.2f}")
print("goal: within 0.6 of Qt's writer on two cores or more")
PY
