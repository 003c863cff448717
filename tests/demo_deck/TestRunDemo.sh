#!/usr/bin/env bash
# make run's script on a build tree whose viewer is a stand-in that records how it was started.
# Usage: TestRunDemo.sh RUN_DEMO_SCRIPT BUILD_DIR
set -euo pipefail
script=$1
build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fake=$work/build
demo=$fake/demo
mkdir -p "$fake/bin"
for program in Ludaven Miravox Corbalin; do
  ln -s "$build/bin/$program" "$fake/bin/$program"
done
ln -s "$build/demo-deck" "$fake/demo-deck"
cat > "$fake/bin/Vistarel" <<'VIEWER'
#!/usr/bin/env bash
{
  echo "cwd=$PWD"
  echo "args=$*"
  echo "sandbox-off=${QTWEBENGINE_DISABLE_SANDBOX-unset}"
} > "$(dirname "$0")/../started"
VIEWER
chmod +x "$fake/bin/Vistarel"

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/out" ] && cat "$work/out" >&2
  exit 1
}

run() {
  rm -f "$fake/started"
  env -u QTWEBENGINE_DISABLE_SANDBOX -u WAYLAND_DISPLAY "$@" bash "$script" "$fake" > "$work/out" 2>&1
}

# With a display and a viewer: the viewer starts in the demo folder on the Grand Tableau.
run DISPLAY=:99 || fail "exit status $?"
[ -f "$fake/started" ] || fail "the viewer was not started"
grep -qx "cwd=$demo" "$fake/started" || fail "not started in the demo folder: $(cat "$fake/started")"
grep -qx "args=$demo/grand-tableau.htm" "$fake/started" || fail "not opened on the spread: $(cat "$fake/started")"
if [ "$(id -u)" -eq 0 ]; then expected=1; else expected=unset; fi
grep -qx "sandbox-off=$expected" "$fake/started" || fail "sandbox setting for uid $(id -u): $(cat "$fake/started")"

# Every picture that the demo spreads name is there, seen from the demo folder.
[ "$(grep -o 'src="len/leno1/[0-9][0-9]\.jpg"' "$demo/grand-tableau.htm" | sort -u | wc -l)" -eq 36 ] ||
  fail "the Grand Tableau does not show 36 different cards"
grep -q 'src="tar/taro1/' "$demo/twelve-houses.htm" || fail "the tarot spread names no tarot pictures"
for spread in "$demo"/*.htm; do
  for picture in $(grep -o 'src="[^"]*"' "$spread" | sed 's/^src="//; s/"$//'); do
    [ -f "$demo/$picture" ] || fail "$spread names $picture, which is missing"
  done
done

# A second run works on the existing folder and keeps a picture folder the user put there.
rm "$demo/spk"
mkdir "$demo/spk"
touch "$demo/spk/own.jpg"
run DISPLAY=:99 || fail "second run: exit status $?"
[ -f "$demo/spk/own.jpg" ] || fail "the user's own pictures were replaced"
[ -f "$demo/tar/taro4/78.jpg" ] || fail "second run: the tarot deck is gone"

# Without a display the viewer is not started and the spread is named.
if run; then fail "no display, yet exit status 0"; fi
[ ! -f "$fake/started" ] || fail "the viewer was started without a display"
grep -q "$demo/grand-tableau.htm" "$work/out" || fail "the spread's path is not named"

# Without a viewer (not built yet) the run still succeeds and names the spread.
rm "$fake/bin/Vistarel"
run DISPLAY=:99 || fail "without a viewer: exit status $?"
grep -q "Vistarel is not built" "$work/out" || fail "no word about the missing viewer"
grep -q "$demo/grand-tableau.htm" "$work/out" || fail "without a viewer the spread's path is not named"
echo "run-demo: all checks passed"
