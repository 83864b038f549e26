#!/usr/bin/env bash
# The real program in a real X window: one session of tests/smoke/sessions, on a virtual display
# of its own. The program is started from a copy of data/ (or, installed under PREFIX, from a
# folder that holds a stray copy of one data file, where it must work in its installed data
# folder); inside.sh checks its caption, client size and folder, shows each of the pages in
# turn (Ctrl+Tab, as a user would), opens the details window for a thread of each family (it must
# leave the main window uncovered) and the find window, and keeps each as a checked screenshot in
# OUT_DIR (or the session's folder under it).
# usage: run.sh SESSION TARNEX DATA_DIR OUT_DIR PREFIX
set -euo pipefail
session=$1 exe=$2 data=$3 out=$4 prefix=$5
here=$(dirname "$0")
for tool in Xvfb xauth mcookie xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "smoke test needs $tool"; exit 1; }
done
row=$(awk -v name="$session" '$1 == name' "$here/sessions")
[ -n "$row" ] || { echo "no session '$session' in $here/sessions"; exit 1; }
read -r _ screen scale client program start subdir mode <<<"$row"

work=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/start"
case $start in
    data) cp "$data"/* "$work/start"/ ;;
    stray) cp "$data/calowe.dan" "$work/start"/ ;;
    *) echo "session $session: no start folder '$start'"; exit 1 ;;
esac
case $program in
    built) folder=$work/start ;;
    installed) exe=$prefix/bin/tarnex folder=$prefix/share/tarnex ;;
    *) echo "session $session: no program '$program'"; exit 1 ;;
esac
[ "$subdir" = . ] || out=$out/$subdir
mkdir -p "$out"

# The server takes the first free display number itself and writes it to fd 3 once it listens:
# sessions started side by side never race for a number (nor with xvfb-run, which counts from
# 99). It reads its cookie at start whatever the number; the clients' entry names the number.
export XAUTHORITY=$work/auth
cookie=$(mcookie)
: >"$XAUTHORITY"
xauth -q add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset -screen 0 "${screen}x24" 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
display=$(cat "$work/display")
[ -n "$display" ] || { echo "FAIL: Xvfb gave no display:"; cat "$work/xvfb.log"; exit 1; }
xauth -q add ":$display" . "$cookie"
export DISPLAY=:$display
# The session starts as a first run, and keeps what it chooses out of the user's own settings.
export XDG_CONFIG_HOME=$work/config

# The desk sessions run under a window manager: frames, title bars and placement as on a desktop.
if [[ $mode == desk-* ]]; then
    command -v openbox >/dev/null || { echo "the desk sessions need openbox"; exit 1; }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
    wm_ready=""
    for _ in $(seq 400); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && { wm_ready=1; break; }
        sleep 0.05
    done
    [ -n "$wm_ready" ] || { echo "FAIL: openbox did not start on the display:"; cat "$work/openbox.log"; exit 1; }
fi
bash "$here/inside.sh" "$exe" "$work/start" "$out" "$scale" "$client" "$folder" "$mode"
# A session of pages in the main folder keeps its first details window, beside the main
# window, as the placement on its screen too.
if [ "$mode" = pages ] && [ "$subdir" = . ]; then
    cp "$out/details0.png" "$out/placement-$screen.png"
fi
