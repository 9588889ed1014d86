#!/bin/sh
# Runs a Windows program under wine with the folders given before "--" on its DLL path: the
# mingw runtime's and Qt's. WINEPATH separates them with ";", which a CMake list cannot hold.
# Usage: wine.sh FOLDER... -- PROGRAM [ARGUMENT...]
path=
while [ "$1" != -- ]; do
    path="$path${path:+;}Z:$1"
    shift
done
shift
# wine hands a Windows program none of the caller's QT_* variables, which are for the system's
# own Qt, but each WINEQT_* one without its WINE: the test's QT_* variables are passed on so.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
# Qt on Windows writes its messages to the debugger, not to standard error, unless told to.
export WINEQT_FORCE_STDERR_LOGGING=1
# wine's own notes on what it does not implement would mix with the program's output.
WINEPATH=$path WINEDEBUG=${WINEDEBUG:--all} exec wine "$@"
