#!/usr/bin/env bash
# Starts the program on a virtual X display of its own and uses it as a person would: types
# into the input box, presses both buttons by mouse and by keyboard, reads the boxes through
# the clipboard, meets the error box and dismisses it, and closes the window the way a window
# manager does. Fails on the first thing that is not as the user should see it.
#
# It finds the controls as a screen reader does, by their accessible names on an AT-SPI bus of
# its own, and reads the error box that way too.
#
# Usage: drive-faktorial.sh [OPTION...] SEND-DELETE-WINDOW COMMAND...
#   SEND-DELETE-WINDOW  the helper that asks a window to close
#   COMMAND...          starts the program, e.g. build/app/faktorial, or the same under valgrind
#   --patience SECONDS  how long to wait for any one thing to happen (default 20 s)
#   --screenshot FILE   where to save a picture of the window after a run of each method at
#                       n = 13, twice: with the tooltip of either time box
#   --scale FACTOR      the program's scale factor, a whole number (default 1)
#   --comparison-screenshot FILE
#                       where to save a picture of the comparison window after a chart to 20
#   --memory-chart FILE where Uložiť graf saves the chart of memory to 20 (default: a file of
#                       the test's own, removed after it)
set -euo pipefail

patience=20
screenshot=
comparison_screenshot=
memory_chart_file=
scale=1
while [[ $1 == --* ]]; do
    case $1 in
        --patience) patience=$2 ;;
        --screenshot) screenshot=$2 ;;
        --scale) scale=$2 ;;
        --comparison-screenshot) comparison_screenshot=$2 ;;
        --memory-chart) memory_chart_file=$2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
send_delete_window=$1
shift

readonly screen_width=1024 screen_height=768
readonly main_title='Výpočet faktoriálu a jeho efektívnosť'
readonly box_title='faktorial'

accessible=$(dirname "$0")/accessible.py
# shellcheck source=../../testing/virtual-display.sh
source "$(dirname "$0")/../../testing/virtual-display.sh"

work=$(mktemp -d)
app_pid=
buses=()
cleanup() {
    if [[ -n $app_pid ]]; then kill -9 "$app_pid" 2>/dev/null || true; fi
    if ((${#buses[@]})); then kill "${buses[@]}" 2>/dev/null || true; fi
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # What was on the screen, so that a wait in vain says whether a window stayed open.
    if [[ -n ${DISPLAY:-} ]]; then
        local id shown=()
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            shown+=("\"$(xdotool getwindowname "$id" 2>/dev/null)\"")
        done
        echo "windows shown: ${shown[*]:-none}; the keyboard's:" \
            "$(xdotool getwindowfocus getwindowname 2>/dev/null || echo none)" >&2
    fi
    if [[ -s $work/xvfb.log ]]; then
        echo "Xvfb said:" >&2
        cat "$work/xvfb.log" >&2
    fi
    exit 1
}

app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Runs the command every 50 ms until it succeeds. Fails the test after $patience seconds, or
# at once when the program has ended on the way.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + patience))
    until "$@"; do
        if [[ -n $app_pid ]] && app_ended; then fail "the program ended while waiting for: $what"; fi
        ((SECONDS < deadline)) || fail "waited ${patience} s in vain for: $what"
        sleep 0.05
    done
}

# --- The display --------------------------------------------------------------------------
start_display "${screen_width}x${screen_height}"

# Window titles are UTF-8; the tools read them in the locale's encoding.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$scale
# The comparison window's one setting is the session's own, not the user's who runs it.
export XDG_CONFIG_HOME=$work/config
unset WAYLAND_DISPLAY

# --- The accessibility bus ------------------------------------------------------------------
# A session bus of the test's own, which ends with it, and on it the launcher of the
# accessibility bus, as a desktop session starts them. The program exposes itself there
# always, as it does whenever a screen reader runs.
dbus-daemon --session --address="unix:path=$work/session-bus" --nofork --print-address=3 \
    3>"$work/session" 2>"$work/dbus.log" &
buses+=($!)
session_written() { [[ -s $work/session ]]; }
wait_until "the session bus" session_written
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session")
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/at-spi.log" &
buses+=($!)

# Prints what $3 asks of the program's object of role $1 and accessible name $2
# (see accessible.py); fails when there is none.
read_accessible() { "$accessible" "$app_pid" "$@" 2>/dev/null; }
# Into the array named $1, the point $4 ("centre" or "near-left") of the object of role $2 and
# name $3 in the main window, as the screen reader has it: from the window's corner, so that
# it holds wherever the window moves.
locate() { # variable role name point
    local -n point=$1
    local found
    found=$(read_accessible "$2" "$3" "$4") || return 1
    read -r -a point <<<"$found"
    # Qt 6.4 gives the bus its own unscaled pixels.
    point=($((point[0] * scale)) $((point[1] * scale)))
}

# --- Windows --------------------------------------------------------------------------------
# The mapped window whose title is exactly $1; prints its id.
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if [[ $(xdotool getwindowname "$id") == "$1" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
window_shown() { find_window "$1" >/dev/null; }
window_gone() { ! find_window "$1" >/dev/null; }
window_focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == $(find_window "$1") ]]; }
click() { # x y in the main window
    xdotool mousemove --window "$main" "$1" "$2" click 1
}
expect_on_screen() { # what window
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$2")"
    ((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
        fail "$1 at $X,$Y, $WIDTH x $HEIGHT, leaves the $screen_width x $screen_height screen"
}
# Prints "left top right bottom" of window $1 on the screen.
bounds() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    echo "$X $Y $((X + WIDTH)) $((Y + HEIGHT))"
}

# --- Tooltips -------------------------------------------------------------------------------
# The program's tooltip on show, a window that no window manager would frame; prints its id.
find_tooltip() {
    local id
    for id in $(xdotool search --onlyvisible --class faktorial 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
tooltip_shown() { find_tooltip >/dev/null; }
tooltip_gone() { ! find_tooltip >/dev/null; }
# Rests the mouse at x y of the main window until its tooltip shows, and saves the screen
# around the window and the tooltip, with a margin, to the file; then takes the mouse away.
shoot_tooltip() { # file x y
    xdotool mousemove --window "$main" "$2" "$3"
    wait_until "the tooltip at $2 $3" tooltip_shown
    local window tooltip margin=10
    read -r -a window <<<"$(bounds "$main")"
    read -r -a tooltip <<<"$(bounds "$(find_tooltip)")"
    local left=$((window[0] < tooltip[0] ? window[0] : tooltip[0]))
    local top=$((window[1] < tooltip[1] ? window[1] : tooltip[1]))
    local right=$((window[2] > tooltip[2] ? window[2] : tooltip[2]))
    local bottom=$((window[3] > tooltip[3] ? window[3] : tooltip[3]))
    import -window root "$work/screen.png"
    convert "$work/screen.png" \
        -crop "$((right - left + 2 * margin))x$((bottom - top + 2 * margin))+$((left - margin))+$((top - margin))" \
        +repage "$1"
    # The window lies away from the screen's corner, so there is no tooltip.
    xdotool mousemove 0 0
    wait_until "the tooltip at $2 $3 to go" tooltip_gone
}

# --- The clipboard --------------------------------------------------------------------------
# What a copy puts on the clipboard, into the variable named $1: runs the rest of the arguments,
# a command that copies, until the copy arrives. A marker put on the clipboard first tells a
# copy that has not yet happened from one that has. While a run holds the window, the window
# drops clicks and keys, as it does a user's, who tries again once the busy cursor has gone; so
# does this, every second.
clipboard_differs() { [[ $(xclip -o -selection clipboard 2>/dev/null) != "$1" ]]; }
copy_into() { # variable command...
    local variable=$1
    shift
    local marker="not copied yet $RANDOM$RANDOM"
    printf '%s' "$marker" | xclip -i -selection clipboard >/dev/null 2>&1
    local deadline=$((SECONDS + patience)) tick
    while :; do
        "$@"
        for tick in {1..20}; do
            if clipboard_differs "$marker"; then
                printf -v "$variable" '%s' "$(xclip -o -selection clipboard)"
                return
            fi
            sleep 0.05
        done
        app_ended && fail "the program ended while waiting for a copy"
        ((SECONDS < deadline)) || fail "waited ${patience} s in vain for a copy to reach the clipboard"
    done
}
select_and_copy() { # x y
    click "$1" "$2"
    xdotool key ctrl+a ctrl+c
}
read_box_into() { # variable x y
    copy_into "$1" select_and_copy "$2" "$3"
}
type_into_input() {
    click "${input_box[@]}"
    xdotool key ctrl+a
    xdotool type "$1"
}
paste_into_input() {
    printf '%s' "$1" | xclip -i -selection clipboard >/dev/null 2>&1
    click "${input_box[@]}"
    xdotool key ctrl+a ctrl+v
}

expect_equal() { # what actual expected
    [[ $2 == "$3" ]] || fail "$1: expected '$3', got '$2'"
}
expect_box() { # what x y expected
    local text
    read_box_into text "$2" "$3"
    expect_equal "$1" "$text" "$4"
}
expect_time() { # what x y
    local text
    read_box_into text "$2" "$3"
    [[ $text =~ ^[0-9]+$ ]] || fail "$1: expected a number of milliseconds, got '$text'"
}

# The error box copies itself with Ctrl+C as caption, text and buttons between rules.
expect_error_box() { # message
    wait_until "the error box" window_shown "$box_title"
    wait_until "the error box to take the keyboard" window_focused "$box_title"
    local text rule=---------------------------
    copy_into text xdotool key ctrl+c
    expect_equal "the error box" "$text" \
        "$rule"$'\n'"$box_title"$'\n'"$rule"$'\n'"$1"$'\n'"$rule"$'\n'"OK"$'\n'"$rule"
}
# The error box as a screen reader meets it: an alert that describes itself with its
# message, whose text reads left to right in the program's order whatever the input holds.
expect_read_in_order() {
    local order
    read_accessible alert "$box_title" description >/dev/null ||
        fail "the error box is no alert on the accessibility bus"
    order=$(read_accessible text Správa order) || fail "the error box's message is not on the bus"
    expect_equal "the error box's reading order" "$order" "in order"
}
dismiss_error_box() { # key
    xdotool key "$1"
    wait_until "the error box to close" window_gone "$box_title"
}

# --- The session ----------------------------------------------------------------------------
"$@" &
app_pid=$!
wait_until "the main window" window_shown "$main_title"
main=$(find_window "$main_title")
expect_on_screen "the main window" "$main"
# The controls, found by the names a screen reader says.
for control in "button1 push_button Rekurzívna verzia" "button2 push_button Nerekurzívna verzia" \
    "input_box text n (od 1 do 13)" "result_box text n faktoriál" \
    "recursive_time_box text čas – rekurzívna verzia" "iterative_time_box text čas – nerekurzívna verzia"; do
    read -r variable role name <<<"$control"
    wait_until "$name on the accessibility bus" locate "$variable" "${role/_/ }" "$name" centre
done
# Near the left end of each time box, so that its tooltip covers little of the window.
locate recursive_time_hover text "čas – rekurzívna verzia" near-left
locate iterative_time_hover text "čas – nerekurzívna verzia" near-left
xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon"

# Button1 by mouse with nothing typed: the conversion fails and the error box says so.
click "${button1[@]}"
expect_error_box "'' is not a valid integer value."
dismiss_error_box Return
# The focus is back on Button1, so Space presses it again; the program goes on.
xdotool key space
expect_error_box "'' is not a valid integer value."
dismiss_error_box space

# Each button by mouse and by keyboard, each run with its own n, so that each result shows
# which press it came from.
type_into_input 7
click "${button2[@]}"
expect_box "7! by Button2's mouse click" "${result_box[@]}" 5040
expect_time "the iterative time" "${iterative_time_box[@]}"

type_into_input 10
xdotool key shift+Tab shift+Tab Return # Button2, then Button1
expect_box "10! by Button1's Enter key" "${result_box[@]}" 3628800
expect_time "the recursive time" "${recursive_time_box[@]}"

type_into_input 12
click "${button1[@]}"
expect_box "12! by Button1's mouse click" "${result_box[@]}" 479001600

type_into_input 13
xdotool key shift+Tab space # Button2
expect_box "13! by Button2's Space key" "${result_box[@]}" 1932053504
iterative_time=
read_box_into iterative_time "${iterative_time_box[@]}"

# A bad input after good runs: the error box, and no box changes.
type_into_input abc
click "${button2[@]}"
expect_error_box "'abc' is not a valid integer value."
dismiss_error_box Return
expect_box "the result after a failed run" "${result_box[@]}" 1932053504
expect_box "the time after a failed run" "${iterative_time_box[@]}" "$iterative_time"

# Text that a careless box would take for markup, read as a file, let reorder the sentence
# around it or let run off the screen: shown as it came, in a box within the screen.
long_text=$(printf 'lorem ipsum dolor sit amet %.0s' {1..123})
for hostile in '<b>5</b><hr><h1>HELLO</h1>' '<img src=/dev/zero>' \
    '<img width=3000 height=3000 src=x>' "$(printf '\xe2\x80\xae')12" "$(printf '1\xe2\x81\xa9\xe2\x80\xae2')" \
    "$(printf '1\xe2\x80\xa9\xe2\x80\xae2')" "$(printf '\xd7\x90\xd7\x91 12')" "${long_text:0:3300}" \
    "$(printf '7%.0s' {1..32767})"; do
    paste_into_input "$hostile"
    click "${button1[@]}"
    expect_error_box "'$hostile' is not a valid integer value."
    expect_read_in_order
    expect_on_screen "the error box for ${#hostile} characters" "$(find_window "$box_title")"
    dismiss_error_box Return
done

# Clicks and keys made while a run holds the window start nothing once it ends.
click "${recursive_time_box[@]}"
xdotool key ctrl+a
xdotool type untouched
type_into_input 20000 # the largest n: a run of seconds, under valgrind too
click "${button2[@]}"
click "${button1[@]}"
click "${button1[@]}"
xdotool key space
expect_box "the result of the long run" "${result_box[@]}" 0
expect_box "the recursive time after clicks during a run" "${recursive_time_box[@]}" untouched

if [[ -n $screenshot ]]; then
    type_into_input 13
    # A run has ended once the result box can be read.
    click "${button1[@]}"
    read_box_into last_result "${result_box[@]}"
    click "${button2[@]}"
    read_box_into last_result "${result_box[@]}"
    click "${input_box[@]}" # leaves the result box unselected
    xdotool key End
    shoot_tooltip "$work/recursive.png" "${recursive_time_hover[@]}"
    shoot_tooltip "$work/iterative.png" "${iterative_time_hover[@]}"
    convert "$work/recursive.png" "$work/iterative.png" -background white -append +repage \
        "$screenshot"
fi

# The comparison as a screen reader's user meets it: Alt+P opens it with the main window's n,
# Alt+M measures, and the verdict becomes the window's description.
readonly comparison_title='Porovnanie metód'
verdict_read() {
    verdict=$(read_accessible filler "$comparison_title" description) &&
        [[ $verdict == *"Bez réžie kroku trvá výpočet rekurziou"* ]]
}
type_into_input 13
xdotool key alt+p
wait_until "the comparison window" window_shown "$comparison_title"
expect_on_screen "the comparison window" "$(find_window "$comparison_title")"
wait_until "the comparison window to take the keyboard" window_focused "$comparison_title"
xdotool key alt+m
wait_until "the comparison's verdict" verdict_read
[[ $verdict == "Pri n"*"13 "* ]] || fail "the verdict does not name its n: $verdict"
# Any of the outcomes: which one depends on the build and on what else the machine is doing.
[[ $verdict == *"krok s "*"rýchlejší ako krok s "* || $verdict == *"nedá odlíšiť"* ||
    $verdict == *"prakticky rovnako"* ]] || fail "the verdict names no outcome: $verdict"
echo "verdict at n = 13: $verdict"
# Beside the time, the stack each method's call took there, in bytes: the recursion's as its
# 12 levels × the bytes a level + the deepest call, and the largest n each thread's stack holds.
# A figure and its unit are joined by a no-break space.
[[ $verdict == *"Zásobník jedného volania pri n"*"13 ("*"nerobí nič: rekurzia 12"*"úrovní"*"×"*"B + "*"B = "*"B, cyklus "*"B."* ]] ||
    fail "the verdict says nothing of the methods' stack: $verdict"
[[ $verdict == *"Hlavnému vláknu, v ktorom počítajú tlačidlá, ostáva na rekurziu "*"Vlastnému vláknu porovnania, "* ]] ||
    fail "the verdict says nothing of each thread's stack: $verdict"
# A chart to 20: the slopes of both methods reach the chart's description.
chart_drawn() {
    [[ $(read_accessible "push button" "Uložiť graf…" enabled) == yes ]] &&
        chart=$(read_accessible filler "Graf času podľa n" description)
}
xdotool key alt+d ctrl+a
xdotool type 20
xdotool key alt+g
wait_until "the chart to 20" chart_drawn
# That a chart's description ($2) names the recursion's slope ($3) and the loop's ($4), each a
# pattern of its name and its slope, and ends with its lesson ($5); says it as the chart $1, and
# saves a picture of the window into $6 where one is asked for.
check_chart() { # chart description recursion loop lesson screenshot
    # shellcheck disable=SC2053 # $3, $4 and $5 are patterns
    [[ $2 == *$3*$4* ]] || fail "the $1 names no slopes: $2"
    [[ $2 == *". "$5*"." ]] || fail "the $1 says no lesson: $2"
    echo "$1: $2"
    if [[ -n $6 ]]; then
        import -window "$(find_window "$comparison_title")" "$6"
    fi
}
# Either slope, a nanosecond or two an n, may not stand out from the noise of a busy machine,
# and is then said to be flat.
check_chart "chart to 20" "$chart" "krok s rekurziou*@(ns na každé ďalšie n|nerastie)" \
    "krok s cyklom*" \
    "@(Čas|Ani čas) kroku s rekurziou" "$comparison_screenshot"
# Alt+P shows the chart of memory in place of the chart of time: the recursion's bytes a level,
# and the loop's, which do not grow.
readonly memory_chart_name="Graf zásobníka podľa n"
memory_chart_shown() {
    [[ $(read_accessible filler "$memory_chart_name" showing) == yes ]] &&
        memory_chart=$(read_accessible filler "$memory_chart_name" description) &&
        [[ $memory_chart == *"Sklon priamky"* ]]
}
[[ $(read_accessible filler "$memory_chart_name" showing) == no ]] ||
    fail "the chart of memory is shown before it is chosen"
xdotool key alt+p
wait_until "the chart of memory" memory_chart_shown
check_chart "chart of memory to 20" "$memory_chart" "rekurzia*B na úroveň" "cyklus*nerastie" \
    "Zásobník rekurzie rastie s n, zásobník cyklu nerastie" ""
# Uložiť graf (Alt+U) saves the chart shown, as a user saves it, through the dialog.
saved_chart=$(realpath -m "${memory_chart_file:-$work/memory-chart.png}")
rm -f "$saved_chart"
xdotool key alt+u
wait_until "the dialog to save the chart" window_focused "Uložiť graf"
xdotool key ctrl+a
xdotool type "$saved_chart"
xdotool key Return
# Where the name box's list of completions was still open (it follows the typing as the folder
# is read, late on a slow machine), Return only closed it, and the dialog keeps the keyboard, as
# it would for a user, who presses Return again.
for ((pressed = 1; pressed < 3; ++pressed)); do
    settled=$((SECONDS + patience / 10))
    while window_focused "Uložiť graf" && ((SECONDS < settled)); do sleep 0.05; done
    window_focused "Uložiť graf" || break
    echo "the dialog to save the chart kept the keyboard: Return again" >&2
    xdotool key Return
done
chart_saved() { [[ -s $saved_chart ]] && ! window_shown "Uložiť graf"; }
wait_until "the chart of memory in $saved_chart" chart_saved
# Without a window manager the keyboard goes back to no window; a user clicks the window.
xdotool windowfocus "$(find_window "$comparison_title")"
wait_until "the comparison window to take the keyboard again" window_focused "$comparison_title"
[[ $(head -c 8 "$saved_chart" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "$saved_chart is no PNG"
# A measurement goes on while the main window is closed.
xdotool key alt+m

# Closed as a window manager closes it: the program ends on its own, with exit code 0.
"$send_delete_window" "$main"
wait_until "the program to end" app_ended
status=0
wait "$app_pid" || status=$?
app_pid=
expect_equal "the exit code" "$status" 0
echo "PASS"
