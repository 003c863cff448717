#!/bin/bash
# A generator's -o on a really full disk and onto targets that are no regular files (a device
# node, a FIFO, a folder, a link to a device, /dev/null itself, a link loop), each in a private mount namespace
# with a small tmpfs of its own, so that nothing outside it can be harmed.
# Usage: TestSaveTargets.sh PROGRAM. Exit 77 (skipped) where that cannot be arranged.
set -u
program=$1

if [ "${KAARTLEGGING_IN_NAMESPACE:-}" != 1 ]; then
    if [ "$(id -u)" != 0 ]; then
        echo "skipped: a tmpfs of its own needs root, to mount it in a private mount namespace"
        exit 77
    fi
    if ! command -v unshare >/dev/null || ! unshare -m true 2>/dev/null; then
        echo "skipped: unshare -m is not available here"
        exit 77
    fi
    KAARTLEGGING_IN_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

disk=$(mktemp -d)
work=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null; rm -rf "$disk" "$work"' EXIT
mount -t tmpfs -o size=64k tmpfs "$disk" || { echo "skipped: mount -t tmpfs failed"; exit 77; }

# A full grid: its code is larger than the room left in case (b).
for row in $(seq 0 11); do
    line=
    for column in $(seq 1 12); do line="$line $(( (row * 12 + column - 1) % 52 + 1 ))"; done
    echo "$line"
done >"$work/grid.txt"
"$program" --kind cards-names --time 2024-03-05T09:07:03 --grid "$work/grid.txt" -o "$work/large.htm" || fail "the full grid's code was not written"
large_size=$(stat -c %s "$work/large.htm")
[ "$large_size" -gt 4096 ] || fail "the full grid's code ($large_size bytes) does not exceed the free room"

head -c 3000 /dev/urandom >"$work/old.htm"
cp "$work/old.htm" "$disk/old.htm"

# Fills the tmpfs, then gives back $1 bytes.
fill() {
    dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null
    [ "$1" -gt 0 ] && truncate -s "-$1" "$disk/filler"
}

check_full() { # what, free bytes, grid argument...
    local what=$1 free=$2
    shift 2
    fill "$free"
    "$program" --kind cards-names "$@" -o "$disk/old.htm" >"$work/out" 2>"$work/err"
    local status=$?
    [ "$status" -ne 0 ] || fail "$what: exit status 0 on a full disk"
    grep -q "^$disk/old.htm: No space left on device" "$work/err" || fail "$what: message: $(cat "$work/err")"
    [ -s "$work/out" ] && fail "$what: output on standard output"
    cmp -s "$work/old.htm" "$disk/old.htm" || fail "$what: the old file changed"
    [ "$(ls -A "$disk" | tr '\n' ' ')" = "filler old.htm " ] || fail "$what: files left: $(ls -A "$disk")"
    rm -f "$disk/filler"
}
check_full "(a) small output, no room" 0
check_full "(b) output larger than the room" 4096 --grid "$work/grid.txt"

# With room the same output is written whole.
"$program" --kind cards-names --time 2024-03-05T09:07:03 --grid "$work/grid.txt" -o "$disk/old.htm" || fail "no save with room"
cmp -s "$work/large.htm" "$disk/old.htm" || fail "the save with room differs"

# Targets that are no regular files: refused with the message, left as they were.
mknod "$disk/null" c 1 3
mkfifo "$disk/fifo"
mkdir "$disk/folder"
ln -s "$disk/null" "$disk/link"
# /dev/null itself, on a /dev of this namespace only.
mount -t tmpfs -o size=16k tmpfs /dev && mknod /dev/null c 1 3 && chmod 666 /dev/null || fail "no /dev of its own"
for target in "$disk/null" "$disk/fifo" "$disk/folder" "$disk/link" /dev/null; do
    before=$(stat -L -c '%F %i %t:%T' "$target")
    "$program" --kind cards-names -o "$target" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -ne 0 ] || fail "$target: exit status 0"
    [ "$(cat "$work/err")" = "$target: Dit is geen gewoon bestand." ] || fail "$target: message: $(cat "$work/err")"
    [ "$(stat -L -c '%F %i %t:%T' "$target")" = "$before" ] || fail "$target: changed"
done
[ -L "$disk/link" ] || fail "the link was replaced"
# The command line's messages are the same under every locale, the reason of the save with them.
LANGUAGE=en LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 "$program" --kind cards-names -o "$disk/folder" >"$work/out" 2>"$work/err"
[ "$(cat "$work/err")" = "$disk/folder: Dit is geen gewoon bestand." ] || fail "English locale: message: $(cat "$work/err")"
# A link loop resolves to no file at all: refused the same way, and it stays the loop it was.
ln -s "$disk/loop-b" "$disk/loop-a"
ln -s "$disk/loop-a" "$disk/loop-b"
"$program" --kind cards-names -o "$disk/loop-a" >"$work/out" 2>"$work/err"
[ $? -ne 0 ] || fail "the link loop: exit status 0"
[ "$(cat "$work/err")" = "$disk/loop-a: Dit is geen gewoon bestand." ] || fail "the link loop: message: $(cat "$work/err")"
[ "$(readlink "$disk/loop-a")" = "$disk/loop-b" ] || fail "the link loop was replaced"
[ -z "$(ls -A "$disk/folder")" ] || fail "something was written into the folder"

[ "$failures" -eq 0 ] && echo "all save targets held"
exit $((failures > 0))
