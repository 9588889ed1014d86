#!/usr/bin/env bash
# The program's memory across pastes of a long text: pastes 10 MB of digits into the input box
# the given number of times (default 10), each time followed by a press of the recursive button
# and OK in the error box, all from the keyboard, on a virtual display of its own. Prints the
# resident memory after each cycle and the growth since the first; the goal is at most 5 MiB.
#
# Usage: paste-memory.sh PROGRAM [CYCLES]
set -euo pipefail
program=$1
cycles=${2:-10}

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until [[ -s $work/display ]]; do sleep 0.05; done
export DISPLAY=:$(<"$work/display")

"$program" 2>/dev/null &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name 'Výpočet faktoriálu')
xdotool windowfocus --sync "$window"

head -c 10000000 /dev/zero | tr '\0' 7 | xclip -selection clipboard 2>/dev/null
resident_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$app_pid/status"; }
boxes_shown() { xdotool search --onlyvisible --name '^faktorial$' | wc -l; }
wait_for_boxes() {
    for _ in $(seq 200); do [[ $(boxes_shown) == "$1" ]] && return; sleep 0.05; done
    echo "the error box did not come and go as expected" >&2
    exit 1
}

first=
for cycle in $(seq "$cycles"); do
    # The focus is on the recursive button: the input box is two Tabs on.
    xdotool key --delay 100 Tab Tab ctrl+a ctrl+v shift+Tab shift+Tab space
    wait_for_boxes 1
    xdotool key Return
    wait_for_boxes 0
    sleep 0.5
    now=$(resident_kib)
    first=${first:-$now}
    echo "cycle $cycle: $now KiB resident, $((now - first)) KiB more than after the first"
done
