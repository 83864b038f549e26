#!/usr/bin/env bash
# Starts the installed program through its launcher, as a desktop does (gio launch honours
# Path= and Exec=), under Xvfb from an unrelated folder, and checks that the window opens with
# no error box, running in the installed data folder.
# usage: launch.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
if [ -z "${TARNEX_INSIDE_XVFB:-}" ]; then
    for tool in xvfb-run gio xdotool xwininfo; do
        command -v "$tool" >/dev/null || { echo "launcher test needs $tool"; exit 1; }
    done
    export TARNEX_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

launcher="$prefix/share/applications/$id.desktop"
cd /
# No session bus here: gio launches without one.
env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb gio launch "$launcher"

id=""
for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Tarnex$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
done
[ -n "$id" ] || { echo "FAIL: the launcher opened no window captioned Tarnex"; exit 1; }
pid=$(xdotool getwindowpid "$id")
trap 'kill "$pid" 2>/dev/null || true' EXIT

cwd=$(readlink "/proc/$pid/cwd")
[ "$cwd" = "$prefix/share/tarnex" ] || { echo "FAIL: runs in '$cwd', not '$prefix/share/tarnex'"; exit 1; }
exe=$(readlink "/proc/$pid/exe")
[ "$exe" = "$prefix/bin/tarnex" ] || { echo "FAIL: runs '$exe', not the installed program"; exit 1; }
# A missing file would have raised its error box, a second window under the program's name.
sleep 0.5
if xwininfo -root -tree | grep -q '"tarnex": ("tarnex"'; then
    echo "FAIL: an error box is open"; exit 1
fi
echo "started from $launcher in $cwd"
