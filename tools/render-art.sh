#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG masters in resources/art into the pictures the program
# loads, the hicolor icons and the Windows icon. The results are committed,
# so this only needs running after a master changes; the build never calls it.
# Needs rsvg-convert (librsvg2-bin), ImageMagick, icotool (icoutils) and the
# DejaVu fonts, all in tools/debian-packages.txt.
set -euo pipefail
cd "$(dirname "$0")/../resources"

fail() {
    echo "render-art: $*" >&2
    exit 1
}

for tool in rsvg-convert convert icotool fc-match; do
    command -v "$tool" >/dev/null || fail "$tool is missing; run tools/install-deps.sh"
done
# librsvg quietly substitutes another font when the one named is missing, and
# the banners would change shape without anyone noticing.
[[ "$(fc-match -f '%{file}' 'DejaVu Serif:bold')" == *DejaVuSerif-Bold.ttf ]] ||
    fail "DejaVu Serif Bold is not installed (package fonts-dejavu-core)"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

render() { # master width height output [rsvg-convert options]
    rsvg-convert "${@:5}" --width "$2" --height "$3" --output "$4" "$1"
}

# The window paints its credit line over the title banner's bottom four rows.
check_banner() { # file scale
    local covered
    covered=$(convert "$1" -crop "$((510 * $2))x$((4 * $2))+0+$((32 * $2))" +repage \
        -alpha extract -format '%[max]' info:)
    [[ "$covered" == 0 ]] || fail "$1 has ink in the rows the credit line covers (art/title.svg below row 31)"
}

# Each picture the program loads, at its size in the window. It is rendered at
# one, two and three times that size (Qt's "@2x" naming) for high-DPI
# screens, each time also with art/dark.css for forms with a dark background.
pictures=(
    "Morvanetitle art/title.svg 510 36"
    "MorvanetitleSm art/title-small.svg 313 20"
    "Info32 art/info.svg 32 32"
    "Icon64 art/icon.svg 64 64"
)
for entry in "${pictures[@]}"; do
    read -r name master width height <<<"$entry"
    for scale in 1 2 3; do
        suffix=""
        ((scale == 1)) || suffix="@${scale}x"
        for shade in "" -dark; do
            options=()
            [[ -n "$shade" ]] && options=(--stylesheet art/dark.css)
            output="$name$shade$suffix.png"
            render "$master" $((width * scale)) $((height * scale)) "$output" "${options[@]}"
            [[ "$name" != Morvanetitle ]] || check_banner "$output" "$scale"
        done
    done
done

# The small sizes come from a master with thicker strokes; the large
# drawing's detail turns to mush below 32 pixels.
icon_sizes=(16 24 32 48 64 128 256)
for n in "${icon_sizes[@]}"; do
    master=art/icon.svg
    ((n <= 24)) && master=art/icon-small.svg
    mkdir -p "icons/${n}x${n}"
    render "$master" "$n" "$n" "icons/${n}x${n}/org.morvane.Morvane.png"
done

# Windows icon: 256-colour images with a 1-bit mask for old shells and
# low-colour remote sessions, then full colour with alpha. icotool stores
# every image as a bitmap (no -r), which every Windows version reads.
# Semi-transparent edge pixels cannot survive a 1-bit mask, so alpha is cut at
# half before the colours are reduced; no dithering keeps the gradient clean.
paletted=()
for n in 48 32 16; do
    convert "icons/${n}x${n}/org.morvane.Morvane.png" \
        -channel A -threshold 50% +channel +dither -colors 255 \
        -strip -define png:exclude-chunks=date,time "PNG8:$tmp/paletted-$n.png"
    paletted+=("$tmp/paletted-$n.png")
done
icotool --create --output=morvane.ico "${paletted[@]}" \
    icons/256x256/org.morvane.Morvane.png icons/48x48/org.morvane.Morvane.png \
    icons/32x32/org.morvane.Morvane.png icons/16x16/org.morvane.Morvane.png

echo "render-art: pictures, icons and morvane.ico rendered in $(pwd)"
