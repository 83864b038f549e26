#!/usr/bin/env bash
# Start-up time and peak memory of Tarnex against a bare Qt window of the same size, both built
# in the same tree with the same flags, started the same way in the same Xvfb: the time from
# starting the program to its first mapped window, and its peak resident memory once it has
# drawn. Runs alternate between the two programs; each figure is the median of RUNS runs after
# one warm-up run of each, and the result is the ratio Tarnex / bare window.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]     (BUILD_DIR configured with -DTARNEX_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-20}
settle_ms=300

if [ -z "${TARNEX_INSIDE_XVFB:-}" ]; then
    for file in "$build/tarnex" "$build/bench/bare_window" "$build/bench/startwatch"; do
        [ -x "$file" ] || { echo "no $file: build with -DTARNEX_BENCH=ON first (see bench/README.md)" >&2; exit 1; }
    done
    command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian package xvfb)" >&2; exit 1; }
    export TARNEX_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/
cd "$work"
export QT_QPA_PLATFORM=xcb LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8

measure() { # PROGRAM -> "ms KiB"
    "$build/bench/startwatch" "$settle_ms" "$1"
}

measure "$build/bench/bare_window" >/dev/null
measure "$build/tarnex" >/dev/null
: >"$work/bare.txt"
: >"$work/tarnex.txt"
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 0 ]; then
        measure "$build/bench/bare_window" >>"$work/bare.txt"
        measure "$build/tarnex" >>"$work/tarnex.txt"
    else
        measure "$build/tarnex" >>"$work/tarnex.txt"
        measure "$build/bench/bare_window" >>"$work/bare.txt"
    fi
done

median() { # FILE COLUMN
    awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'
}
bare_ms=$(median "$work/bare.txt" 1)
bare_kb=$(median "$work/bare.txt" 2)
tarnex_ms=$(median "$work/tarnex.txt" 1)
tarnex_kb=$(median "$work/tarnex.txt" 2)
awk -v runs="$runs" -v bm="$bare_ms" -v bk="$bare_kb" -v tm="$tarnex_ms" -v tk="$tarnex_kb" 'BEGIN {
    printf "median of %d runs       bare window      Tarnex   ratio  target\n", runs
    printf "start-up to mapped   %10.1f ms %9.1f ms   %5.2f   <= 1.30\n", bm, tm, tm / bm
    printf "peak resident memory %10.1f MiB %8.1f MiB  %5.2f   <= 1.20\n", bk / 1024, tk / 1024, tk / bk
}'
