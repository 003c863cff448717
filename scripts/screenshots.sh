#!/usr/bin/env bash
# Takes the screenshots of the three generator windows that README.md shows (docs/*.png), on an
# X server of its own, with a small spread typed into each window.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (after `make build`)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/generator_artwork" screenshots "$root/docs"
