#!/usr/bin/env bash
# Runs the built program with the options it answers itself and with arguments it does not
# take, and checks its standard output, standard error and exit status.
# Usage: check-command-line.sh VERSION PROGRAM... (the program after its emulator, if any)
set -euo pipefail
version=$1
shift
program=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Where Qt keeps its runtime files, as a desktop session gives it; Qt warns without one.
export XDG_RUNTIME_DIR=$out/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
fail() {
    echo "FAIL [$case]: $*" >&2
    failures=$((failures + 1))
}

# Runs the program with no display but the given environment and with the given arguments;
# sets status, stdout and stderr. A window that opened would keep the program running: the
# timeout ends it.
run() { # ENV-ASSIGNMENT... -- ARGUMENT...
    local env=()
    while [[ $1 != -- ]]; do
        env+=("$1")
        shift
    done
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${env[@]}" \
        timeout 60 "${program[@]}" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
    # A Windows program ends its lines with CR LF.
    stdout=$(tr -d '\r' <"$out/stdout")
    stderr=$(tr -d '\r' <"$out/stderr")
}
expect_answer() { # EXPECTED-STDOUT-PATTERN
    ((status == 0)) || fail "exit status $status, stderr: $stderr"
    [[ -z $stderr ]] || fail "wrote to standard error: $stderr"
    # shellcheck disable=SC2053 # the expected text is a pattern
    [[ $stdout == $1 ]] || fail "standard output: $stdout"
}
expect_refusal() { # QUOTED-ARGUMENT
    ((status == 2)) || fail "exit status $status, not 2"
    [[ -z $stdout ]] || fail "wrote to standard output: $stdout"
    [[ $stderr == "faktorial: "*'„'"$1"'“'* && $stderr != *$'\n'* ]] ||
        fail "not one line quoting $1: $stderr"
}

# Answered with no display at all: Qt would need one for the application object.
no_display=QT_QPA_PLATFORM=xcb

case="--help"
run "$no_display" -- --help
expect_answer 'Použitie: faktorial *--help *--version *'

case="--version"
run "$no_display" -- --version
expect_answer "faktorial $version"

case="--version after a Qt option"
run "$no_display" -- -style Fusion --version
expect_answer "faktorial $version"

case="--help to a full disk"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$no_display" "${program[@]}" --help >/dev/full 2>/dev/null ||
    status=$?
((status == 1)) || fail "exit status $status, not 1"

# Refused before the application object is made, so with no display at all as with one.
for display in "$no_display" QT_QPA_PLATFORM=offscreen; do
    case="an unknown option, $display"
    run "$display" -- --bogus
    expect_refusal --bogus

    case="an operand, $display"
    run "$display" -- 13
    expect_refusal 13

    case="a Qt option without its value, $display"
    run "$display" -- -style
    expect_refusal -style
done

case="Qt's own option beside an unknown one"
run -- -platform offscreen -bogus
expect_refusal -bogus

# Qt's own options reach Qt: a platform that does not exist is Qt's to refuse. Qt ends the
# program its own way, with a status that differs between systems (2 under wine, as the
# program's own refusal): what it says tells the two apart.
case="Qt's own option passed on"
run -- -platform no-such-platform
((status != 0)) || fail "exit status $status"
[[ $stderr != faktorial:* ]] || fail "refused by the program: $stderr"
[[ $stderr == *'"no-such-platform"'* ]] || fail "Qt was not given the platform: $stderr"

((failures == 0))
