#!/usr/bin/env bash
# Installs the Debian packages that the named lists hold, asking apt only for what is missing.
# A user who is not root gets them through sudo; where there is no sudo, the script names what
# is missing and the command that installs it, and fails before anything else happens.
# Usage: install-packages.sh LIST...   (LIST is run or test: scripts/debian-packages-LIST.txt)
set -euo pipefail
here=$(dirname "$0")
missing=()
for list in "$@"; do
    while read -r package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done < <(grep -v '^\s*\(#\|$\)' "$here/debian-packages-$list.txt")
done
((${#missing[@]})) || exit 0

if [[ $(id -u) == 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "$(basename "$0"): missing Debian packages; as root, install them with:" \
        "apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
