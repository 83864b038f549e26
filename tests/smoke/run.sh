#!/usr/bin/env bash
# The real program in a real X window: started under Xvfb from a copy of data/, its caption and
# client size checked, each of the five pages shown in turn (Ctrl+Tab, as a user would) and kept
# as a screenshot in OUT_DIR. A second run at a scale factor of 2, on a screen big enough for
# it, checks that the window doubles and keeps its screenshots in OUT_DIR/scale2. Each run opens
# the details window for a thread of each family, keeps the sheet and checks that it leaves the
# main window uncovered.
# usage: run.sh TARNEX DATA_DIR OUT_DIR
set -euo pipefail
exe=$1 data=$2 out=$3
for tool in xvfb-run xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "smoke test needs $tool"; exit 1; }
done
mkdir -p "$out" "$out/scale2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/* "$work"/
inside=$(dirname "$0")/inside.sh
xvfb-run -a -s "-screen 0 1024x768x24" bash "$inside" "$exe" "$work" "$out" 1 620x366
xvfb-run -a -s "-screen 0 2048x1536x24" bash "$inside" "$exe" "$work" "$out/scale2" 2 1240x732
# The details window opened beside the main window on a common laptop screen; the 1024x768
# run above checks the smaller one at every opening.
xvfb-run -a -s "-screen 0 1280x800x24" bash "$inside" "$exe" "$work" "$out" 1 620x366 placement
cp "$out/details0.png" "$out/placement-1024x768.png"
echo "3 passed, 0 failed"
