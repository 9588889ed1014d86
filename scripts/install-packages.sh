#!/usr/bin/env bash
# Installs the Debian packages that the named lists hold, asking apt only for what is missing,
# for the command the user ran, whose name every message carries. A user who is not root gets
# them through sudo; where there is no sudo, the script names what is missing and the root
# command that installs it, and fails before anything else happens. apt's own output goes to
# build/install-packages.log: the user sees one line a stage, and the log's end if one fails.
# Usage: install-packages.sh COMMAND LIST...
#   COMMAND: the name the messages go under (run.sh, test.sh)
#   LIST: run or test, for scripts/debian-packages-LIST.txt
set -euo pipefail
here=$(dirname "$0")
command=$1
shift
missing=()
for list in "$@"; do
    while read -r package; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done < <(grep -v '^\s*\(#\|$\)' "$here/debian-packages-$list.txt")
done
((${#missing[@]})) || exit 0

install=(apt-get install --no-install-recommends)
if [[ $(id -u) == 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    # Package lists on a fresh or long-idle machine are stale: install alone would not find
    # current versions.
    echo "$command: missing Debian packages; as root, install them with:" \
        "apt-get update && ${install[*]} ${missing[*]}" >&2
    exit 1
fi

log=$(cd "$here/.." && pwd)/build/install-packages.log
mkdir -p "$(dirname "$log")"
: >"$log"
# Runs one stage of the install with its output in the log.
stage() {
    local what=$1
    shift
    echo "$command: $what (apt's output goes to $log)"
    if ! "$@" >>"$log" 2>&1; then
        echo "$command: apt failed while $what; the end of $log:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
}
stage "updating the package lists" "${as_root[@]}" apt-get update
stage "installing ${missing[*]}" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" -y "${missing[@]}"
