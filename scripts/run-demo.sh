#!/usr/bin/env bash
# make run: shows the suite at work on a sample spread.
set -euo pipefail
build=${1:-build}
bin="$build/bin"
sample=$(mktemp)
trap 'rm -f "$sample"' EXIT
printf '1 2 3 4 5 6\n0 7 . 8\n' > "$sample"
for program in Ludaven Miravox Corbalin; do
  echo "== $program --kind cards-names"
  "$bin/$program" --kind cards-names --grid "$sample"
  echo
done
