#!/usr/bin/env bash
# Every text that the sources mark for translation has its English in the catalogue: lupdate, run over
# the sources into a copy of the catalogue, finds no new text and no text whose Dutch has changed.
# Usage: TranslationsComplete.sh LUPDATE PROJECT_CMAKE PROJECT_SCRIPT CATALOGUE
set -euo pipefail
lupdate=$1
project=$2
project_script=$3
catalogue=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$project_script"
cp "$catalogue" "$work/catalogue.ts"
if ! "$lupdate" -project "$work/project.json" -locations none -no-obsolete \
  -tr-function-alias translate+=CommandLineText -ts "$work/catalogue.ts" > "$work/lupdate.log" 2>&1; then
  cat "$work/lupdate.log" >&2
  exit 1
fi
if grep -q 'type="unfinished"' "$work/catalogue.ts"; then
  echo "FAIL: texts without their English (build the target update_translations, then translate them):" >&2
  grep -B1 'type="unfinished"' "$work/catalogue.ts" | grep '<source>' >&2
  exit 1
fi
echo "every text has its English: $(grep -c '<source>' "$work/catalogue.ts") texts"
