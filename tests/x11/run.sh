#!/usr/bin/env bash
# Runs the X11 window test on a virtual display, under a window manager when one is installed
# (openbox: frames, title bars and stacking as on a desktop).
set -euo pipefail
exe=$1
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    if command -v openbox >/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
    fi
    QT_QPA_PLATFORM=xcb "$0"
' "$exe"
