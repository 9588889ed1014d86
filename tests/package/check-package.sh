#!/usr/bin/env bash
# Checks the Debian package that CPack made: its name, the fields apt and software centres read
# from it, lintian's verdict, and the tree it installs.
# Usage: check-package.sh PACKAGE-DIR VERSION
set -euo pipefail
package_dir=$1
version=$2
deb=$package_dir/faktorial_${version}_$(dpkg --print-architecture).deb
if [[ ! -f $deb ]]; then
    echo "FAIL: no $deb; CPack made: $(ls "$package_dir")" >&2
    exit 1
fi
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
field() { dpkg-deb --field "$deb" "$1"; }

[[ $(field Version) == "$version" ]] || fail "Version $(field Version), not $version"
for name in Section Priority Maintainer Description Homepage; do
    [[ -n $(field "$name") ]] || fail "no $name field"
done
# Computed from the program's libraries, so the Qt the program links must be there.
[[ $(field Depends) == *libqt6widgets6* ]] || fail "Depends lacks Qt Widgets: $(field Depends)"
# Qt's texts in Slovak, which no library pulls in.
[[ $(field Depends) == *qt6-translations-l10n* ]] ||
    fail "Depends lacks Qt's translations: $(field Depends)"

if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
    fail "lintian:"$'\n'"$report"
fi

dpkg-deb --extract "$deb" "$tree"
"$(dirname "$0")/check-tree.sh" "$tree" || status=1
exit $status
