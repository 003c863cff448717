#!/usr/bin/env bash
# Draws the icons of the generators into editions/*/icons (48 and 256 pixels), for every edition of
# editions/EditionList.txt.
# Usage: scripts/icons.sh [BUILD_DIR]   (after `make build`)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$root/scripts/edition-list.sh"
QT_QPA_PLATFORM=offscreen "$build/bin/generator_artwork" icons "$work" > /dev/null
# Each program with its edition's stem, a pair a line.
edition_field edition |
  while read -r program edition; do
    cp "$work/${program,,}"-*.png "$root/editions/${edition,,}/icons/"
  done
