#!/usr/bin/env bash
# Installs the build into a fresh staging folder and checks that a desktop gets what it needs
# from it: the program, its menu entry and its icon.
# Usage: check-install.sh CMAKE BUILD-DIR
set -euo pipefail
cmake=$1
build=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

"$cmake" --install "$build" --prefix "$stage" >/dev/null

status=0
expect() {
    if ! "$@"; then
        echo "FAIL: $*" >&2
        status=1
    fi
}
expect test -x "$stage/bin/faktorial"
expect test -f "$stage/share/applications/faktorial.desktop"
expect test -f "$stage/share/icons/hicolor/32x32/apps/faktorial.png"
expect desktop-file-validate "$stage/share/applications/faktorial.desktop"
# The entry must start the installed program and name the installed icon.
expect grep -qx 'Exec=faktorial' "$stage/share/applications/faktorial.desktop"
expect grep -qx 'Icon=faktorial' "$stage/share/applications/faktorial.desktop"
expect grep -qx 'Name=Výpočet faktoriálu' "$stage/share/applications/faktorial.desktop"
exit $status
