# The edition list, editions/EditionList.txt, for the scripts: source this file, then
#   edition_programs             every program, in the list's order
#   edition_field FIELD          each program with its FIELD (deck, edition, demo, ...), a pair a
#                                line, in the list's order; programs without the field are left out
#   edition_program FIELD VALUE  the program whose FIELD is VALUE ("deck spk"); an error when none is
kaartlegging_edition_list=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/editions/EditionList.txt

edition_programs() {
  awk '/^[A-Z]/ { print $1 }' "$kaartlegging_edition_list"
}

edition_field() {
  awk -v field="$1" '/^[A-Z]/ { program = $1 } /^ / && $1 == field { print program, $2 }' \
    "$kaartlegging_edition_list"
}

edition_program() {
  local program
  program=$(edition_field "$1" | awk -v value="$2" '$2 == value { print $1; exit }')
  if [ -z "$program" ]; then
    echo "no edition has $1 $2 in $kaartlegging_edition_list" >&2
    return 1
  fi
  echo "$program"
}
