#!/usr/bin/env bash
# Builds each target that includes a header of a room it does not link, and expects the build
# to fail for that very reason: the header is not found.
set -uo pipefail
build_dir=$1
shift
status=0
for pair in "$@"; do
    target=${pair%%:*}
    header=${pair#*:}
    if output=$(cmake --build "$build_dir" --target "$target" 2>&1); then
        echo "$target built, though it includes $header from a room it does not link"
        status=1
    elif ! grep -q "$header: No such file or directory" <<<"$output"; then
        echo "$target failed to build for another reason than $header:"
        echo "$output" | tail -20
        status=1
    fi
done
exit $status
