#!/usr/bin/env bash
# Checks the Windows icon packed from the kept renders, as Windows reads one: its directory
# names each picture's size, length and place, and each picture there is the render itself;
# and the .exe carries every one of them as its icon.
# Usage: check-exe-icon.sh EXE ICO PNG...
set -euo pipefail
exe=$1
ico=$2
shift 2

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
# The whole number of COUNT bytes at OFFSET of FILE, little-endian as in an icon file, or
# big-endian as in a PNG.
number() { # FILE OFFSET COUNT [big]
    od -An -tu1 -j"$2" -N"$3" "$1" | awk -v big="${4:-}" '{
        n = 0
        for (i = 1; i <= NF; i++) n = n * 256 + (big ? $i : $(NF + 1 - i))
        printf "%d\n", n
    }'
}
# A file's bytes as one line of hexadecimal digits.
hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }

[[ $(number "$ico" 0 2) == 0 && $(number "$ico" 2 2) == 1 ]] || fail "$ico is no icon file"
count=$(number "$ico" 4 2)
((count == $#)) || fail "$ico holds $count pictures, not $#"
exe_hex=$(hex "$exe")
entry=6
for png in "$@"; do
    name=$(basename "$png")
    size=$(number "$png" 16 4 big)
    width=$(number "$ico" "$entry" 1)
    ((width == size % 256)) || fail "$name: the directory gives the width $width"
    length=$(number "$ico" $((entry + 8)) 4)
    offset=$(number "$ico" $((entry + 12)) 4)
    cmp -s <(tail -c +$((offset + 1)) "$ico" | head -c "$length") "$png" ||
        fail "$name: the picture at $offset, $length B, is not the render"
    [[ $exe_hex == *"$(hex "$png")"* ]] || fail "$name: not in $exe"
    entry=$((entry + 16))
done
exit $status
