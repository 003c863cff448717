#!/usr/bin/env bash
# Times the command-line mode as a whole process against a bare QCoreApplication program that
# prints the same bytes, in the same run, and prints the ratio. Usage: bench/cli.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../scripts/edition-list.sh"
. "$(dirname "$0")/full-grid.sh"
# The Lenormand edition, by its deck in the edition list, on a full grid of its cards.
name=$(edition_program deck len)
full_grid 37 0 > "$work/grid.txt"

cmd=("$build/bin/$name" --kind grand-tableau-houses --grid "$work/grid.txt" --time 2024-03-05T09:07:03)
"${cmd[@]}" > "$work/code.htm"

echo "== Command-line run ($name, full grid) against a bare QCoreApplication printing the same $(wc -c < "$work/code.htm") bytes"
bash "$(dirname "$0")/versus.sh" generator 2 "" 10 200 "${cmd[*]}" "$build/bin/bare_print $work/code.htm"
