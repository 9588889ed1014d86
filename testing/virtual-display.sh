# A virtual X display of the test's own, for the scripts that drive a program on one
# (tests/e2e, tests/windows). Sourced; the script has $work, a folder of its own, and the
# functions wait_until WHAT COMMAND... and fail MESSAGE.

xvfb_pid=

# Xvfb takes the lowest display number that is free and writes it to fd 3 once it accepts
# clients. It claims the number by its lock file, which only one server can make, so sessions
# started at the same time, here or in another build, never share a display. A number comes
# free again only when its server ends, after the session has ended the program and its buses.
# Without -noreset it resets whenever its last client leaves, as each xdotool call does
# while a slow start (under valgrind) has not yet connected, and a client that connects
# during a reset is turned away. -wr: white behind the windows, as around them in a picture.
start_display() { # WIDTHxHEIGHT
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset -wr \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until "Xvfb to start" xvfb_settled
    display_written || fail "Xvfb ended before it took a display"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
}
display_written() { [[ -s $work/display ]]; }
xvfb_settled() { display_written || ! kill -0 "$xvfb_pid" 2>/dev/null; }

# Whatever else drew on the display, such as xclip serving the clipboard, ends with it.
stop_display() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" || true
    fi
}
