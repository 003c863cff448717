#!/usr/bin/env bash
# The published page as its readers get it. Every code kind of every edition is written from a full
# grid and from a grid with gaps, and published with Vistarel --publish, and so are the demo spreads;
# then the W3C's Nu HTML Checker reads all the pages in one run (0 errors, 0 warnings), and Chromium,
# one browser for all of them (ReadersView.js), opens each as a 390-pixel phone, and draws the full
# grids and the demo spreads at 1280 pixels, to be compared with Vistarel's --png of the same code.
# Usage: TestPublishedPages.sh BIN_DIR DEMO_DECK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
demo=$2
modules=$here/node_modules
vnu=$modules/vnu-jar/build/dist/vnu.jar
for needed in "$vnu" "$modules/puppeteer-core"; do
  if [ ! -e "$needed" ]; then
    echo "FAIL: $needed is missing: run scripts/install-deps.sh" >&2
    exit 1
  fi
done
chromium=$(command -v chromium || true)
if [ -z "$chromium" ]; then
  echo "FAIL: Debian's chromium is not installed: run scripts/install-deps.sh" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/../../scripts/edition-list.sh"
. "$here/../../bench/full-grid.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The highest card number of a deck.
cards_of() {
  case $1 in
    spk) echo 52 ;;
    tar) echo 78 ;;
    len) echo 36 ;;
    *) fail "no card count for the deck $1" ;;
  esac
}

# The full grid with gaps: every row starts with an empty cell, and every fifth cell is empty.
with_gaps() {
  awk '{ $1 = "."; for (i = 5; i <= NF; i += 5) $i = "."; print }' "$1"
}

# Vistarel's runs spend most of their time waiting for the engine: a few run side by side.
jobs_file=$work/jobs.txt # one line a run: its output, then its arguments
: > "$jobs_file"
pages=$work/pages.txt # one line a page: its site folder, its page, its code, and "compare" or "phone"
: > "$pages"
publish() { # NAME CODE_FILE COMPARE
  local site=$work/site/$1
  echo "$site --publish $site --cards $demo $2" >> "$jobs_file"
  echo "$site $(basename "$2") $2 $3" >> "$pages"
  if [ "$3" = compare ]; then
    echo "$site.viewer.png --png $site.viewer.png --width 1280 --cards $demo $2" >> "$jobs_file"
  fi
}

mkdir -p "$work/code" "$work/site"
while read -r program deck; do
  count=$(cards_of "$deck")
  full_grid "$count" 1 > "$work/full.txt"
  with_gaps "$work/full.txt" > "$work/gaps.txt"
  for kind in $("$bin/$program" --list-kinds); do
    for grid in full gaps; do
      code=$work/code/$program-$kind-$grid.htm
      "$bin/$program" --kind "$kind" --grid "$work/$grid.txt" --time 2024-03-05T09:07:03 -o "$code" ||
        fail "$program --kind $kind of the $grid grid"
      publish "$program-$kind-$grid" "$code" "$([ $grid = full ] && echo compare || echo phone)"
    done
  done
done < <(edition_field deck)
demos=0
while read -r program kind; do
  [ -e "$demo/$kind.htm" ] || fail "the demo spread $demo/$kind.htm is missing"
  cp "$demo/$kind.htm" "$work/code/demo-$kind.htm"
  publish "demo-$kind" "$work/code/demo-$kind.htm" compare
  demos=$((demos + 1))
done < <(edition_field demo)
[ "$demos" -ge 2 ] || fail "fewer than two demo spreads"

# Each run's messages in OUTPUT.log, its exit status in OUTPUT.status.
export VISTAREL=$bin/Vistarel
xargs -P 3 -L 1 bash -c '"$VISTAREL" "${@:2}" > "$1.log" 2>&1; echo $? > "$1.status"' run < "$jobs_file"
while read -r output _; do
  if [ "$(cat "$output.status")" != 0 ]; then
    cat "$output.log" >&2
    fail "Vistarel for $output"
  fi
done < "$jobs_file"
echo "published $(wc -l < "$pages") pages"

# The Nu HTML Checker: one run over all pages; any error or warning fails.
mapfile -t published < <(awk '{ print $1 "/" $2 }' "$pages")
if ! java -jar "$vnu" --Werror --format gnu "${published[@]}" > "$work/vnu.out" 2>&1; then
  sed "s|$work/site/||" "$work/vnu.out" > "$work/vnu.shown"
  head -n 60 "$work/vnu.shown" >&2
  fail "the Nu HTML Checker found $(wc -l < "$work/vnu.out") errors and warnings"
fi
echo "the Nu HTML Checker found nothing in ${#published[@]} pages"

PUPPETEER_SKIP_DOWNLOAD=1 NODE_PATH=$modules node "$here/ReadersView.js" "$chromium" "$pages"
