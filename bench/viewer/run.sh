#!/usr/bin/env bash
# The viewer's benchmarks, each against its baseline measured in the same run:
# the text rules against a plain scan for the same patterns, paste to rendered for a full spread,
# Vistarel's start to its first drawn page, and its --png and --pdf of a 12 x 12 cards table, against a
# bare QWebEngineView program; and the import of 78 card scans against ImageMagick.
# Usage: bench/viewer/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== Viewer text rules on spread documents, against std::string_view::find of the same patterns"
"$bin/bench_viewer_rules" --benchmark_format=json --benchmark_min_time=0.3 2>/dev/null > "$work/rules.json"
python3 - "$work/rules.json" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(f"{'rule / size':34} {'rule ms':>9} {'scan ms':>9} {'ratio':>6}   {'utf-8 ms':>9} {'ratio':>6}")
worst = 0.0
for name, rule in runs.items():
    if not name.startswith("Rule/"):
        continue
    key = name[5:]
    scan, utf8 = runs["Baseline/" + key], runs["Utf8/" + key]
    worst = max(worst, rule / scan)
    print(f"{key:34} {rule:9.2f} {scan:9.2f} {rule / scan:6.2f}   {utf8:9.2f} {rule / utf8:6.2f}")
print(f"worst ratio to the scan of the same bytes: {worst:.2f} (goal: within 3)")
PY

if [ ! -x "$bin/bench_viewer_paste" ]; then
  echo "The viewer is not built (Qt WebEngine missing): no window benchmarks."
  exit 0
fi

# Two full 12 x 12 tarot spreads, written by the tarot edition (by its deck in the edition list).
. "$here/../../scripts/edition-list.sh"
. "$here/../full-grid.sh"
tarot=$(edition_program deck tar)
for seed in 0 1; do
  full_grid 79 0 $(( seed * 7 )) > "$work/grid$seed.txt"
  "$bin/$tarot" --kind cards-names --grid "$work/grid$seed.txt" --time 2024-03-05T09:07:03 > "$work/spread$seed.htm"
done
deck=$work/deck
mkdir -p "$deck"
# The help was declined in this folder: the start shows the spread, and nothing asks.
touch "$deck/HELP-HTMLKaartLegging.html"
cp "$work/spread0.htm" "$deck/spread.htm"

export XDG_DATA_HOME=$work/data
echo
echo "== Paste to rendered: a full 144-card spread with its pictures"
# Qt WebEngine's own messages go to a log, shown when a run fails.
if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/bench_viewer_paste" "$deck" "$work/spread0.htm" \
    "$work/spread1.htm" 30 2> "$work/paste.log"; then
  cat "$work/paste.log" >&2
  exit 1
fi

echo
echo "== Start to the first drawn page: Vistarel with the spread against a bare QWebEngineView program"
cd "$deck"
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/../versus.sh" Vistarel 1 spread 3 20 \
  "$bin/bench_vistarel_start spread.htm" "$bin/bare_webengine spread.htm"

echo
bash "$here/export.sh" "$build"

echo
bash "$here/import.sh" "$build"
