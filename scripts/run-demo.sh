#!/usr/bin/env bash
# make run: a demo folder with the drawn demo deck and two spreads written by the generators,
# and the viewer opened on the Lenormand Grand Tableau there.
# Usage: run-demo.sh [BUILD_DIR]   (the build tree that `make build` made; default: build)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
bin=$build/bin
deck=$build/demo-deck
demo=$build/demo
spreads=$root/tools/demo-deck/spreads
. "$root/scripts/edition-list.sh"

if [ ! -d "$deck" ]; then
  echo "make run: the demo deck has not been drawn ($deck is missing); build first." >&2
  exit 1
fi

mkdir -p "$demo"
# The decks are linked, so a rebuilt deck shows at once. A folder the user put there instead,
# with pictures of their own, is left alone. The decks are those of the editions' list.
for folder in $(edition_field deck | cut -d " " -f 2); do
  if [ -L "$demo/$folder" ] || [ ! -e "$demo/$folder" ]; then
    ln -sfn "../demo-deck/$folder" "$demo/$folder"
  fi
done

# Each edition with a demo in the edition list writes its spread.
edition_field demo |
  while read -r program kind; do
    "$bin/$program" --kind "$kind" --grid "$spreads/$kind.txt" -o "$demo/$kind.htm"
  done
spread=$demo/grand-tableau.htm

# The viewer shows its help page (the build writes it beside the viewer) from the working folder at
# start. Once the user has declined it, the viewer renamed it, and it is not brought back.
help=$bin/HELP-HTML-RozarOdudiri.html
if [ -f "$help" ] && [ ! -e "$demo/HELP-HTMLKaartLegging.html" ]; then
  cp -f "$help" "$demo/"
fi

echo "Demo folder: $demo"
echo "Demo spreads: $spread, $demo/twelve-houses.htm"

viewer=$bin/Vistarel
if [ ! -x "$viewer" ]; then
  echo "The viewer Vistarel is not built yet ($viewer is missing)."
  echo "Open the demo spread in a web browser instead: $spread"
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "make run: no display to open the viewer on; the demo spread is $spread" >&2
  exit 1
fi

# Chromium's sandbox, which the viewer's display runs in, cannot run as root; for any other user
# it stays on.
if [ "$(id -u)" -eq 0 ]; then
  echo "Running as root: the display's sandbox is turned off for this run."
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

cd "$demo"
exec "$viewer" "$spread"
