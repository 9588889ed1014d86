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
# wine's own notes on what it does not implement would mix with the program's output. Debian's
# wine64 has no preloader to keep free what Windows puts at fixed addresses: the heap, placed up
# to 1 GiB above wine's loader at random, lay on the shared user data at 0x7ffe0000 in about one
# start in 4000, which then ended at once ("failed to map the shared user data", said only
# under WINEDEBUG=err). setarch -R leaves the heap right above the loader.
WINEPATH=$path WINEDEBUG=${WINEDEBUG:--all} exec setarch -R wine "$@"
