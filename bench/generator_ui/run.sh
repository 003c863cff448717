#!/usr/bin/env bash
# The generator windows: the start of each generator to its first painted window against a bare
# Qt Widgets window with 144 line edits, and the time from Enter to the code on the clipboard,
# each with its ratio to a baseline measured in the same run. Runs on an X server of its own
# (Xvfb) when xvfb-run is there, else on the offscreen platform.
# Usage: bench/generator_ui/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)

if [ -z "${KAARTLEGGING_BENCH_DISPLAY:-}" ]; then
  if command -v xvfb-run > /dev/null; then
    exec env KAARTLEGGING_BENCH_DISPLAY=xvfb xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build"
  fi
  export QT_QPA_PLATFORM=offscreen KAARTLEGGING_BENCH_DISPLAY=offscreen
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every generator of the edition list, in its order.
. "$here/../../scripts/edition-list.sh"
starts=()
for program in $(edition_programs); do
  starts+=("$build/bin/generator_start_probe $program")
done
echo "== Generator windows on $KAARTLEGGING_BENCH_DISPLAY: start to the first painted window, against a bare window with 144 line edits"
python3 "$here/starts.py" 60 "$build/bin/bare_window" "${starts[@]}"

echo
echo "== Enter to the code on the clipboard, full grid, against scan + assemble + clipboard alone"
"$build/bin/bench_generator_ui" --benchmark_format=json --benchmark_min_time=0.3 2>/dev/null > "$work/enter.json"
python3 - "$work/enter.json" <<'PY'
import json, sys
runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(f"{'window':10} {'enter us':>9} {'base us':>9} {'ratio':>7}")
worst = 0.0
for name, run in runs.items():
    if not name.startswith("Enter/"):
        continue
    edition = name[len("Enter/"):]
    enter = run["real_time"]
    base = runs["Baseline/" + edition]["real_time"]
    worst = max(worst, enter)
    print(f"{edition:10} {enter:9.1f} {base:9.1f} {enter / base:7.2f}")
print(f"slowest Enter to clipboard: {worst / 1000:.3f} ms (goal: under 5 ms)")
PY
