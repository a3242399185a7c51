#!/bin/sh
# Renders the SVG sources in this folder to the PNG files under png/ that the
# programs load, then the review sheet contact_sheet.png.  Needs rsvg-convert
# (Debian package librsvg2-bin).  The PNGs are kept in the repository, so a
# build never runs this; run it after editing an SVG.
set -eu
cd "$(dirname "$0")"
out=png
mkdir -p "$out"

command -v rsvg-convert >/dev/null 2>&1 || {
    echo "render.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
    exit 1
}

# whole SVG -> one picture
whole() { # source.svg target.png
    rsvg-convert "$1" -o "$out/$2"
}

# one cell of a sheet -> one picture; shifting the page keeps pixels 1:1.
# An optional seventh argument lays the cell on that colour (opaque result).
cell() { # source.svg target.png x y width height [background]
    rsvg-convert ${7:+--background-color="$7"} --page-width="$5" --page-height="$6" \
        --left="-$3" --top="-$4" "$1" -o "$out/$2"
}

band='#1F4F66'       # title band of every window and of the skin frame
karbin_face='#E6F0FF' # the installer window's own colour (230, 240, 255)

# width and height from the PNG header, so a wrong size fails loudly
check() { # target.png width height
    set -- "$1" "$2" "$3" "$(od -An -tu1 -j16 -N8 "$out/$1" | tr -s ' ' | sed 's/^ //')"
    size=$(echo "$4" | awk '{ printf "%d %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [ "$size" = "$2 $3" ] || { echo "render.sh: $1 is $size, expected $2 $3" >&2; exit 1; }
}

states="normal hover pressed disabled"

# backgrounds
whole quillo_main_bg.svg     quillo_main_bg.png;     check quillo_main_bg.png 780 585
whole quillo_progress_bg.svg quillo_progress_bg.png; check quillo_progress_bg.png 504 120
whole quillo_settings_bg.svg quillo_settings_bg.png; check quillo_settings_bg.png 500 500
cell  quillo_settings_bg.svg quillo_settings_sheet_bg.png 9 39 481 450
check quillo_settings_sheet_bg.png 481 450
whole quillo_about_bg.svg    quillo_about_bg.png;    check quillo_about_bg.png 560 400
whole quillo_promo.svg       quillo_promo.png;       check quillo_promo.png 230 75

# logos: 128 at x 0, 32 at x 136, 24 at x 176, 16 at x 208
for app in quillo karbin; do
    cell ${app}_logo.svg ${app}_logo_128.png 0   0 128 128; check ${app}_logo_128.png 128 128
    cell ${app}_logo.svg ${app}_logo_32.png  136 0 32 32;   check ${app}_logo_32.png 32 32
    cell ${app}_logo.svg ${app}_logo_24.png  176 0 24 24;   check ${app}_logo_24.png 24 24
    cell ${app}_logo.svg ${app}_logo_16.png  208 0 16 16;   check ${app}_logo_16.png 16 16
done
# the skin's icon button, laid on the band so it needs no see-through painting
cell karbin_logo.svg skin_icon.png 208 0 16 16 "$band"; check skin_icon.png 16 16

# state families: one row of four cells each
row=0
for kind in help minimize maximize close; do
    col=0
    for s in $states; do
        cell caption_buttons.svg caption_${kind}_$s.png $((col * 25)) $((row * 24)) 25 24
        check caption_${kind}_$s.png 25 24
        # skin caption buttons: the same cells laid on the band (opaque)
        if [ $kind != help ]; then
            cell caption_buttons.svg skin_caption_${kind}_$s.png $((col * 25)) $((row * 24)) 25 24 "$band"
            check skin_caption_${kind}_$s.png 25 24
        fi
        col=$((col + 1))
    done
    row=$((row + 1))
done
col=0
for s in $states; do
    cell push_button.svg  button_$s.png        $((col * 100)) 0 100 26; check button_$s.png 100 26
    cell page_tab.svg     tab_$s.png           $((col * 130)) 0 130 30; check tab_$s.png 130 30
    cell start_button.svg karbin_start_$s.png  $((col * 130)) 0 130 30 "$karbin_face"
    check karbin_start_$s.png 130 30
    col=$((col + 1))
done

# skin frame: pieces cut from the 40 x 50 sample windows (keyed one at x 48)
frame() { # prefix x0
    cell skin_frame.svg ${1}top_left.png     $2              0  4 31
    cell skin_frame.svg ${1}top_right.png    $(($2 + 36))    0  4 31
    cell skin_frame.svg ${1}bottom_left.png  $2              40 4 10
    cell skin_frame.svg ${1}bottom_right.png $(($2 + 36))    40 4 10
    check ${1}top_left.png 4 31;    check ${1}top_right.png 4 31
    check ${1}bottom_left.png 4 10; check ${1}bottom_right.png 4 10
}
frame skin_frame_ 0
frame skin_frame_keyed_ 48
cell skin_frame.svg skin_frame_top.png    10 0  1 31; check skin_frame_top.png 1 31
cell skin_frame.svg skin_frame_bottom.png 10 40 1 10; check skin_frame_bottom.png 1 10
cell skin_frame.svg skin_frame_left.png   0  35 4 1;  check skin_frame_left.png 4 1
cell skin_frame.svg skin_frame_right.png  36 35 4 1;  check skin_frame_right.png 4 1

# desktop icons (hicolor theme): the hand-tuned small cells where the sheet
# has them, the 128 cell scaled for the other sizes, and the 128 cell as the
# scalable icon (the sheet with its page cut to that cell).
icons=icons/hicolor
for app in quillo karbin; do
    mkdir -p "$icons/scalable/apps"
    sed -e '0,/width="224"/s//width="128"/' -e '0,/viewBox="0 0 224 128"/s//viewBox="0 0 128 128"/' \
        ${app}_logo.svg > "$icons/scalable/apps/$app.svg"
    for size in 16 24 32 48 64 128 256; do
        mkdir -p "$icons/${size}x${size}/apps"
        case $size in
            16|24|32) cp "$out/${app}_logo_$size.png" "$icons/${size}x${size}/apps/$app.png" ;;
            *) rsvg-convert -w $size -h $size "$icons/scalable/apps/$app.svg" \
                   -o "$icons/${size}x${size}/apps/$app.png" ;;
        esac
    done
done

# review sheet (not used by the programs)
rsvg-convert contact_sheet.svg -o contact_sheet.png

echo "render.sh: $(ls "$out" | wc -l) pictures in $out/"
