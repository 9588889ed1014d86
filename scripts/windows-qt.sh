#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source package of Qt, with Debian's mingw-w64
# and the host tools of Debian's Qt, once for a machine: it goes to a cache outside the
# repository named by Qt's version, the target and a hash of the configure line, and a second
# run finds it there and does nothing. It prints that folder last, alone on its line, so that
# other scripts can take it: `qt=$(scripts/windows-qt.sh | tail -n 1)`. With --prefix it only
# prints that folder, built or not, and installs nothing: the Windows build finds Qt by it. With
# --sources it only adds the deb-src entry where Qt is still to be built and none is there, so
# that what asks for a password (sudo) can run in the foreground before a build in the background.
#
# Needs: the packages of debian-packages-run.txt and debian-packages-windows.txt (installed
# through install-packages.sh), a deb-src entry for the archive the machine already uses (added
# in a file of its own when there is none), about 2 GB free while it builds, and about
# 20 minutes of processor time the first time (measured: 1 215 s of compiling, 2 minutes on
# 11 cores). The build runs at the lowest priority.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
cd "$repo"

say() { echo "windows-qt.sh: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

only_prefix=false only_sources=false
case ${1:-} in
--prefix) only_prefix=true ;;
--sources) only_sources=true ;;
esac
$only_prefix || bash scripts/install-packages.sh windows-qt.sh run windows >&2

if [[ $(id -u) == 0 ]]; then as_root=(); else as_root=(sudo); fi

# Qt for Windows is the same version as Debian's Qt, whose tools (moc, uic, rcc) it builds with.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%%+*}
triplet=x86_64-w64-mingw32
toolchain=cmake/cross/mingw-w64-x86_64.cmake

# What Qt holds: what the program uses (Core, Gui, Widgets, Test, the windows and offscreen
# platforms), with the libraries that Debian's source keeps bundled.
#   tabletevent: Debian's source leaves out the bundled wintab headers.
#   direct2d, directwrite3: Debian's mingw-w64 headers lack what they need; and in 6.4.2
#   qwindows.dll fails to link with Direct2D off unless DirectWrite 3 is off too.
options=(-release -shared -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-vulkan
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion)
# The hash covers the line and the toolchain files' text: a change to either is another Qt.
key=$( (
    echo "${options[*]}"
    cat "$toolchain" cmake/cross/MinGW.cmake
) | sha256sum | cut -c1-10)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/faktorial
prefix=$cache/qt-$upstream-$triplet-$key
work=$cache/work/qt-$upstream-$triplet-$key
log=$work/build.log

# Runs one stage with its output in the log, and says how long it took.
stage() {
    local what=$1 began=$SECONDS
    shift
    say "$what"
    if ! "$@" >>"$log" 2>&1; then
        say "failed while $what after $((SECONDS - began)) s; the end of $log:"
        tail -n 30 "$log" >&2
        exit 1
    fi
    say "  done in $((SECONDS - began)) s"
}

# apt-get source needs a deb-src entry; one for the archive of the machine's own deb entries is
# added when there is none, in a file of its own.
add_deb_src() {
    # Where apt reads its entries, as apt itself says.
    local sources parts
    eval "$(apt-config shell sources Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
    grep -rqsE '^\s*(Types:.*deb-src|deb-src\s)' "$sources" "$parts" && return
    local debian=${parts%/}/debian.sources
    local added=${parts%/}/faktorial-deb-src.sources
    [[ -f $debian ]] || fail "no deb-src entry and no $debian to make one from; add a deb-src line for your Debian archive and run this again"
    if ((${#as_root[@]})) && ! command -v sudo >/dev/null; then
        fail "Qt's source needs a deb-src entry; as root, add one with:" \
            "sed 's/^Types:.*/Types: deb-src/' $debian >$added && apt-get update"
    fi
    say "adding $added: the deb-src entries of the archive in $debian"
    sed 's/^Types:.*/Types: deb-src/' "$debian" | "${as_root[@]}" tee "$added" >/dev/null
    stage "updating the package lists" "${as_root[@]}" apt-get update
}

if $only_prefix; then
    echo "$prefix"
    exit 0
fi
if $only_sources; then
    [[ -f $prefix/.complete ]] && exit 0
    mkdir -p "$work"
    add_deb_src
    exit 0
fi
if [[ -f $prefix/.complete ]]; then
    say "Qt $upstream for Windows is already built in $prefix; nothing to do"
    echo "$prefix"
    exit 0
fi

say "building Qt $upstream for Windows ($triplet) from Debian's source;"
say "  the first time takes about 20 minutes of processor time (2 minutes on 11 cores), at the"
say "  lowest priority."
say "  It goes to $prefix; the source, the build and its log ($log) to $work"
rm -rf "$prefix"
started=$SECONDS
# A build that was stopped goes on where it stopped: ninja builds only what is left.
if [[ -f $work/build/build.ninja ]]; then
    say "going on with the build that was stopped in $work/build"
    echo "--- going on $(date)" >>"$log"
else
    rm -rf "$work"
    mkdir -p "$work"
    : >"$log"
fi

# Fetches the source and configures the build, unless a stopped build goes on.
configure() {
    add_deb_src
    cd "$work"
    say "fetching Qt's source (apt-get source qt6-base=$version, 46 MB)"
    apt-get source --only-source qt6-base="$version" >>"$log" 2>&1 ||
        fail "apt-get could not fetch the source of qt6-base $version; check the deb-src entries in /etc/apt/sources.list.d and the network. The end of $log:$(printf '\n')$(tail -n 10 "$log")"
    source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [[ -x $source/configure ]] || fail "apt-get fetched no qt6-base source folder with a configure script into $work"

    mkdir -p "$work/build"
    cd "$work/build"
    stage "configuring Qt (about a minute)" nice -n 19 "$source/configure" -prefix "$prefix" \
        "${options[@]}" -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}
[[ -f $work/build/build.ninja ]] || configure
cd "$work/build"
stage "building Qt" nice -n 19 cmake --build . --parallel "$(nproc)"
stage "installing Qt into $prefix" cmake --install .
touch "$prefix/.complete"
say "Qt $upstream for Windows is ready in $prefix ($(du -sh "$prefix" | cut -f1)," \
    "$(((SECONDS - started) / 60)) min); the build folder $work can be removed"
echo "$prefix"
