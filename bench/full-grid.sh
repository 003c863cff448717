# Sourced by the benchmarks: full_grid MODULUS FIRST [OFFSET] prints a full 12 x 12 grid in the spread
# file's form, the cells counted 0 to 143 from the top left, each moved on by OFFSET, taken modulo
# MODULUS, plus FIRST: "52 1" gives the cards 1 to 52 over and over, "37 0" 0 to 36 (a back among them).
full_grid() {
  local modulus=$1 first=$2 offset=${3:-0} row col line
  for row in $(seq 0 11); do
    line=""
    for col in $(seq 0 11); do line+="$(( (row * 12 + col + offset) % modulus + first )) "; done
    echo "$line"
  done
}
