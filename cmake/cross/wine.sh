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
# wine's own notes on what it does not implement would mix with the program's output.
WINEPATH=$path WINEDEBUG=${WINEDEBUG:--all} exec wine "$@"
