#!/usr/bin/env bash
# Runs inside Xvfb; see run.sh.
# usage: inside.sh TARNEX WORK_DIR OUT_DIR SCALE EXPECTED_SIZE
set -euo pipefail
exe=$1 work=$2 out=$3 scale=$4 expected=$5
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

# An error box at start-up would be a second window under the program file's name.
if xwininfo -root -tree | grep -q '"tarnex": ("tarnex"'; then
    echo "FAIL: an error box is open"; exit 1
fi

xdotool windowfocus --sync "$id" 2>/dev/null || true
sleep 0.5
for page in 0 1 2 3 4; do
    if [ "$page" -gt 0 ]; then
        xdotool key --window "$id" ctrl+Tab
        sleep 0.6
    fi
    import -window "$id" "$out/page$page.png"
done
# The details window beside the main window, for one thread of each family (one page after the
# other from where the loop above ended): a size of
# the list and its first pitch, picked with mouse and keys, then Ctrl+D.
if [ "$scale" = 1 ]; then
    for page in 0 1 2 3 4; do
        xdotool key --window "$id" ctrl+Tab
        sleep 0.5
        xdotool mousemove --window "$id" 50 122 click 1
        sleep 0.4
        xdotool key Down Return
        sleep 0.4
        if [ "$page" -le 2 ]; then
            xdotool mousemove --window "$id" 130 118 click 1
            sleep 0.4
        fi
        xdotool key --window "$id" ctrl+d
        sleep 0.6
        details=$(xdotool search --onlyvisible --name '^Szczegóły gwintu$' 2>/dev/null | head -n 1 || true)
        [ -n "$details" ] || { echo "FAIL: Ctrl+D opened no details window on page $page"; exit 1; }
        import -window root "$out/details$page.png"
        xdotool windowfocus --sync "$id" 2>/dev/null || true
        sleep 0.3
    done
fi
echo "screenshots at scale $scale in $out"
