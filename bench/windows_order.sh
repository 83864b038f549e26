#!/usr/bin/env bash
# Writes app/windows.order: the functions of the windows module that run while the program
# starts and draws its main window, which the build places together at the front of the module's
# code (CMakeLists.txt, tarnex_order_script). Run it after a change that moves much of the start's
# work to other functions; a stale list costs memory at start-up, never a wrong result.
# It runs the program of BUILD_DIR (a RelWithDebInfo build, as the package and scripts/run build)
# under callgrind in an Xvfb of its own and lists the module's functions that ran. Needs valgrind
# and xvfb-run.
# usage: bench/windows_order.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}   # callgrind is slow: enough for the window to be mapped and drawn
module="$build/libtarnexgui.so"

if [ -z "${TARNEX_INSIDE_XVFB:-}" ]; then
    for file in "$build/tarnex" "$module"; do
        [ -e "$file" ] || { echo "no $file: build first" >&2; exit 1; }
    done
    for tool in xvfb-run valgrind callgrind_control; do
        command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
    done
    export TARNEX_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$build" "$seconds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/
cd "$work"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"

valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/profile" "$build/tarnex" \
    >/dev/null 2>&1 &
program=$!
sleep "$seconds"
callgrind_control -d "$program" >/dev/null
kill "$program"
wait "$program" 2>/dev/null || true

# A profile names each object and function once with its number, later by the number alone.
# The module's functions are those it defines that ran in it: valgrind lists the functions of
# the front section under no object ("???") once they lie there, and the rest under the module;
# a function of the same name that ran in the program (its command line) is not the module's. A
# constructor or destructor that ran as its complete-object alias lies in the section of the
# base-object one (C1 in C2's, D1 in D2's). The static initialisers lie together already, and
# code without a symbol cannot be named.
"${NM:-nm}" --defined-only "$module" | awk '$2 ~ /^[tTwW]$/ {print $3}' >"$work/defined"
{
    echo "# The windows module's functions that run at start-up, placed together by the build."
    echo "# Written by bench/windows_order.sh; see there when to write it again."
    awk -v module="$(basename "$module")" '
        FNR == NR { defined[$1] = 1; next }
        function named(table, line,   id, rest) {
            id = line; sub(/^\(/, "", id); sub(/\).*/, "", id)
            rest = line; sub(/^\([0-9]+\) ?/, "", rest)
            if (rest != "") table[id] = rest
            return table[id]
        }
        /^ob=/  { object = named(objects, substr($0, 4)); next }
        /^cob=/ { named(objects, substr($0, 5)); next }
        /^cfn=/ { named(functions, substr($0, 5)); next }
        /^fn=/  {
            name = named(functions, substr($0, 4))
            if (object == "???" || index(object, module)) ran[name] = 1
            next
        }
        END {
            for (name in ran) {
                if (!(name in defined) || name ~ /^_GLOBAL__sub_I_/ || name ~ /__static_initialization_and_destruction/)
                    continue
                print name
                alias = name
                if (sub(/C1E/, "C2E", alias) || sub(/D1E/, "D2E", alias)) print alias
            }
        }' "$work/defined" "$work"/profile* | LC_ALL=C sort -u
} >"$root/app/windows.order"
echo "$(grep -vc '^#' "$root/app/windows.order") functions in $root/app/windows.order"
