#!/usr/bin/env bash
# `tarnex --pdf` against a minimal Qt program writing a comparable A4 page with QPdfWriter
# (bare_pdf), both built in the same tree with the same flags: wall time from start to end and
# peak resident memory, alternating between the two, median of RUNS runs after one warm-up run
# of each, and the ratios Tarnex / bare_pdf. No display is needed.
# usage: bench/pdf.sh [BUILD_DIR] [RUNS] [DESIGNATION]   (BUILD_DIR configured with -DTARNEX_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-20}
designation=${3:-M12×1,25-6H/6g}
for file in "$build/tarnex" "$build/bench/bare_pdf" "$build/bench/runwatch"; do
    [ -x "$file" ] || { echo "no $file: build with -DTARNEX_BENCH=ON first (see bench/README.md)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/data/* "$work"/
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

tarnex() { "$build/bench/runwatch" "$build/tarnex" --pdf "$work/tarnex.pdf" "$designation"; }
bare() { "$build/bench/runwatch" "$build/bench/bare_pdf" "$work/bare.pdf"; }

tarnex >/dev/null
bare >/dev/null
: >"$work/tarnex.txt"
: >"$work/bare.txt"
for i in $(seq "$runs"); do
    # Each first in turn.
    if ((i % 2)); then
        tarnex >>"$work/tarnex.txt"
        bare >>"$work/bare.txt"
    else
        bare >>"$work/bare.txt"
        tarnex >>"$work/tarnex.txt"
    fi
done

median() { # FILE COLUMN
    awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'
}
awk -v runs="$runs" -v pages="$(stat -c %s "$work/tarnex.pdf") $(stat -c %s "$work/bare.pdf")" \
    -v bm="$(median "$work/bare.txt" 1)" -v bk="$(median "$work/bare.txt" 2)" \
    -v tm="$(median "$work/tarnex.txt" 1)" -v tk="$(median "$work/tarnex.txt" 2)" 'BEGIN {
    printf "median of %d runs      bare_pdf       tarnex --pdf   ratio  target\n", runs
    printf "start to end        %8.1f ms   %8.1f ms     %5.2f  <= 1.15\n", bm, tm, tm / bm
    printf "peak resident       %8.1f MiB  %8.1f MiB    %5.2f  <= 1.15\n", bk / 1024, tk / 1024, tk / bk
    split(pages, p, " ")
    printf "file sizes: tarnex %d bytes, bare_pdf %d bytes\n", p[1], p[2]
}'
