#!/usr/bin/env bash
# Makes a fresh, minimal Debian root of this machine's release from the mirror that apt uses
# here, installs the package into it with apt, which must pull in every library the program
# needs, uses the installed program there on a private X display as a person would, closes it,
# purges the package and checks that none of its files is left.
# debootstrap and chroot need root; for anyone else the test is skipped.
# Usage: check-fresh-system.sh PACKAGE-DIR VERSION DRIVE SEND-DELETE-WINDOW
#   DRIVE, SEND-DELETE-WINDOW  the session of the e2e test and the helper that closes the window
set -euo pipefail
if [[ $(id -u) != 0 ]]; then
    echo "SKIP: debootstrap and chroot need root" >&2
    exit 77
fi
deb=$1/faktorial_${2}_$(dpkg --print-architecture).deb
drive=$3
send_delete_window=$4
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

release=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$(apt-get indextargets --format '$(CODENAME) $(REPO_URI)' |
    awk -v release="$release" '$1 == release { print $2; exit }')
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.log" 2>&1 ||
    { cat "$root.log" >&2; rm -f "$root.log"; exit 1; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends "./tmp/$(basename "$deb")" >/dev/null

# The X server listens on an abstract socket too, which the root shares with this machine; the
# session's buses listen in a folder under /tmp, which the root is given.
mount --bind /tmp "$root/tmp"
# Removed only once this machine's /tmp is no longer inside it.
trap 'umount "$root/tmp"; mountpoint -q "$root/tmp" || rm -rf "$root"' EXIT
"$drive" --patience 60 "$send_delete_window" chroot "$root" /usr/bin/faktorial

in_root apt-get purge -y -qq faktorial >/dev/null
left=$(while read -r file; do
    if [[ -e $root/$file ]]; then echo "$file"; fi
done <"$here/files.txt")
if [[ -n $left ]]; then
    echo "FAIL: left behind after purge: $left" >&2
    exit 1
fi
