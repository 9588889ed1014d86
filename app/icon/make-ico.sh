#!/usr/bin/env bash
# Packs PNG pictures into one Windows icon file (.ico), each as it is: Windows reads an icon's
# pictures in PNG since Vista. The .exe carries it as its icon (faktorial.rc).
# Usage: make-ico.sh OUTPUT PNG...
set -euo pipefail
out=$1
shift

# A whole number as little-endian bytes: 2 or 4 of them.
bytes() { # VALUE COUNT
    local value=$1 count=$2 escaped=
    for ((i = 0; i < count; i++)); do
        escaped+=$(printf '\\%03o' $(((value >> (8 * i)) & 255)))
    done
    printf "$escaped"
}

{
    bytes 0 2        # reserved
    bytes 1 2        # an icon, not a cursor
    bytes $# 2       # how many pictures
    offset=$((6 + 16 * $#))
    for png in "$@"; do
        # The width and height stand big-endian at bytes 16 to 23 of a PNG; 256 is written 0.
        read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
            awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
        size=$(stat -c %s "$png")
        bytes $((width % 256)) 1
        bytes $((height % 256)) 1
        bytes 0 1    # no palette
        bytes 0 1    # reserved
        bytes 1 2    # colour planes
        bytes 32 2   # bits a pixel
        bytes "$size" 4
        bytes "$offset" 4
        offset=$((offset + size))
    done
    cat "$@"
} >"$out"
