#!/usr/bin/env bash
# Vistarel --png and --pdf of a full 12 x 12 cards table, each as a whole process, against a bare
# QWebEngineView program that loads the same page and ends at its first drawn frame, in one hyperfine
# run: the means and their ratios to that baseline. All three draw offscreen, so no display is needed.
# Usage: bench/viewer/export.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-15}
bin=$build/bin
if [ ! -x "$bin/Vistarel" ] || [ ! -x "$bin/bare_webengine" ]; then
  echo "Vistarel or bare_webengine is not built (Qt WebEngine missing, or no 'benchmarks' target): no export benchmark."
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A full grid of playing cards, 1 to 52 over and over, in the cards table of the playing-card
# edition (by its deck in the edition list), beside the demo deck's picture folders, as `make run`
# lays them out.
. "$here/../../scripts/edition-list.sh"
playing=$(edition_program deck spk)
for row in $(seq 0 11); do
  line=""
  for col in $(seq 0 11); do line+="$(( (row * 12 + col) % 52 + 1 )) "; done
  echo "$line"
done > "$work/grid.txt"
"$bin/$playing" --kind cards-table --grid "$work/grid.txt" --time 2024-03-05T09:07:03 > "$work/table.htm"
for deck in len spk tar; do ln -s "$build/demo-deck/$deck" "$work/$deck"; done

cd "$work"
# The programs' settings and data stay in the work folder; Qt WebEngine's own messages are no news.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
# Each output is checked once before it is timed: a run that fails is no figure.
"$bin/Vistarel" --png table.png table.htm 2> png.log || { cat png.log >&2; exit 1; }
"$bin/Vistarel" --pdf table.pdf table.htm 2> pdf.log || { cat pdf.log >&2; exit 1; }
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' table.png)

echo "== Vistarel --png ($size) and --pdf of a 12 x 12 cards table, against a bare QWebEngineView loading it"
hyperfine --warmup 2 --runs "$runs" -N --export-json times.json \
  "$bin/Vistarel --png table.png table.htm" "$bin/Vistarel --pdf table.pdf table.htm" \
  "$bin/bare_webengine table.htm" > /dev/null 2> hyperfine.log || { cat hyperfine.log >&2; exit 1; }
python3 - times.json <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
png, pdf, bare = (x["mean"] * 1000 for x in r)
for label, mean, run in (("--png", png, r[0]), ("--pdf", pdf, r[1]), ("bare", bare, r[2])):
    print(f"{label:6} {mean:7.0f} ms  (+/- {run['stddev'] * 1000:.0f})  ratio {mean / bare:5.2f}")
print(f"--png: {png:.0f} ms, {png / bare:.2f} x the bare program (goal: within 1.5, and under 1000 ms)")
PY
