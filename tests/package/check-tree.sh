#!/usr/bin/env bash
# Checks an installed tree as a Debian desktop sees it: exactly the files of files.txt, a valid
# desktop entry that starts the program, a valid catalogue entry, icons of the sizes their
# folders name, a man page that man reads without a warning, and every build-time field
# filled in.
# Usage: check-tree.sh ROOT   (ROOT holds usr/)
set -euo pipefail
root=$1
here=$(dirname "$0")
share=$root/usr/share

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
expect() { "$@" || fail "$*"; }

if ! listing=$(diff <(sort "$here/files.txt") <(cd "$root" && find . -not -type d | sed 's|^\./||' | sort)); then
    fail "files other than files.txt lists (< missing, > extra):"$'\n'"$listing"
fi
# Text files, compressed ones included; the program itself can hold those bytes by chance.
leftover=$({
    grep -rlIE '@[A-Z_]+@' "$root"
    find "$root" -name '*.gz' -exec zgrep -lE '@[A-Z_]+@' {} +
} || true)
[[ -z $leftover ]] || fail "build-time fields left unfilled in: $leftover"

desktop=$share/applications/faktorial.desktop
expect desktop-file-validate "$desktop"
# The entry must start the installed program and name the installed icon.
expect grep -qx 'Exec=faktorial' "$desktop"
expect grep -qx 'Icon=faktorial' "$desktop"
expect appstreamcli validate-tree --no-net --strict "$root"

for icon in "$share"/icons/hicolor/*x*/apps/faktorial.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file "$icon" | grep -q "PNG image data, ${size/x/ x }," || fail "$icon is not $size: $(file -b "$icon")"
done

manpage=$share/man/man1/faktorial.1.gz
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings --local-file "$manpage" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man warns: $warnings"
expect lexgrog "$manpage"
exit $status
