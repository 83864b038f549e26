#!/usr/bin/env bash
# Runs on the session's display; see run.sh. Each screenshot is checked, not only kept. Nothing
# waits for a set time: after each input the script waits for what the input must bring about
# (a window that opens or closes, a screenshot that changes and then holds still), and fails
# saying what it waited for once $patience seconds have passed.
# usage: inside.sh TARNEX WORK_DIR OUT_DIR SCALE EXPECTED_SIZE EXPECTED_FOLDER [placement]
# With "placement", only the details window is opened once, beside the main window, and kept
# as a screenshot of the whole screen.
set -euo pipefail
exe=$1 work=$2 out=$3 scale=$4 expected=$5 folder=$6 mode=${7:-pages}
patience=20
export QT_QPA_PLATFORM=xcb
scratch=$(mktemp -d)
(cd "$work" && exec env LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 QT_SCALE_FACTOR="$scale" "$exe") &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Runs CHECK until it holds; fails with MESSAGE once $patience seconds have passed.
wait_for() { # MESSAGE CHECK...
    local message=$1 end=$((SECONDS + patience))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || { echo "FAIL: $message (waited $patience s)"; exit 1; }
        sleep 0.05
    done
}
# Screenshots WINDOW into FILE until two shots in a row are the same picture and CHECK FILE, if
# given, holds: the window has done what the last input asked and painted it. CHECK says on
# stdout what is wrong and fails; it is asked quietly while waiting, aloud at the end. The shots
# are compared as they come from the screen, and only the one kept is written as PNG.
settle() { # WINDOW FILE WHAT [CHECK ARGS...]
    local window=$1 file=$2 what=$3 end=$((SECONDS + patience)) shot=$scratch/shot.ppm held=$scratch/held.ppm
    shift 3
    rm -f "$held"
    while :; do
        import -window "$window" "ppm:$shot" 2>/dev/null || {
            echo "FAIL: waiting for $what, its window went$(kill -0 "$pid" 2>/dev/null || echo ' (the program ended)')"
            exit 1
        }
        if [ -e "$held" ] && cmp -s "$shot" "$held" && { [ $# -eq 0 ] || "$@" "$shot" >/dev/null; }; then
            convert "$shot" "$file"
            return 0
        fi
        if [ "$SECONDS" -ge "$end" ]; then
            convert "$shot" "$file"
            echo "FAIL: waited $patience s for $what"
            [ $# -eq 0 ] || "$@" "$file" || exit 1
            echo "FAIL: $what kept changing"
            exit 1
        fi
        mv "$shot" "$held"
    done
}

id=""
main_window() {
    id=$(xdotool search --onlyvisible --name '^Tarnex$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ]
}
wait_for "no window captioned Tarnex" main_window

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
# in which two screenshots differ there (or in the whole picture).
region() { echo "$(($3 * scale))x$(($4 * scale))+$(($1 * scale))+$(($2 * scale))"; }
differing() { compare -metric AE -extract "$(region "${@:3}")" "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true; }
# FILE differs from OTHER in its size or in more pixels than a text cursor's blink changes.
changed_from() { # OTHER FILE
    local changed
    [ "$(identify -format '%wx%h' "$1")" = "$(identify -format '%wx%h' "$2")" ] || return 0
    changed=$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true)
    [ "${changed%.*}" -gt $((40 * scale * scale)) ] 2>/dev/null ||
        { echo "FAIL: the window still looks as before ($changed pixels changed)"; return 1; }
}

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
details=""
details_window() {
    # The title's Polish letters stay out of the pattern: xdotool matches bytes where no
    # UTF-8 locale is installed.
    details=$(xdotool search --onlyvisible --name '^Szczeg.* gwintu$' 2>/dev/null | head -n 1 || true)
    [ -n "$details" ]
}
# The program's windows on the screen (a list that drops down is one of them).
windows_shown() { # COUNT
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -eq "$1" ]
}
# In the main window, showing BEFORE.png: a size of the page's list and, on the pages with a
# pitch list, its first pitch, picked with the mouse and keys; each waited for until the main
# window shows it, which it keeps in NAME.png. Then Ctrl+D, and the details window open.
pick_thread() { # BEFORE NAME HAS_PITCHES [WHERE]
    local count
    count=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
    xdotool mousemove --window "$id" $((50 * scale)) $((142 * scale)) click 1
    wait_for "a click on the size box opened no list" windows_shown $((count + 1))
    xdotool key Down Return
    # The list lets the pointer go only when it closes: the click on the pitch waits for that.
    wait_for "Return left the list of sizes open" windows_shown "$count"
    settle "$id" "$scratch/$2.png" "the size chosen in the main window" changed_from "$1"
    if [ "$3" = yes ]; then
        xdotool mousemove --window "$id" $((130 * scale)) $((138 * scale)) click 1
        settle "$id" "$scratch/$2-pitch.png" "the pitch chosen in the main window" changed_from "$scratch/$2.png"
    fi
    xdotool key --window "$id" ctrl+d
    wait_for "Ctrl+D opened no details window${4:+ $4}" details_window
}

timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || true
if [ "$mode" = placement ]; then
    # M14x2 picked with the mouse and keys (as below), then Ctrl+D.
    settle "$id" "$scratch/start.png" "the main window drawn"
    pick_thread "$scratch/start.png" placement yes
    settle "$details" "$scratch/placement-details.png" "the details window drawn"
    read -r _ _ sw sh <<<"$(geometry "$(xwininfo -root | awk '/Window id:/ {print $4}')")"
    check_placement "$details" "at ${sw}x$sh"
    import -window root "$out/placement-${sw}x$sh.png"
    echo "placement at ${sw}x$sh in $out"
    exit 0
fi
# The desk sessions: the main window moved to the screen's middle or left edge (level with the
# middle), a thread picked and the details window opened, then the find window; neither may
# cover the main window's title bar or its result rows, and each lies on the screen.
# A window's frame, X Y WIDTH HEIGHT: its client area widened by what the window manager drew
# round it (_NET_FRAME_EXTENTS: left, right, top, bottom).
frame_of() {
    local x y w h l r t b
    read -r x y w h <<<"$(geometry "$1")"
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')"
    echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
overlaps() { # X Y W H X Y W H
    [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]
}
check_desk() { # WINDOW WHAT
    local mx my mw mh fx fy fw fh wx wy ww wh sw sh
    read -r mx my mw mh <<<"$(geometry "$id")"
    read -r fx fy fw fh <<<"$(frame_of "$id")"
    read -r wx wy ww wh <<<"$(frame_of "$1")"
    read -r _ _ sw sh <<<"$(geometry "$(xwininfo -root | awk '/Window id:/ {print $4}')")"
    [ $((my - fy)) -gt 0 ] || { echo "FAIL: the main window has no title bar: no window manager?"; exit 1; }
    if overlaps "$wx" "$wy" "$ww" "$wh" "$fx" "$fy" "$fw" $((my - fy)); then
        echo "FAIL: $2 ($ww x $wh at $wx,$wy) covers the main window's title bar ($fw x $((my - fy)) at $fx,$fy)"
        exit 1
    fi
    if overlaps "$wx" "$wy" "$ww" "$wh" $((mx + 8 * scale)) $((my + 216 * scale)) $((249 * scale)) $((145 * scale)); then
        echo "FAIL: $2 ($ww x $wh at $wx,$wy) covers the main window's result rows"
        exit 1
    fi
    if [ "$wx" -lt 0 ] || [ "$wy" -lt 0 ] || [ $((wx + ww)) -gt "$sw" ] || [ $((wy + wh)) -gt "$sh" ]; then
        echo "FAIL: $2 ($ww x $wh at $wx,$wy) is not wholly on the $sw x $sh screen"
        exit 1
    fi
}
# The window manager has framed WINDOW.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }
if [[ $mode == desk-* ]]; then
    wait_for "the window manager framed no main window" framed "$id"
    read -r _ _ sw sh <<<"$(geometry "$(xwininfo -root | awk '/Window id:/ {print $4}')")"
    read -r fx fy fw fh <<<"$(frame_of "$id")"
    tx=0 ty=$(((sh - fh) / 2))
    [ "$mode" = desk-left ] || tx=$(((sw - fw) / 2))
    xdotool windowmove "$id" "$tx" "$ty"
    # The window manager may put the frame or the client there: within the frame's width.
    moved() {
        read -r fx fy _ _ <<<"$(frame_of "$id")"
        [ $((fx - tx)) -le 8 ] && [ $((tx - fx)) -le 8 ] && [ $((fy - ty)) -le 32 ] && [ $((ty - fy)) -le 32 ]
    }
    wait_for "the main window did not move to $tx,$ty (its frame is at $(frame_of "$id"))" moved
    timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || true
    settle "$id" "$scratch/start.png" "the main window drawn"
    pick_thread "$scratch/start.png" desk yes
    wait_for "the window manager framed no details window" framed "$details"
    settle "$details" "$scratch/desk-details.png" "the details window drawn"
    check_desk "$details" "the details window"
    timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --window "$id" ctrl+f
    find=""
    find_shown() { find=$(xdotool search --onlyvisible --name '^Znajd.* gwint$' 2>/dev/null | head -n 1 || true); [ -n "$find" ]; }
    wait_for "Ctrl+F opened no find window" find_shown
    wait_for "the window manager framed no find window" framed "$find"
    settle "$find" "$scratch/desk-find.png" "the find window drawn"
    check_desk "$find" "the find window"
    check_desk "$details" "the details window beside the find window"
    # Nor does the find window cover the details window's title bar.
    read -r dx dy _ _ <<<"$(geometry "$details")"
    read -r tx ty tw _ <<<"$(frame_of "$details")"
    read -r wx wy ww wh <<<"$(frame_of "$find")"
    if overlaps "$wx" "$wy" "$ww" "$wh" "$tx" "$ty" "$tw" $((dy - ty)); then
        echo "FAIL: the find window ($ww x $wh at $wx,$wy) covers the details window's title bar"
        exit 1
    fi
    import -window root "$out/desk-${sw}x$sh-${mode#desk-}.png"
    echo "desk at ${sw}x$sh, main window ${mode#desk-}, in $out"
    exit 0
fi
# Each shot is the whole client area, with the page's drawing in the picture area and no error
# box beside it; each Ctrl+Tab shows another page: its tabs, its controls and its drawing change.
page_shown() { # PAGE SHOT
    local page=$1 shot=$2 shown colours changed previous
    shown=$(identify -format '%wx%h' "$shot")
    [ "$shown" = "$expected" ] || { echo "FAIL: page $page screenshot is $shown, not $expected"; return 1; }
    colours=$(convert "$shot" -crop "$(region 264 24 350 233)" +repage -format '%k' info:)
    [ "$colours" -gt 16 ] || { echo "FAIL: page $page shows no drawing ($colours colours)"; return 1; }
    if xwininfo -root -tree | grep -q '"tarnex": ("tarnex"'; then
        echo "FAIL: an error box is open on page $page"; return 1
    fi
    if [ "$page" -gt 0 ]; then
        previous=$out/page$((page - 1)).png
        for area in "tabs 8 40 249 62" "page 8 102 249 127" "picture 264 24 350 233"; do
            set -- $area
            changed=$(differing "$previous" "$shot" "$2" "$3" "$4" "$5")
            [ "${changed%.*}" -gt 50 ] 2>/dev/null ||
                { echo "FAIL: Ctrl+Tab to page $page left the $1 as on page $((page - 1)) ($changed pixels changed)"; return 1; }
        done
    fi
}
pages=${TARNEX_PAGES:?the number of pages the build lists}
last=$((pages - 1))
for page in $(seq 0 "$last"); do
    [ "$page" -eq 0 ] || xdotool key --window "$id" ctrl+Tab
    settle "$id" "$out/page$page.png" "page $page" page_shown "$page"
done
# The pages of the families' table look exactly as the pages that the layout drew before the
# table made them: each shot with a reference is that picture, pixel for pixel.
for reference in "$(dirname "$0")/reference/scale$scale"/page*.png; do
    [ -e "$reference" ] || continue
    name=$(basename "$reference")
    differ=$(compare -metric AE "$reference" "$out/$name" null: 2>&1 | cut -d' ' -f1 || true)
    [ "$differ" = 0 ] || { echo "FAIL: $name at scale $scale is not tests/smoke/reference's ($differ pixels differ)"; exit 1; }
done
# The details window beside the main window, for one thread of each family (one page after the
# other from where the loop above ended): a size of
# the list and its first pitch, picked with mouse and keys, then Ctrl+D.
# The tabs are clicked, not switched by keys: Qt gives the keys to the window that has the input
# focus, and the details window takes it back from the main window here. Pages 0 to 2 make the
# first tab row, 3 and 4 the second, 5 and 6 the third; the active page's row lies next to the
# page (lowest), the rows after it above, in their order from the top.
tab_point() { # PAGE ACTIVE -> x y in the window
    local x=(51 138 220 64 188 84 208) row_of=(0 0 0 1 1 2 2) rows=3
    [ -n "${x[$1]:-}" ] || { echo "FAIL: no tab point for page $1: add its tab to tab_point" >&2; return 1; }
    local shown=$(((row_of[$1] - row_of[$2] - 1 + 2 * rows) % rows))
    echo "${x[$1]} $((50 + 20 * shown))"
}
# The sheet shows a table and, but for the tubes, the coloured tolerance zones, and not the
# previous family's thread.
sheet_shown() { # PAGE SHOT
    local colours
    colours=$(convert "$2" -format '%k' info:)
    [ "$colours" -gt 16 ] || { echo "FAIL: the sheet of page $1 shows nearly nothing ($colours colours)"; return 1; }
    [ "$1" -eq 0 ] || changed_from "$out/sheet$(($1 - 1)).png" "$2"
}
# Each details window is kept whole (the sheet) and with the screen around it (its place).
active=$last
cp "$out/page$last.png" "$scratch/shown.png"
for page in $(seq 0 "$last"); do
    read -r tx ty <<<"$(tab_point "$page" "$active")"
    [ -n "$tx" ] || exit 1
    xdotool mousemove --window "$id" $((tx * scale)) $((ty * scale)) click 1
    active=$page
    settle "$id" "$scratch/tab$page.png" "page $page shown by its tab" changed_from "$scratch/shown.png"
    pitches=no
    [ "$page" -gt 2 ] || pitches=yes
    pick_thread "$scratch/tab$page.png" "thread$page" "$pitches" "on page $page"
    settle "$details" "$out/sheet$page.png" "the details window of page $page" sheet_shown "$page"
    check_placement "$details" "page $page at scale $scale"
    import -window root "$out/details$page.png"
    import -window "$id" "$scratch/shown.png"
    timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || true
done
# The find window: Ctrl+F in the main window, a designation typed and Enter (the main window
# shows the trapezoidal nut), then a measurement typed by Tab and keys and Enter (the list of
# candidates). Neither window may cover the main window's title bar.
find=""
find_window() {
    find=$(xdotool search --onlyvisible --name '^Znajd.* gwint$' 2>/dev/null | head -n 1 || true)
    [ -n "$find" ]
}
no_find_window() { ! find_window; }
designation_shown() { # SHOT
    local changed
    changed=$(differing "$out/before_find.png" "$1" 8 40 249 189)
    [ "${changed%.*}" -gt 50 ] 2>/dev/null || { echo "FAIL: the designation found did not show in the main window"; return 1; }
}
if [ "$scale" = 1 ]; then
    settle "$id" "$out/before_find.png" "the main window with the focus"
    xdotool key --window "$id" ctrl+f
    wait_for "Ctrl+F opened no find window" find_window
    settle "$find" "$scratch/find.png" "the find window drawn"
    main_top=$(xwininfo -id "$id" | awk '/Absolute upper-left Y:/ {print $4}')
    find_top=$(xwininfo -id "$find" | awk '/Absolute upper-left Y:/ {print $4}')
    [ "$find_top" -ge "$main_top" ] || { echo "FAIL: the find window covers the main window's title bar"; exit 1; }
    # The keys go to the window with the input focus: wait until the find window has it. A busy
    # display may repeat the F of Ctrl+F into the new field: the field is emptied first.
    timeout 5 xdotool windowfocus --sync "$find" 2>/dev/null || true
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 'Tr 40x7-7H'
    xdotool key Return
    settle "$id" "$out/after_find.png" "the designation found in the main window" designation_shown
    import -window root "$out/find_designation.png"
    settle "$find" "$scratch/find-found.png" "the find window after the designation"
    # A busy display may still be handing the focus back after the main window changed.
    timeout 5 xdotool windowfocus --sync "$find" 2>/dev/null || true
    xdotool key Tab Tab
    xdotool type --delay 20 '9,48'
    xdotool key Tab
    xdotool type --delay 20 '1,25'
    settle "$find" "$scratch/find-typed.png" "the measurement typed" changed_from "$scratch/find-found.png"
    xdotool key Return
    settle "$find" "$out/find_window.png" "the candidates listed" changed_from "$scratch/find-typed.png"
    import -window root "$out/find_measured.png"
    colours=$(convert "$out/find_window.png" -format '%k' info:)
    [ "$colours" -gt 2 ] || { echo "FAIL: the find window shows nothing"; exit 1; }
    xdotool key Escape
    wait_for "Escape left the find window open" no_find_window
fi
echo "screenshots at scale $scale in $out"
