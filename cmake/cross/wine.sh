#!/bin/sh
# Runs a Windows program under wine with the folders given before "--" on its DLL path: the
# mingw runtime's and Qt's. WINEPATH separates them with ";", which a CMake list cannot hold.
# The wine prefix is the build's own, named by --prefix (the tests', whose server wine-server.sh
# keeps for a run of them), or by WINEPREFIX (a test's own); never the user's ~/.wine.
# Usage: wine.sh [--prefix=PREFIX] FOLDER... -- PROGRAM [ARGUMENT...]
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
    echo "wine.sh: no wine prefix named (--prefix=PREFIX or WINEPREFIX), and ~/.wine is not ours" >&2
    exit 2
fi
# wine hands a Windows program none of the caller's QT_* variables, which are for the system's
# own Qt, but each WINEQT_* one without its WINE: the test's QT_* variables are passed on so.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
# Qt on Windows writes its messages to the debugger, not to standard error, unless told to.
export WINEQT_FORCE_STDERR_LOGGING=1
# wine's own notes on what it does not implement would mix with the program's output. Debian's
# wine64 has no preloader to keep free what Windows puts at fixed addresses: the heap, placed up
# to 1 GiB above wine's loader at random, lay on the shared user data at 0x7ffe0000 in about one
# start in 4000, which then ended at once ("failed to map the shared user data", said only
# under WINEDEBUG=err). setarch -R leaves the heap right above the loader.
WINEPATH=$path WINEDEBUG=${WINEDEBUG:--all} exec setarch -R wine "$@"
