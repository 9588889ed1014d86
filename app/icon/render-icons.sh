#!/usr/bin/env bash
# Renders the scalable icon faktorial.svg into the PNG sizes that desktops ask for, as
# faktorial-<size>.png beside this script. The PNGs are kept in the repository so that the
# build needs no SVG renderer; run this after changing the SVG. Needs rsvg-convert (librsvg2-bin).
# Usage: render-icons.sh [OUTPUT-DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$out/faktorial-$size.png" \
        "$here/faktorial.svg"
done
