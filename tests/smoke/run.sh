#!/usr/bin/env bash
# The real program in a real X window: started under Xvfb from a copy of data/, its caption and
# client size checked, each of the five pages shown in turn (Ctrl+Tab, as a user would) and kept
# as a screenshot in OUT_DIR. A second run at a scale factor of 2, on a screen big enough for
# it, checks that the window doubles and keeps its screenshots in OUT_DIR/scale2. Then the same
# for the installed program under PREFIX, started in a folder that holds a stray copy of one data
# file: it works in its installed data folder and shows every drawing (OUT_DIR/installed). Each
# run opens the details window for a thread of each family, keeps the sheet and checks that it
# leaves the main window uncovered.
# usage: run.sh TARNEX DATA_DIR OUT_DIR PREFIX
set -euo pipefail
exe=$1 data=$2 out=$3 prefix=$4
for tool in xvfb-run xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "smoke test needs $tool"; exit 1; }
done
mkdir -p "$out" "$out/scale2" "$out/installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data" "$work/stray"
cp "$data"/* "$work/data"/
cp "$data/calowe.dan" "$work/stray"/
inside=$(dirname "$0")/inside.sh
# Each run starts as a first one, and keeps what it chooses out of the user's own settings.
export XDG_CONFIG_HOME
fresh() { XDG_CONFIG_HOME=$(mktemp -d -p "$work" config.XXXX); }
fresh
xvfb-run -a -s "-screen 0 1024x768x24" bash "$inside" "$exe" "$work/data" "$out" 1 620x366 "$work/data"
fresh
xvfb-run -a -s "-screen 0 2048x1536x24" bash "$inside" "$exe" "$work/data" "$out/scale2" 2 1240x732 "$work/data"
fresh
xvfb-run -a -s "-screen 0 1024x768x24" bash "$inside" "$prefix/bin/tarnex" "$work/stray" "$out/installed" 1 620x366 \
    "$prefix/share/tarnex"
# The details window opened beside the main window on a common laptop screen; the 1024x768
# runs above check the smaller one at every opening.
fresh
xvfb-run -a -s "-screen 0 1280x800x24" bash "$inside" "$exe" "$work/data" "$out" 1 620x366 "$work/data" placement
cp "$out/details0.png" "$out/placement-1024x768.png"
echo "4 passed, 0 failed"
