#!/usr/bin/env bash
# Builds and runs every test: the optimized build as shipped, with its Debian package, the same
# under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets of the number core
# for a bounded time, and the number core with its tests built for i386, armhf and arm64 and
# run under qemu-user, and for 64-bit Windows and run under wine.
#
# The presets are built one after another, at a lower priority than the tests, and each
# preset's tests start as soon as its build is done, beside the next builds, ctest running
# several tests at a time: the builds take what the tests leave of the processors. Each
# preset's output goes to build/logs/PRESET.log; this shows a line when a stage begins or ends.
# Every preset runs even when another fails; the script then names each one that failed and
# shows the end of its log.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh test.sh run test windows

# Not cross-windows: the Qt-free rooms' tests for Windows, which windows builds the same way,
# byte for byte but the time stamp, and runs with the others.
presets=(release asan fuzz cross-i386 cross-armhf cross-arm64)
# The presets that build with Qt for Windows come last: scripts/windows-qt.sh builds it once for
# the machine (it says how long that takes), beside the builds before them.
windows_qt_presets=(windows)
presets+=("${windows_qt_presets[@]}")
# More tests at a time than cores: many of them spend their time waiting, on a display or on
# the mirror; the session under memcheck runs alone (RUN_SERIAL).
jobs=$(($(nproc) + 2))
logs=build/logs
mkdir -p "$logs"
rm -f "$logs"/*.log
started=$SECONDS

# A line of progress with the minutes and seconds since the first build began.
say() {
    local elapsed=$((SECONDS - started))
    printf 'test.sh [%2d:%02d] %s\n' $((elapsed / 60)) $((elapsed % 60)) "$*"
}

# Runs one stage of PRESET with its output in the preset's log and says how long it took.
# Usage: stage PRESET WHAT COMMAND...
stage() {
    local preset=$1 what=$2
    shift 2
    local began=$SECONDS status=0
    say "$preset: $what"
    "$@" >>"$logs/$preset.log" 2>&1 || status=$?
    if ((status == 0)); then
        say "$preset: $what done in $((SECONDS - began)) s"
    else
        say "$preset: $what FAILED after $((SECONDS - began)) s"
    fi
    return $status
}

# Qt for Windows is built in the background at the lowest priority, so that it takes what the
# other builds leave of the processors; what scripts/windows-qt.sh says is shown here too:
# whether it builds Qt, how long that takes, where it goes.
windows_qt() {
    bash scripts/windows-qt.sh 2>&1 >/dev/null | tee "$logs/windows-qt.log" |
        while IFS= read -r line; do say "$line"; done
}
if ((${#windows_qt_presets[@]})); then
    # Where a deb-src entry has to be added, sudo may ask for a password: here, not in the
    # background.
    bash scripts/windows-qt.sh --sources
    windows_qt &
    windows_qt=$!
fi

# Each preset's tests run in the background once its build has succeeded; their exit statuses
# are collected at the end.
declare -A testing
failed=()
for preset in "${presets[@]}"; do
    if [[ $preset == "${windows_qt_presets[0]:-}" ]] &&
        ! stage windows-qt "waiting for Qt for Windows" wait "$windows_qt"; then
        failed+=(windows-qt)
        break
    fi
    if stage "$preset" configuring nice -n 10 cmake --preset "$preset" &&
        stage "$preset" building nice -n 10 cmake --build --preset "$preset"; then
        stage "$preset" testing ctest --preset "$preset" --parallel "$jobs" &
        testing[$preset]=$!
    else
        failed+=("$preset")
    fi
done
for preset in "${presets[@]}"; do
    if [[ -v testing[$preset] ]] && ! wait "${testing[$preset]}"; then failed+=("$preset"); fi
done

if ((${#failed[@]} == 0)); then
    say "every preset built and passed its tests: ${presets[*]}"
    exit 0
fi
for preset in "${failed[@]}"; do
    # Without the lines of the tests that passed, what is left of the end of a log is the
    # output of those that failed and ctest's list of them, or the build's error.
    echo "test.sh: $preset failed; the end of $logs/$preset.log:" >&2
    grep -vE '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$logs/$preset.log" |
        tail -n 60 | sed 's/^/    /' >&2
done
say "FAILED: ${failed[*]}; the logs are in $logs/" >&2
exit 1
