#!/usr/bin/env bash
# Vistarel --png and --pdf of a full 12 x 12 cards table, each as a whole process, against a bare
# QWebEngineView program that loads the same page and ends at its first drawn frame, in one run: the
# medians and their ratios to that baseline. All three draw offscreen, so no display is needed.
# Usage: bench/viewer/export.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-20}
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
. "$here/../full-grid.sh"
playing=$(edition_program deck spk)
full_grid 52 1 > "$work/grid.txt"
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
# The three take turns, round after round, each round in another order, so that a machine that gets
# busier or quieter meanwhile weighs on the three alike; the medians of the rounds are compared.
python3 - "$bin" "$runs" <<'PY'
import statistics, subprocess, sys, time
bin, runs, warmup = sys.argv[1], int(sys.argv[2]), 2
commands = {
    "--png": [f"{bin}/Vistarel", "--png", "table.png", "table.htm"],
    "--pdf": [f"{bin}/Vistarel", "--pdf", "table.pdf", "table.htm"],
    "bare": [f"{bin}/bare_webengine", "table.htm"],
}
names = list(commands)
times = {name: [] for name in names}
for round in range(warmup + runs):
    for name in names[round % 3:] + names[:round % 3]:
        start = time.perf_counter()
        done = subprocess.run(commands[name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        took = (time.perf_counter() - start) * 1000
        if done.returncode != 0:
            sys.exit(f"{' '.join(commands[name])} exited with {done.returncode}")
        if round >= warmup:
            times[name].append(took)
bare = statistics.median(times["bare"])
print(f"{'':6} {'median':>8} {'mean':>8} {'stdev':>7}  ratio of medians")
for name in names:
    median = statistics.median(times[name])
    print(f"{name:6} {median:6.0f} ms {statistics.mean(times[name]):5.0f} ms {statistics.stdev(times[name]):5.0f} ms  "
          f"{median / bare:5.2f}")
png = statistics.median(times["--png"])
print(f"--png: {png:.0f} ms, {png / bare:.2f} x the bare program, {runs} rounds (goal: within 1.5, and under 1000 ms)")
PY
