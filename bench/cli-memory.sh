#!/usr/bin/env bash
# Peak memory of the command-line mode on hostile spread input, against a small spread read in the
# same run: the reader stops at its limits, so no input may cost more than a few MB above that.
# Usage: bench/cli-memory.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../scripts/edition-list.sh"
# The playing-card edition, by its deck in the edition list.
name=$(edition_program deck spk)
program=("$build/bin/$name" --kind cards-names --time 2024-03-05T09:07:03)

printf '1 2 3\n. 0\n' > "$work/small.txt"
{ for row in $(seq 12); do echo "1 2 3 4 5 6 7 8 9 10 11 12"; done; head -c 200M /dev/zero | tr '\0' '\n'; } \
  > "$work/empty-lines.txt"
head -c 200M /dev/zero | tr '\0' '7' > "$work/long-line.txt"

# Peak resident set in KB of one run; the program's exit status (2 for a refused file) is expected.
peak() {
  /usr/bin/time -f '%M' -o "$work/time.txt" "$@" > /dev/null 2> "$work/err.txt" || true
  tail -n 1 "$work/time.txt"
}
peak_stdin() {
  local source=$1
  shift
  bash -c "$source" | { /usr/bin/time -f '%M' -o "$work/time.txt" "$@" > /dev/null 2> "$work/err.txt" || true; }
  tail -n 1 "$work/time.txt"
}

echo "== Command-line peak memory on hostile spread input ($name --kind cards-names), against a small spread"
base=$(peak "${program[@]}" --grid "$work/small.txt")
printf '%-42s %8s KB\n' "small spread (baseline)" "$base"
worst=0
report() {
  local label=$1 kb=$2
  local above=$(( (kb - base) / 1024 ))
  printf '%-42s %8s KB  %+5d MB  %s\n' "$label" "$kb" "$above" "$(head -c 80 "$work/err.txt")"
  (( above > worst )) && worst=$above
  return 0
}
report "--grid /dev/zero" "$(peak "${program[@]}" --grid /dev/zero)"
report "--grid 200 MB of empty lines after 12 rows" "$(peak "${program[@]}" --grid "$work/empty-lines.txt")"
report "--grid a 200 MB line of digits" "$(peak "${program[@]}" --grid "$work/long-line.txt")"
report "--grid - from endless empty lines" "$(peak_stdin "yes ''" "${program[@]}" --grid -)"
report "--grid - from /dev/zero" "$(peak_stdin "cat /dev/zero" "${program[@]}" --grid -)"
echo "most above the baseline: $worst MB (goal: below 10 MB)"
