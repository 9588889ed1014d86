#!/usr/bin/env bash
# Draws the program's icon, "n!" on a blue tile, into faktorial.png beside this script:
# 32 x 32 pixels in a palette of 16 colours. The PNG is kept in the repository; run this only
# to change the design. Needs ImageMagick and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# Drawn at 8 times the size and scaled down, which smooths the edges; the palette is chosen
# afterwards from the smoothed picture.
convert -size 256x256 xc:none \
    -fill '#1d4f91' -stroke '#0b2a55' -strokewidth 12 \
    -draw 'roundrectangle 8,8 247,247 44,44' \
    -stroke none -fill '#3a78c9' -draw 'roundrectangle 24,24 231,110 28,28' \
    -font "$font" -pointsize 200 \
    -fill white -annotate +22+204 'n' \
    -fill '#ffc21a' -annotate +150+204 '!' \
    -resize 32x32 \
    -channel A -threshold 50% +channel \
    +dither -colors 16 \
    -define png:bit-depth=4 -define png:exclude-chunks=date,time -strip \
    PNG8:faktorial.png
