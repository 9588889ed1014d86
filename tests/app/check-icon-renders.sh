#!/usr/bin/env bash
# Renders the scalable icon afresh and checks that the PNGs kept beside it are that render, one
# for every size, each as large as its name says.
# Usage: check-icon-renders.sh ICON-DIR
set -euo pipefail
icon_dir=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
bash "$icon_dir/render-icons.sh" "$fresh"

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
for rendered in "$fresh"/faktorial-*.png; do
    name=$(basename "$rendered")
    kept=$icon_dir/$name
    size=${name//[^0-9]/}
    if [[ ! -f $kept ]]; then
        fail "$name is not kept in $icon_dir"
        continue
    fi
    file "$kept" | grep -q "PNG image data, $size x $size," || fail "$name: $(file -b "$kept")"
    # Pixels, not bytes: another version of the renderer may pack the same picture otherwise.
    differing=$(compare -metric AE -fuzz 2% "$kept" "$rendered" null: 2>&1) || true
    [[ $differing == 0 ]] || fail "$name differs from a fresh render in $differing pixels"
done
exit $status
