#!/usr/bin/env bash
# Start-up time and peak memory of Tarnex against a bare Qt window of the same size, both built
# in the same tree with the same flags, started the same way in the same Xvfb: the time from
# starting the program to its first mapped window, and its peak resident memory once it has
# drawn. Runs alternate between the programs; each figure is the median of RUNS runs after one
# warm-up run of each, and the result is the ratio Tarnex / bare window. For comparison only, the
# same bare window with one line of text: what every window that shows text pays for the font
# system, which the bare window never starts.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]     (BUILD_DIR configured with -DTARNEX_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-20}
settle_ms=300

if [ -z "${TARNEX_INSIDE_XVFB:-}" ]; then
    for file in "$build/tarnex" "$build/bench/bare_window" "$build/bench/startwatch"; do
        [ -x "$file" ] || { echo "no $file: build with -DTARNEX_BENCH=ON first (see bench/README.md)" >&2; exit 1; }
    done
    command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian package xvfb)" >&2; exit 1; }
    export TARNEX_INSIDE_XVFB=1
    # -noreset: the server would reset each time the last program closes, and a program
    # started during the reset finds no display (seen on a loaded machine).
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/
cd "$work"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

measure() { # PROGRAM [ARG] -> "ms KiB"
    "$build/bench/startwatch" "$settle_ms" "$@"
}

measure "$build/bench/bare_window" >/dev/null
measure "$build/bench/bare_window" text >/dev/null
measure "$build/tarnex" >/dev/null
: >"$work/bare.txt"
: >"$work/text.txt"
: >"$work/tarnex.txt"
for i in $(seq "$runs"); do
    # Each program in turn first, so that none always follows the same one.
    case $((i % 3)) in
    0) order="bare text tarnex" ;;
    1) order="text tarnex bare" ;;
    *) order="tarnex bare text" ;;
    esac
    for which in $order; do
        case $which in
        bare) measure "$build/bench/bare_window" >>"$work/bare.txt" ;;
        text) measure "$build/bench/bare_window" text >>"$work/text.txt" ;;
        tarnex) measure "$build/tarnex" >>"$work/tarnex.txt" ;;
        esac
    done
done

median() { # FILE COLUMN
    awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'
}
awk -v runs="$runs" \
    -v bm="$(median "$work/bare.txt" 1)" -v bk="$(median "$work/bare.txt" 2)" \
    -v xm="$(median "$work/text.txt" 1)" -v xk="$(median "$work/text.txt" 2)" \
    -v tm="$(median "$work/tarnex.txt" 1)" -v tk="$(median "$work/tarnex.txt" 2)" 'BEGIN {
    printf "median of %d runs      bare window     Tarnex   ratio  target | bare+text  Tarnex/that\n", runs
    printf "start-up to mapped  %8.1f ms  %8.1f ms   %5.2f  <= 1.30 | %6.1f ms   %5.2f\n", bm, tm, tm / bm, xm, tm / xm
    printf "peak resident       %8.1f MiB %8.1f MiB  %5.2f  <= 1.20 | %6.1f MiB  %5.2f\n", bk / 1024, tk / 1024, tk / bk, xk / 1024, tk / xk
}'
