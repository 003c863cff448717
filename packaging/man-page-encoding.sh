#!/usr/bin/env bash
# Marks a manual page that help2man wrote in UTF-8 as such, for man's preconv, and gives the
# characters that a terminal in the C locale lacks a plain spelling there (groff drops them else).
# Usage: man-page-encoding.sh PAGE
set -euo pipefail
page=$1
sed -i -e '1i .\\" -*- coding: UTF-8 -*-' -e '/^\.TH /a .fchar \\[u2026] ...' "$page"
