#!/usr/bin/env bash
# Runs the set-up scripts in a sandbox of their own, where apt, sudo, cmake and the program are
# stand-ins that only write down how they were called, and checks what the scripts do for a
# user without a display, a user who is not root with and without sudo, and root.
# Usage: check-setup.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT

repo=$sandbox/repo
mkdir -p "$repo/scripts" "$repo/cmake/cross" "$repo/build/app/app" "$sandbox/tools" "$sandbox/sudo"
cp "$source_dir"/scripts/*.sh "$source_dir"/scripts/debian-packages-*.txt "$repo/scripts/"
# What the key of Qt for Windows is made from.
cp "$source_dir"/cmake/cross/mingw-w64-x86_64.cmake "$source_dir"/cmake/cross/MinGW.cmake \
    "$repo/cmake/cross/"
packages() { grep -v '^\s*\(#\|$\)' "$source_dir/scripts/debian-packages-$1.txt"; }

# Only these real tools are on the PATH, so that no sudo of the machine is found.
for tool in bash basename cat cut dirname env grep mkdir rm sed sha256sum tail tee touch; do
    ln -s "$(command -v "$tool")" "$sandbox/tools/"
done
stand_in() {
    local path=$1 body=$2
    printf '#!%s\n%s\n' "$BASH" "$body" >"$path"
    chmod +x "$path"
}
stand_in "$sandbox/tools/id" 'echo "$FAKE_UID"'
# Reports every package installed but those in FAKE_MISSING.
stand_in "$sandbox/tools/dpkg-query" '[[ $* == *source:Version* ]] && { printf 6.4.2+dfsg-10; exit; }
for p in $FAKE_MISSING; do [[ $p == "${!#}" ]] && exit 1; done; printf "install ok installed"'
# apt's sources are those of the sandbox: "apt-config shell NAME KEY..." as apt answers it.
apt_etc=$sandbox/etc/apt
stand_in "$sandbox/tools/apt-config" "[[ \$1 == shell ]] || exit 100; shift
while ((\$#)); do
    case \$2 in
    Dir::Etc::sourcelist/f) echo \"\$1='$apt_etc/sources.list'\" ;;
    Dir::Etc::sourceparts/d) echo \"\$1='$apt_etc/sources.list.d/'\" ;;
    esac
    shift 2
done"
# Writes what apt writes, for the set-up to keep out of sight, and fails the stage named in
# FAKE_APT_FAILS.
stand_in "$sandbox/tools/apt-get" 'echo "apt-get as $FAKE_UID: $*" >>"$LOG"
echo "Unpacking the packages of apt-get $1"
[[ $1 != "${FAKE_APT_FAILS:-}" ]] || { echo "E: apt-get $1 failed"; exit 100; }'
stand_in "$sandbox/tools/cmake" 'echo "cmake $*" >>"$LOG"'
stand_in "$repo/build/app/app/faktorial" 'echo "faktorial started" >>"$LOG"'
stand_in "$sandbox/sudo/sudo" 'echo "sudo $1" >>"$LOG"; FAKE_UID=0 exec "$@"'

failures=0
fail() {
    echo "FAIL [$case]: $*" >&2
    failures=$((failures + 1))
}

# Runs SCRIPT with a clean environment plus the given variables, and the arguments after "--";
# sets status, output and log.
# Usage: run SCRIPT [NAME=VALUE...] [-- ARGUMENT...]
run() {
    local script=$1 variables=()
    shift
    while (($#)) && [[ $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    (($#)) && shift
    : >"$sandbox/log"
    status=0
    output=$(env -i LOG="$sandbox/log" "${variables[@]}" bash "$repo/scripts/$script" "$@" 2>&1) ||
        status=$?
    log=$(<"$sandbox/log")
}
expect_one_line_refusal() {
    ((status != 0)) || fail "exit status 0"
    [[ -n $output && $output != *$'\n'* ]] || fail "not one line: '$output'"
    [[ -z $log ]] || fail "did something before refusing: $log"
}
expect_started() {
    ((status == 0)) || fail "exit status $status: $output"
    [[ $log == *"faktorial started" ]] || fail "program not started: $log"
}

all_missing="$(packages run) $(packages test)"
display=DISPLAY=:7
plain_path=PATH=$sandbox/tools
sudo_path=PATH=$sandbox/tools:$sandbox/sudo

case="no display"
run run.sh "$plain_path" FAKE_UID=0 FAKE_MISSING="$all_missing"
expect_one_line_refusal
[[ $output == *display* ]] || fail "does not name the display: $output"

for variable in DISPLAY=:7 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=offscreen; do
    case="display through $variable"
    run run.sh "$plain_path" "$variable" FAKE_UID=1000 FAKE_MISSING=
    expect_started
    [[ $log != *apt-get* ]] || fail "asked apt with nothing missing: $log"
done

for script in run.sh test.sh; do
    case="$script, not root, no sudo"
    run "$script" "$plain_path" "$display" FAKE_UID=1000 FAKE_MISSING="g++ lintian"
    if [[ $script == run.sh ]]; then missing=(g++); else missing=(g++ lintian); fi
    expect_one_line_refusal
    [[ $output == "$script: "* ]] || fail "does not speak as the command that was run: $output"
    [[ $output == *"as root"*": apt-get update && apt-get install --no-install-recommends ${missing[*]}" ]] \
        || fail "does not give the root command for exactly ${missing[*]}: $output"
done

apt_log=$repo/build/install-packages.log
case="not root, with sudo"
run run.sh "$sudo_path" "$display" FAKE_UID=1000 FAKE_MISSING="g++ lintian"
expect_started
[[ $log == *"apt-get as 0: update"*"apt-get as 0: install "*" g++"* ]] \
    || fail "lists not updated and g++ installed by root: $log"
[[ $log != *"apt-get as 1000"* ]] || fail "apt called without sudo: $log"
stages=$(grep -c '^run.sh: ' <<<"$output")
[[ $stages == 2 && $output != *Unpacking* ]] || fail "not one line a stage, apt's output apart: $output"
[[ $(<"$apt_log") == *"Unpacking the packages of apt-get install"* ]] \
    || fail "apt's output not in $apt_log"

case="apt fails"
run test.sh "$plain_path" FAKE_UID=0 FAKE_MISSING="g++" FAKE_APT_FAILS=install
((status != 0)) || fail "exit status 0"
[[ $log != *cmake* ]] || fail "went on to build: $log"
[[ $output == *"test.sh: apt failed while installing g++"*"E: apt-get install failed" ]] \
    || fail "does not end with the end of apt's log: $output"

# The run command installs what building and running needs, and nothing of the test list.
case="root, everything missing"
run run.sh "$plain_path" "$display" FAKE_UID=0 FAKE_MISSING="$all_missing"
expect_started
installed=$(grep -o 'apt-get as 0: install .*' <<<"$log" | tr ' ' '\n' | grep -v '^-' | tail -n +5)
[[ $installed == "$(packages run)" ]] || fail "installed '$installed', not the run list"

# Before Qt for Windows is built in the background, its deb-src entry is added in the
# foreground, where sudo can ask for a password: once, and only where Qt still needs it.
deb_entry='Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm'
added=$apt_etc/sources.list.d/faktorial-deb-src.sources
cache=XDG_CACHE_HOME=$sandbox/cache
sources() {
    rm -rf "$apt_etc" "$sandbox/cache"
    mkdir -p "$apt_etc/sources.list.d"
    [[ -z $1 ]] || printf '%s\n' "$1" >"$apt_etc/sources.list.d/debian.sources"
}

for who in "root:$plain_path FAKE_UID=0" "not root, with sudo:$sudo_path FAKE_UID=1000"; do
    case="windows-qt.sh --sources, no deb-src entry, ${who%%:*}"
    sources "$deb_entry"
    run windows-qt.sh ${who#*:} "$cache" FAKE_MISSING= -- --sources
    # What root does, through sudo where the user is not root.
    expected="apt-get as 0: update"
    [[ $who != *sudo* ]] || expected=$'sudo tee\nsudo apt-get\n'$expected
    ((status == 0)) || fail "exit status $status: $output"
    [[ $(cat "$added" 2>&1) == "${deb_entry/Types: deb/Types: deb-src}" ]] \
        || fail "added not the deb entries as deb-src: $(cat "$added" 2>&1)"
    [[ $log == "$expected" ]] || fail "not written and updated by root alone: $log"
done

case="windows-qt.sh --sources, no deb-src entry, not root, no sudo"
sources "$deb_entry"
run windows-qt.sh "$plain_path" FAKE_UID=1000 "$cache" FAKE_MISSING= -- --sources
((status != 0)) || fail "exit status 0"
[[ ! -e $added && -z $log ]] || fail "did something without root: $log"
[[ $output == *"as root"*">$added && apt-get update" ]] || fail "no command for root: $output"

case="windows-qt.sh --sources, a deb-src entry there"
sources "${deb_entry/Types: deb/Types: deb deb-src}"
run windows-qt.sh "$plain_path" FAKE_UID=0 "$cache" FAKE_MISSING= -- --sources
((status == 0)) && [[ ! -e $added && -z $log ]] || fail "status $status, did something: $log"

case="windows-qt.sh --sources, Qt already built"
sources "$deb_entry"
prefix=$(env -i "$plain_path" "$cache" bash "$repo/scripts/windows-qt.sh" --prefix)
mkdir -p "$prefix" && touch "$prefix/.complete"
run windows-qt.sh "$plain_path" FAKE_UID=0 "$cache" FAKE_MISSING= -- --sources
((status == 0)) && [[ ! -e $added && -z $log ]] || fail "status $status, did something: $log"

case="windows-qt.sh --sources, no deb entries to make one from"
sources ""
run windows-qt.sh "$plain_path" FAKE_UID=0 "$cache" FAKE_MISSING= -- --sources
((status != 0)) && [[ -z $log && $output == *"add a deb-src line"* ]] \
    || fail "status $status, log '$log', output: $output"

exit $((failures != 0))
