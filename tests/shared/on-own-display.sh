#!/usr/bin/env bash
# Runs a command on an X server of its own and returns the command's exit status. Xvfb picks a free
# display number itself and says which (-displayfd), so tests started side by side never race for
# one, as xvfb-run -a does. Usage: on-own-display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -euo pipefail
screen=$1
shift

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
# The server writes its display number once it takes connections.
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$work/server.log" >&2
    echo "on-own-display: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
display=$(head -n 1 "$work/display")
if [ -z "$display" ]; then
  cat "$work/server.log" >&2
  echo "on-own-display: Xvfb gave no display number" >&2
  exit 1
fi

status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
