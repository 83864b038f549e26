#!/usr/bin/env bash
# The real program in a real X window: started under Xvfb from a copy of data/, its caption and
# client size checked, each of the five pages shown in turn (Ctrl+Tab, as a user would) and kept
# as a screenshot in OUT_DIR.
# usage: run.sh TARNEX DATA_DIR OUT_DIR
set -euo pipefail
exe=$1 data=$2 out=$3
for tool in xvfb-run xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "smoke test needs $tool"; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/* "$work"/
xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/inside.sh" "$exe" "$work" "$out"
