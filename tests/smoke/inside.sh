#!/usr/bin/env bash
# Runs inside Xvfb; see run.sh. Each screenshot is checked, not only kept.
# usage: inside.sh TARNEX WORK_DIR OUT_DIR SCALE EXPECTED_SIZE EXPECTED_FOLDER [placement]
# With "placement", only the details window is opened once, beside the main window, and kept
# as a screenshot of the whole screen.
set -euo pipefail
exe=$1 work=$2 out=$3 scale=$4 expected=$5 folder=$6 mode=${7:-pages}
export QT_QPA_PLATFORM=xcb
(cd "$work" && exec env LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 QT_SCALE_FACTOR="$scale" "$exe") &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

id=""
for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Tarnex$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] || { echo "FAIL: no window captioned Tarnex"; exit 1; }

size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "$expected" ] || { echo "FAIL: client area $size at scale $scale, not $expected"; exit 1; }

# The folder it reads its files from.
cwd=$(readlink "/proc/$pid/cwd")
[ "$cwd" = "$folder" ] || { echo "FAIL: started in $work, works in '$cwd', not '$folder'"; exit 1; }

# An error box at start-up would be a second window under the program file's name.
if xwininfo -root -tree | grep -q '"tarnex": ("tarnex"'; then
    echo "FAIL: an error box is open"; exit 1
fi

# Pixels of a screenshot's region given in window units (scaled here), and the count of pixels
# in which two screenshots differ there.
region() { echo "$(($3 * scale))x$(($4 * scale))+$(($1 * scale))+$(($2 * scale))"; }
differing() { compare -metric AE -extract "$(region "${@:3}")" "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true; }

# A window's place and size on the screen: X Y WIDTH HEIGHT.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# The details window lies on the screen and leaves the main window wholly uncovered.
check_placement() { # DETAILS_ID WHAT
    local mx my mw mh dx dy dw dh sw sh
    read -r mx my mw mh <<<"$(geometry "$id")"
    read -r dx dy dw dh <<<"$(geometry "$1")"
    read -r _ _ sw sh <<<"$(geometry "$(xwininfo -root | awk '/Window id:/ {print $4}')")"
    if [ $((dx)) -lt $((mx + mw)) ] && [ $((mx)) -lt $((dx + dw)) ] &&
        [ $((dy)) -lt $((my + mh)) ] && [ $((my)) -lt $((dy + dh)) ]; then
        echo "FAIL: $2: the details window ($dw x $dh at $dx,$dy) covers the main window ($mw x $mh at $mx,$my)"
        exit 1
    fi
    if [ "$dx" -lt 0 ] || [ "$dy" -lt 0 ] || [ $((dx + dw)) -gt "$sw" ] || [ $((dy + dh)) -gt "$sh" ]; then
        echo "FAIL: $2: the details window ($dw x $dh at $dx,$dy) is not wholly on the $sw x $sh screen"
        exit 1
    fi
}
find_details() {
    # The title's Polish letters stay out of the pattern: xdotool matches bytes where no
    # UTF-8 locale is installed.
    xdotool search --onlyvisible --name '^Szczeg.* gwintu$' 2>/dev/null | head -n 1 || true
}

xdotool windowfocus --sync "$id" 2>/dev/null || true
sleep 0.5
if [ "$mode" = placement ]; then
    # M14x2 picked with the mouse and keys (as below), then Ctrl+D.
    xdotool mousemove --window "$id" $((50 * scale)) $((122 * scale)) click 1
    sleep 0.4
    xdotool key Down Return
    sleep 0.4
    xdotool mousemove --window "$id" $((130 * scale)) $((118 * scale)) click 1
    sleep 0.4
    xdotool key --window "$id" ctrl+d
    sleep 0.8
    details=$(find_details)
    [ -n "$details" ] || { echo "FAIL: Ctrl+D opened no details window"; exit 1; }
    read -r _ _ sw sh <<<"$(geometry "$(xwininfo -root | awk '/Window id:/ {print $4}')")"
    check_placement "$details" "at ${sw}x$sh"
    import -window root "$out/placement-${sw}x$sh.png"
    echo "placement at ${sw}x$sh in $out"
    exit 0
fi
for page in 0 1 2 3 4; do
    shot=$out/page$page.png
    if [ "$page" -gt 0 ]; then
        xdotool key --window "$id" ctrl+Tab
        sleep 0.6
    fi
    import -window "$id" "$shot"
    # Each shot is the whole client area, with the page's drawing in the picture area and no
    # error box beside it; each Ctrl+Tab shows another page: its tabs, its controls and its
    # drawing change.
    shown=$(identify -format '%wx%h' "$shot")
    [ "$shown" = "$expected" ] || { echo "FAIL: page $page screenshot is $shown, not $expected"; exit 1; }
    colours=$(convert "$shot" -crop "$(region 264 24 350 233)" +repage -format '%k' info:)
    [ "$colours" -gt 16 ] || { echo "FAIL: page $page shows no drawing ($colours colours)"; exit 1; }
    if xwininfo -root -tree | grep -q '"tarnex": ("tarnex"'; then
        echo "FAIL: an error box is open on page $page"; exit 1
    fi
    if [ "$page" -gt 0 ]; then
        previous=$out/page$((page - 1)).png
        for area in "tabs 8 40 249 42" "page 8 82 249 127" "picture 264 24 350 233"; do
            set -- $area
            changed=$(differing "$previous" "$shot" "$2" "$3" "$4" "$5")
            [ "${changed%.*}" -gt 50 ] 2>/dev/null ||
                { echo "FAIL: Ctrl+Tab to page $page left the $1 as on page $((page - 1)) ($changed pixels changed)"; exit 1; }
        done
    fi
done
# The details window beside the main window, for one thread of each family (one page after the
# other from where the loop above ended): a size of
# the list and its first pitch, picked with mouse and keys, then Ctrl+D.
# The tabs are clicked, not switched by keys: Qt gives the keys to the window that has the input
# focus, and the details window takes it back from the main window here. Pages 0 to 2 make one
# tab row, 3 and 4 the other; the active page's row lies next to the page (lower), the other
# above it.
tab_point() { # PAGE ACTIVE -> x y in the window
    local x=(51 138 220 64 188) row_of=(0 0 0 1 1)
    local y=70
    [ "${row_of[$1]}" = "${row_of[$2]}" ] || y=50
    echo "${x[$1]} $y"
}
# Each details window is kept whole (the sheet) and with the screen around it (its place).
active=4
for page in 0 1 2 3 4; do
    read -r tx ty <<<"$(tab_point "$page" "$active")"
    xdotool mousemove --window "$id" $((tx * scale)) $((ty * scale)) click 1
    active=$page
    sleep 0.5
    xdotool mousemove --window "$id" $((50 * scale)) $((122 * scale)) click 1
    sleep 0.4
    xdotool key Down Return
    sleep 0.4
    if [ "$page" -le 2 ]; then
        xdotool mousemove --window "$id" $((130 * scale)) $((118 * scale)) click 1
        sleep 0.4
    fi
    xdotool key --window "$id" ctrl+d
    sleep 0.6
    details=$(find_details)
    [ -n "$details" ] || { echo "FAIL: Ctrl+D opened no details window on page $page"; exit 1; }
    check_placement "$details" "page $page at scale $scale"
    import -window root "$out/details$page.png"
    import -window "$details" "$out/sheet$page.png"
    # The sheet shows a table and, but for the tubes, the coloured tolerance zones.
    colours=$(convert "$out/sheet$page.png" -format '%k' info:)
    [ "$colours" -gt 16 ] || { echo "FAIL: the sheet of page $page shows nearly nothing ($colours colours)"; exit 1; }
    xdotool windowfocus "$id" 2>/dev/null || true
    sleep 0.3
done
# The find window: Ctrl+F in the main window, a designation typed and Enter (the main window
# shows the trapezoidal nut), then a measurement typed by Tab and keys and Enter (the list of
# candidates). Neither window may cover the main window's title bar.
if [ "$scale" = 1 ]; then
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    sleep 0.3
    import -window "$id" "$out/before_find.png"
    xdotool key --window "$id" ctrl+f
    sleep 0.6
    find=$(xdotool search --onlyvisible --name '^Znajd.* gwint$' 2>/dev/null | head -n 1 || true)
    [ -n "$find" ] || { echo "FAIL: Ctrl+F opened no find window"; exit 1; }
    main_top=$(xwininfo -id "$id" | awk '/Absolute upper-left Y:/ {print $4}')
    find_top=$(xwininfo -id "$find" | awk '/Absolute upper-left Y:/ {print $4}')
    [ "$find_top" -ge "$main_top" ] || { echo "FAIL: the find window covers the main window's title bar"; exit 1; }
    # The keys go to the window with the input focus: wait until the find window has it. A busy
    # display may repeat the F of Ctrl+F into the new field: the field is emptied first.
    xdotool windowfocus --sync "$find" 2>/dev/null || true
    sleep 0.3
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 'Tr 40x7-7H'
    xdotool key Return
    sleep 0.6
    import -window root "$out/find_designation.png"
    import -window "$id" "$out/after_find.png"
    changed=$(differing "$out/before_find.png" "$out/after_find.png" 8 40 249 169)
    [ "${changed%.*}" -gt 50 ] 2>/dev/null || { echo "FAIL: the designation found did not show in the main window"; exit 1; }
    xdotool key Tab Tab
    xdotool type --delay 20 '9,48'
    xdotool key Tab
    xdotool type --delay 20 '1,25'
    xdotool key Return
    sleep 0.6
    import -window root "$out/find_measured.png"
    import -window "$find" "$out/find_window.png"
    colours=$(convert "$out/find_window.png" -format '%k' info:)
    [ "$colours" -gt 2 ] || { echo "FAIL: the find window shows nothing"; exit 1; }
    xdotool key Escape
    sleep 0.4
    [ -z "$(xdotool search --onlyvisible --name '^Znajd.* gwint$' 2>/dev/null | head -n 1 || true)" ] ||
        { echo "FAIL: Escape left the find window open"; exit 1; }
fi
echo "screenshots at scale $scale in $out"
