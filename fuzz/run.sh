#!/usr/bin/env bash
# Runs every fuzz target on a seed corpus made of data/ and fuzz/seeds/, in a scratch directory
# (the targets work on copies; data/ is never written).
#   fuzz/run.sh BUILD_DIR SECONDS [PROCESSES_PER_TARGET] [TARGET...]
# Fails when any target finds a crash, a sanitizer report or a broken property; prints the
# executions of each target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
processes=${3:-1}
shift $(( $# >= 3 ? 3 : $# ))
targets=("$@")
# The families' targets and their data files, as the build lists them.
declare -A seeds=()
families=()
while read -r family file; do
    families+=("$family")
    seeds[$family]=$file
done <"$build/fuzz/families.txt"
[ ${#targets[@]} -gt 0 ] || targets=(zamiana format picture oznaczenie "${families[@]}")

# Mutating whole 240 kB pictures is slow and adds nothing over the headers; the small seeds
# carry the pixel formats.
# The data files are cut to about twenty records: each record is decoded alike, and a
# hundred thousand records are the bad-input test's business.
declare -A maxlen=([picture]=8192 [zamiana]=256 [format]=64 [oznaczenie]=128 [metryczne]=1000 [trapezowe]=1000 [calowe]=1200
                   [rurowe_G]=600 [rurki_instalacyjne]=600)
# A family not named here is cut to 1000 bytes.
for f in "${families[@]}"; do maxlen[$f]=${maxlen[$f]:-1000}; done

work=${TARNEX_FUZZ_WORK:-$(mktemp -d /tmp/tarnex-fuzz.XXXXXX)}
# The targets write each input as a file; in memory that costs a third of what a disk does.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
mkdir -p "$work"
# Leaks are checked once at exit; checking after every input that allocated would cost most
# of the run, as Qt keeps caches. __tls_get_addr is not intercepted: LeakSanitizer misreads
# glibc's dynamic thread-local storage otherwise.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp
export QT_QPA_PLATFORM=offscreen

pids=()
for t in "${targets[@]}"; do
    corpus=$work/corpus/$t
    mkdir -p "$corpus" "$work/crashes/$t"
    if [ -n "${seeds[$t]:-}" ]; then cp "$root/data/${seeds[$t]}" "$corpus/"; fi
    if [ "$t" = picture ]; then cp "$root"/data/*.bmp "$root"/fuzz/seeds/picture/* "$corpus/"; fi
    if [ -d "$root/fuzz/seeds/$t" ]; then cp "$root/fuzz/seeds/$t/"* "$corpus/"; fi
    for ((p = 0; p < processes; ++p)); do
        (cd "$work" && "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -seed=$((p + 1)) -print_final_stats=1 -detect_leaks=0 \
            -timeout=30 -rss_limit_mb=4096 ${maxlen[$t]:+-max_len=${maxlen[$t]}} \
            -artifact_prefix="$work/crashes/$t/" "$corpus" >"$work/$t.$p.log" 2>&1) &
        pids+=($!)
    done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for t in "${targets[@]}"; do
    runs=0
    for log in "$work/$t".*.log; do
        n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        runs=$((runs + ${n:-0}))
        if grep -qE "PROPERTY FAILED|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error|ERROR: libFuzzer" "$log"; then
            echo "fuzz_$t: FAILED, see $log" >&2
            grep -E -A3 "PROPERTY FAILED|SUMMARY|runtime error" "$log" | head -20 >&2
            status=1
        fi
    done
    echo "fuzz_$t: $runs executions in ${seconds}s x $processes"
done
exit $status
