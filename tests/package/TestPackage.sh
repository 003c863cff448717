#!/usr/bin/env bash
# The Debian package: CPack builds it, lintian finds nothing to warn about, its AppStream data and
# menu entries validate, and unpacked anywhere with dpkg -x the programs work from there.
# Usage: TestPackage.sh CPACK BUILD_DIR SCREEN_PROBE
set -euo pipefail
cpack=$1
build=$2
probe=$3

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

step_start=$SECONDS
step() {
  echo "-- $1 ($((SECONDS - step_start)) s)"
}

# Waits up to $2 seconds for the command $1 to succeed.
wait_for() {
  local tries=$(($2 * 10))
  until eval "$1"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

step "building the package"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/cpack" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "kaartlegging_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "unexpected package name $(basename "$deb")"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
# The dependencies are computed: the Qt libraries come from dpkg-shlibdeps.
dpkg-deb -f "$deb" Depends | grep -q "libqt6core6" || fail "no computed dependency on Qt"
# Qt WebEngine renders in a helper process that no program links; its library's symbols name it.
dpkg-deb -f "$deb" Depends | grep -q "libqt6webenginecore6-bin" || fail "no dependency on Qt WebEngine's process"
# Web addresses and written files open with the desktop's program, xdg-open on a plain desktop.
[ "$(dpkg-deb -f "$deb" Recommends)" = "xdg-utils" ] || fail "xdg-utils is not recommended"
apt-get install --simulate -qq "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install it"; }

step "lintian"
# Shown with the overrides and their reasons; an overridden tag is listed as O:, so the exit status
# (which counts shown overrides too) is not what decides.
lintian --display-info --show-overrides "$deb" > "$work/lintian.log" 2>&1 || true
sed 's/^/  /' "$work/lintian.log"
grep -q '^[IO]: kaartlegging' "$work/lintian.log" || fail "lintian gave no report"
! grep -E '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"

root=$work/root
dpkg -x "$deb" "$root"
bin=$root/usr/bin

step "metadata and menu entries"
for entry in ludaven miravox corbalin vistarel; do
  [ -f "$root/usr/share/applications/$entry.desktop" ] || fail "menu entry $entry.desktop missing"
  desktop-file-validate "$root/usr/share/applications/$entry.desktop" || fail "$entry.desktop does not validate"
  ls "$root"/usr/share/icons/hicolor/*/apps/"$entry.png" > /dev/null || fail "icon of $entry missing"
done
# Every program has an icon of every size, each as large as its folder says.
icon_sizes() {
  (cd "$root/usr/share/icons/hicolor" && for icon in */apps/"$1.png"; do
    echo "${icon%%/*} $(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')"
  done)
}
generator_sizes=$(icon_sizes ludaven)
echo "$generator_sizes" | grep -qx '48x48 48x48' || fail "no icon of 48 x 48: $generator_sizes"
for entry in miravox corbalin vistarel; do
  sizes=$(icon_sizes "$entry")
  [ "$sizes" = "$generator_sizes" ] || fail "the icons of $entry ($sizes) are not those of ludaven ($generator_sizes)"
done
echo "$generator_sizes" | grep -qvx '\(.*\) \1' && fail "an icon's size is not its folder's: $generator_sizes"
grep -qx 'MimeType=text/html;' "$root/usr/share/applications/vistarel.desktop" || fail "Vistarel opens no HTML"
grep -qx 'Exec=Vistarel %f' "$root/usr/share/applications/vistarel.desktop" || fail "Vistarel takes no file"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[@]}" || fail "the AppStream data has errors"

step "versions"
for program in Ludaven Miravox Corbalin Vistarel; do
  # --version needs no display, also for the viewer.
  suite=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/$program" --version | sed -n 2p)
  [ "$suite" = "Kaartlegging $version" ] || fail "$program --version says '$suite', the package $version"
done

step "the command-line mode from the unpacked tree"
printf '1 2 3 . 52\n0 10\n\n. . 13\n' > "$work/spread.txt"
(cd "$work" && "$bin/Ludaven" --kind cards-table --grid spread.txt --time 2023-11-18T12:00:00) > "$work/unpacked.htm"
(cd "$work" && "$build/bin/Ludaven" --kind cards-table --grid spread.txt --time 2023-11-18T12:00:00) > "$work/built.htm"
[ -s "$work/built.htm" ] || fail "the build's Ludaven printed nothing"
cmp "$work/unpacked.htm" "$work/built.htm" || fail "the unpacked Ludaven prints other bytes than the build's"

step "the generators' windows load the unpacked window module"
module=$(cd "$root" && find usr/lib -name 'generator_window.so')
[ -n "$module" ] || fail "no window module in the package"
for program in Ludaven Miravox Corbalin; do
  (cd "$work" && exec env QT_QPA_PLATFORM=offscreen "$bin/$program") > "$work/$program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for "grep -qF '$root/$module' /proc/$pid/maps 2>/dev/null" 30 ||
    { cat "$work/$program.log"; fail "$program did not load $root/$module"; }
  kill "$pid"
done

step "manual pages"
for program in Ludaven Miravox Corbalin Vistarel; do
  page=$root/usr/share/man/man1/$program.1.gz
  MANWIDTH=80 man --warnings -l "$page" > "$work/man.txt" 2> "$work/man.err" || fail "man cannot render $page"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man warns about $page"; }
  for section in NAME SYNOPSIS DESCRIPTION EXAMPLES 'SEE ALSO'; do
    grep -q "^$section" "$work/man.txt" || fail "$program.1 has no section $section"
  done
  grep -q -- '--help' "$work/man.txt" || fail "$program.1 lists no options"
  grep -q '^ *Spread file:' "$work/man.txt" || fail "$program.1 does not describe the spread file"
  # The text as written in a UTF-8 terminal (every word of --help that is not ASCII, as the program
  # writes it), and plain ASCII with nothing unknown in the C locale.
  LC_ALL=C.UTF-8 MANWIDTH=1000 man --warnings -l "$page" > "$work/man-utf8.txt" 2> "$work/man.err" ||
    fail "man cannot render $page in C.UTF-8"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man warns about $page in C.UTF-8"; }
  env -u DISPLAY -u WAYLAND_DISPLAY "$bin/$program" --help | tr -s ' \t' '\n\n' | LC_ALL=C grep '[^ -~]' |
    sort -u > "$work/words.txt" || true
  while read -r word; do
    grep -qF -- "$word" "$work/man-utf8.txt" || fail "$program.1 does not show \"$word\" in C.UTF-8"
  done < "$work/words.txt"
  LC_ALL=C MANWIDTH=80 man --warnings -l "$page" > "$work/man-c.txt" 2> "$work/man.err" ||
    fail "man cannot render $page in the C locale"
  [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man warns about $page in the C locale"; }
  ! grep -n '??' "$work/man-c.txt" || fail "$program.1 shows '??' in the C locale"
  ! LC_ALL=C grep -n '[^ -~]' "$work/man-c.txt" || fail "$program.1 is not ASCII in the C locale"
done
# The link of the card folder, as the viewer's page names it.
LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$root/usr/share/man/man1/Vistarel.1.gz" | grep -qF 'Kaartenmap kiezen…' ||
  fail "Vistarel.1 does not show \"Kaartenmap kiezen…\""

step "the viewer from the unpacked tree, on a virtual X display"
mkdir -p "$work/empty" "$work/home-fresh" "$work/home-declined/Vistarel"
touch "$work/home-declined/Vistarel/HELP-HTMLKaartLegging.html"
# Run on an X server of its own: the help page comes from the unpacked tree, and --demo
# shows the demo deck's Grand Tableau with the deck's pictures.
cat > "$work/on-display.sh" <<SCRIPT
set -euo pipefail
# A blank screen shows no cards: the probe can fail.
if "$probe" len/leno1 1 1 > /dev/null; then echo "the probe sees cards on a blank screen"; exit 1; fi

cd "$work/empty"
XDG_DATA_HOME="$work/home-fresh" "$bin/Vistarel" > "$work/vistarel-help.log" 2>&1 &
pid=\$!
help="$work/home-fresh/Vistarel/HELP-HTML-RozarOdudiri.html"
for i in \$(seq 300); do [ -s "\$help" ] && break; sleep 0.1; done
kill \$pid; wait \$pid || true
cmp "\$help" "$root/usr/share/vistarel/HELP-HTML-RozarOdudiri.html" || { echo "no help page from the unpacked tree"; cat "$work/vistarel-help.log"; exit 1; }

XDG_DATA_HOME="$work/home-declined" "$bin/Vistarel" --demo > "$work/vistarel.log" 2>&1 &
pid=\$!
status=0
"$probe" len/leno1 27 120 || status=1
kill \$pid; wait \$pid || true
[ \$status -eq 0 ] || { cat "$work/vistarel.log"; exit 1; }
SCRIPT
bash "$(dirname "$0")/../shared/on-own-display.sh" 1280x1024x24 bash "$work/on-display.sh" || fail "the viewer from the unpacked tree"

step "done"
