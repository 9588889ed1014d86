#!/usr/bin/env bash
# Unpacks the Windows zip into a folder of its own, as a user does, starts its faktorial.exe
# under wine with Qt's windows platform on a private virtual display, types 13 into n, presses
# Rekurzívna verzia, copies the result box through the clipboard and checks that it shows
# 13! as 32 bits hold it. Saves a picture of the window after the run.
#
# wine runs it in a prefix of the test's own (WINE-PREFIX, made on its first run): the desktop
# of a wine server belongs to the display of the first program it ran, and the other tests run
# their programs without one, offscreen, beside it.
# Usage: drive-zip.sh CMAKE WINE-SH WINE-PREFIX FORM-DESCRIPTION ZIP SCREENSHOT
set -euo pipefail
cmake=$1
wine_sh=$2
export WINEPREFIX=$3
# Making the prefix would offer, in a window, to install wine's .NET and HTML engines, which the
# program needs neither of.
export WINEDLLOVERRIDES=mscoree,mshtml=
form=$4
zip=$5
screenshot=$6

readonly title='Výpočet faktoriálu a jeho efektívnosť'
readonly patience=60
# shellcheck source=../../testing/virtual-display.sh
source "$(dirname "$0")/../../testing/virtual-display.sh"

work=$(mktemp -d)
app_pid=
cleanup() {
    if [[ -n $app_pid ]]; then kill -9 "$app_pid" 2>/dev/null || true; fi
    # The prefix's server, and whatever of wine it keeps, ends before the display it drew on.
    wineserver -k 2>/dev/null || true
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        if [[ -s $log ]]; then
            echo "$(basename "$log"):" >&2
            cat "$log" >&2
        fi
    done
    exit 1
}

# Runs the command every 100 ms until it succeeds; fails after $patience seconds.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + patience))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited $patience s in vain for: $what"
        sleep 0.1
    done
}

mkdir "$work/unpacked"
(cd "$work/unpacked" && LC_ALL=C.UTF-8 "$cmake" -E tar xf "$zip") || fail "cannot unpack $zip"

start_display 1024x768
# Window titles are UTF-8; the tools read them in the locale's encoding.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=windows

# Nothing on the DLL path but the unpacked folder: the zip must hold all the program loads.
(cd "$work/unpacked" && exec "$wine_sh" -- ./faktorial.exe) >"$work/program.log" 2>&1 &
app_pid=$!

main=
main_shown() { main=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1); }
wait_until "the main window" main_shown

# Clicks the middle of the form's control $1, where ui/Unit1.dfm places it in the window.
click() {
    local left top width height
    read -r left top width height < <(awk -v name="$1" '
        $1 == "object" { inside = ($2 == name ":") }
        inside && $1 == "Left" { left = $3 } inside && $1 == "Top" { top = $3 }
        inside && $1 == "Width" { width = $3 } inside && $1 == "Height" { height = $3 }
        END { print left, top, width, height }' "$form")
    xdotool mousemove --window "$main" $((left + width / 2)) $((top + height / 2)) click 1
}
# The text of the control $1, copied as a user copies it: Ctrl+A, Ctrl+C.
copied=
copy() {
    click "$1"
    xdotool key ctrl+a ctrl+c
}
clipboard_holds() { copied=$(xclip -o -selection clipboard 2>/dev/null) && [[ $copied == "$1" ]]; }

click LabeledEdit1
xdotool type --delay 50 13
copy LabeledEdit1
wait_until "13 in n (the clipboard had \"$copied\")" clipboard_holds 13
click Button1
copy LabeledEdit2
wait_until "1932053504 in the result box (the clipboard had \"$copied\")" clipboard_holds 1932053504

eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot"

# Alt+F4 to the window under the mouse ends the program.
xdotool mousemove --window "$main" 1 1 key alt+F4
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until "the program to end after Alt+F4" program_ended
wait "$app_pid" || fail "the program ended with status $?"
app_pid=
