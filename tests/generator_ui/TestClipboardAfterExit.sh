#!/usr/bin/env bash
# The code a generator put on the clipboard is still there after the generator has ended, where
# a clipboard manager runs; where none runs, the clipboard is empty then (the X clipboard lives
# in the program that owns it). Runs on an X server of its own.
# Usage: TestClipboardAfterExit.sh BIN_DIR
set -euo pipefail
bin=$(cd "${1:?bin dir}" && pwd)
if [ -z "${CLIPBOARD_TEST_DISPLAY:-}" ]; then
  exec env CLIPBOARD_TEST_DISPLAY=1 bash "$(dirname "$0")/../shared/on-own-display.sh" 1024x768x24 bash "$0" "$bin"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Without a manager the text goes with the program.
"$bin/generator_clipboard_probe" copy Ludaven > "$work/code.htm" 2> /dev/null
"$bin/generator_clipboard_probe" read > "$work/after.htm" 2> /dev/null
grep -q 'spk/spka1/12.jpg' "$work/code.htm"
if [ -s "$work/after.htm" ]; then
  echo "FAIL: without a clipboard manager the clipboard still holds text after the program ended"
  exit 1
fi

# With one, it stays.
"$bin/generator_clipboard_manager" > "$work/manager.out" &
manager=$!
for _ in $(seq 50); do
  grep -q ready "$work/manager.out" 2> /dev/null && break
  sleep 0.1
done
grep -q ready "$work/manager.out"
for edition in Ludaven Miravox Corbalin; do
  "$bin/generator_clipboard_probe" copy "$edition" > "$work/code.htm" 2> /dev/null
  "$bin/generator_clipboard_probe" read > "$work/after.htm" 2> /dev/null
  if ! cmp -s "$work/code.htm" "$work/after.htm"; then
    echo "FAIL: $edition: the clipboard after the program ended differs from the code it copied"
    diff "$work/code.htm" "$work/after.htm" | head -5
    exit 1
  fi
  echo "$edition: $(wc -c < "$work/after.htm") bytes of code kept on the clipboard after the program ended"
done
