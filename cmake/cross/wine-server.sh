#!/bin/sh
# Keeps one wine server for a whole run of the tests, in the build's own wine prefix, which it
# makes the first time (about 15 s): ctest runs "start" before it lists the tests and "stop"
# after the last one (cmake/cross/WineServer.cmake). Left to itself, wine's server ends 3 s after
# its last program, and a test that started just then lost its connection.
# Usage: wine-server.sh start|stop PREFIX
set -eu
export WINEPREFIX="$2"
log=$WINEPREFIX.log
# wine's own notes on what it does not implement.
export WINEDEBUG=-all

# Ends the prefix's server and wine's own programs with it; nothing if none runs.
stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

case $1 in
start)
    # A server left running may be one that ends by itself; the one kept must not.
    stop
    # A prefix is made whole or made again: one stopped while being made lacks the mark.
    if [ ! -f "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        echo "wine-server.sh: making the wine prefix $WINEPREFIX (about 15 s, once)"
    fi
    mkdir -p "$WINEPREFIX"
    : >"$log"
    # The server, and the services that wineboot starts, run until "stop"; they write to the
    # log, or ctest would wait for the end of an output they hold.
    wineserver -p </dev/null >>"$log" 2>&1
    # Without Mono and Gecko, which nothing here uses, and which wine would offer to install;
    # with the addresses unmoved, as wine.sh says why.
    if ! WINEDLLOVERRIDES=mscoree,mshtml= setarch -R wineboot </dev/null >>"$log" 2>&1; then
        echo "wine-server.sh: wineboot failed in $WINEPREFIX; the end of $log:" >&2
        tail -n 20 "$log" >&2
        stop
        exit 1
    fi
    touch "$WINEPREFIX/.made"
    ;;
stop) stop ;;
*)
    echo "usage: wine-server.sh start|stop PREFIX" >&2
    exit 2
    ;;
esac
