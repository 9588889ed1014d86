#!/bin/sh
# Runs a Windows program under wine, in the build's own wine prefix, whose server
# wine-server.sh keeps for a run of the tests, with the folders given before "--" on its DLL
# path: the mingw runtime's and Qt's. WINEPATH separates them with ";", which a CMake list
# cannot hold. The prefix is named, not placed, so that a folder is never taken for it.
# Usage: wine.sh --prefix=PREFIX FOLDER... -- PROGRAM [ARGUMENT...]
unset WINEPREFIX
path=
while [ "$1" != -- ]; do
    case $1 in
    --prefix=*) export WINEPREFIX="${1#--prefix=}" ;;
    *) path="$path${path:+;}Z:$1" ;;
    esac
    shift
done
shift
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine.sh: no --prefix=PREFIX: the user's own ~/.wine is not for the build" >&2
    exit 2
fi
# wine's own notes on what it does not implement would mix with the program's output.
WINEPATH=$path WINEDEBUG=${WINEDEBUG:--all} exec wine "$@"
