#!/usr/bin/env bash
# Installs the Debian package with dpkg into an empty root of the test's own, removes it again
# and checks that the package put everything files.txt lists there and left nothing behind.
# dpkg needs root for this; for anyone else the test is skipped.
# Usage: check-install-remove.sh PACKAGE-DIR VERSION
set -euo pipefail
if [[ $(id -u) != 0 ]]; then
    echo "SKIP: dpkg installs only as root" >&2
    exit 77
fi
deb=$1/faktorial_${2}_$(dpkg --print-architecture).deb
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
admin=var/lib/dpkg
mkdir -p "$root/$admin/info" "$root/$admin/updates"
touch "$root/$admin/status"

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# The root holds no libraries, so the dependencies cannot be met there and are not the point.
dpkg --root="$root" --force-depends --install "$deb" >/dev/null 2>&1 || fail "dpkg --install"
if ! missing=$(diff <(sort "$(dirname "$0")/files.txt") \
    <(dpkg --root="$root" --listfiles faktorial | sed 's|^/||' | while read -r f; do
        [[ -d $root/$f ]] || echo "$f"
    done | sort)); then
    fail "installed files differ from files.txt:"$'\n'"$missing"
fi

dpkg --root="$root" --purge faktorial >/dev/null || fail "dpkg --purge"
left=$(cd "$root" && find . -mindepth 1 -not -path "./var" -not -path "./var/lib" \
    -not -path "./$admin" -not -path "./$admin/*")
[[ -z $left ]] || fail "left behind after removal: $left"
dpkg-query --root="$root" --status faktorial >/dev/null 2>&1 && fail "still known to dpkg"
exit $status
