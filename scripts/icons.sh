#!/usr/bin/env bash
# Draws the icons of the three generators into editions/*/icons (48 and 256 pixels).
# Usage: scripts/icons.sh [BUILD_DIR]   (after `make build`)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bin/generator_artwork" icons "$work" > /dev/null
for pair in playing:ludaven tarot:miravox lenormand:corbalin; do
  cp "$work/${pair#*:}"-*.png "$root/editions/${pair%%:*}/icons/"
done
