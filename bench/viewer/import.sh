#!/usr/bin/env bash
# Vistarel --import-cards of 78 JPEG scans of 1500 x 2600 pixels at card height 150, against
# ImageMagick's convert -resize x150 of the same files two at a time (the machine's two cores), in one
# hyperfine run: both means and their ratio (goal: below 1.0). No display is needed.
# Usage: bench/viewer/import.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-5}
bin=$build/bin
# ImageMagick's own program: Debian's convert is a link to it that another convert on the path may hide.
magick=$(command -v convert-im6.q16 || command -v convert || true)
if [ ! -x "$bin/Vistarel" ] || [ -z "$magick" ]; then
  echo "Vistarel or ImageMagick's convert is missing: no import benchmark."
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scans" "$work/magick"

# One scan-like picture (a plasma with detail everywhere, so that no decoder gets an easy file), under
# the 78 English tarot names.
"$magick" -seed 7 -size 1500x2600 plasma:fractal -quality 92 "$work/scan.jpg"
python3 - "$work/scans" "$work/scan.jpg" <<'PY'
import os, shutil, sys
folder, scan = sys.argv[1], sys.argv[2]
trumps = ["The Fool", "The Magician", "The High Priestess", "The Empress", "The Emperor", "The Hierophant",
          "The Lovers", "The Chariot", "Strength", "The Hermit", "Wheel of Fortune", "Justice",
          "The Hanged Man", "Death", "Temperance", "The Devil", "The Tower", "The Star", "The Moon", "The Sun",
          "Judgement", "The World"]
ranks = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Page", "Knight",
         "Queen", "King"]
names = trumps + [f"{r} of {s}" for s in ["Cups", "Wands", "Pentacles", "Swords"] for r in ranks]
for name in names:
    shutil.copyfile(scan, os.path.join(folder, name.replace(" ", "_") + ".jpg"))
print(len(names), "scans of", os.path.getsize(scan), "bytes")
PY
cat > "$work/magick.sh" <<SH
#!/usr/bin/env bash
cd "$work/scans" && printf '%s\0' *.jpg | xargs -0 -P 2 -I {} "$magick" {} -resize x150 -quality 90 "$work/magick/{}"
SH

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
import=("$bin/Vistarel" --import-cards "$work/scans" --deck tar --height 150 --cards "$work/cards" --replace)
# Checked once before it is timed: a run that fails is no figure.
"${import[@]}" 2> "$work/import.log" || { cat "$work/import.log" >&2; exit 1; }
ls "$work/cards/tar/taro1" | grep -c '^[0-9][0-9]\.jpg$' | grep -qx 79 || { echo "the set is not whole" >&2; exit 1; }

echo "== Vistarel --import-cards of 78 scans of 1500 x 2600 at height 150, against ImageMagick's convert -resize x150, two at a time"
hyperfine --warmup 1 --runs "$runs" --export-json "$work/times.json" -N "${import[*]}" "bash $work/magick.sh" > /dev/null
python3 - "$work/times.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
imported, magick = r[0]["mean"] * 1000, r[1]["mean"] * 1000
print(f"import     {imported:8.1f} ms  (+/- {r[0]['stddev'] * 1000:.1f})")
print(f"convert    {magick:8.1f} ms  (+/- {r[1]['stddev'] * 1000:.1f})")
print(f"ratio      {imported / magick:8.2f} (goal: below 1.0)")
PY
