#!/usr/bin/env bash
# Runs a program for help2man, with the lines under its "Usage:" heading written as help2man reads a
# synopsis ("Usage: LINE", then "  or:  LINE"), and a tab between a term and its text (the list of
# kinds) written as two blanks, which help2man reads as such a gap. The rest passes unchanged.
# Usage: usage-for-man.sh PROGRAM ARGUMENTS...
set -euo pipefail
"$@" | awk '
  /^Usage:$/ { usage = 1; first = 1; next }
  usage && /^  / { sub(/^ +/, ""); print (first ? "Usage: " : "  or:  ") $0; first = 0; next }
  { usage = 0; gsub(/\t/, "  "); print }'
