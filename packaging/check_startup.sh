#!/usr/bin/env bash
# The command line and the choice of data folder, on an installed tree and on the build's program:
# --help and --version print without a display and end, a wrong argument gets one line and
# status 2, Qt's own options still reach Qt, no display gets one line and status 1, --pdf writes
# a sheet without a display; the installed program works in its data folder unless it is started
# in a folder with all of its files.
# usage: check_startup.sh PREFIX BUILT_PROGRAM SOURCE_DIR VERSION
set -uo pipefail
prefix=$1 built=$2 source=$3 version=$4
installed=$prefix/bin/tarnex
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

# No display at all, and the X11 plugin asked for: the window's application object would abort.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

out=$(cd "$work" && nodisplay "$installed" --version 2>"$work/err"); rc=$?
[ "$rc" -eq 0 ] && [ "$out" = "Tarnex $version" ] && [ ! -s "$work/err" ] ||
    fail "--version: status $rc, printed '$out', error '$(cat "$work/err")'"
for help in --help -h; do
    out=$(cd "$work" && nodisplay "$installed" $help 2>"$work/err"); rc=$?
    [ "$rc" -eq 0 ] && [ ! -s "$work/err" ] && grep -q -- '--version' <<<"$out" && grep -q -- '--help' <<<"$out" ||
        fail "$help: status $rc, error '$(cat "$work/err")', printed: $out"
done
# Qt's options around ours are accepted and left to Qt.
out=$(nodisplay "$installed" -platform offscreen -style=fusion -reverse --version 2>&1); rc=$?
[ "$rc" -eq 0 ] && [ "$out" = "Tarnex $version" ] || fail "Qt's options with --version: status $rc, '$out'"

# Each wrong argument: status 2, nothing on stdout, one line on stderr that names it.
while IFS='|' read -r args named; do
    out=$(nodisplay "$installed" $args 2>"$work/err"); rc=$?
    lines=$(wc -l <"$work/err")
    [ "$rc" -eq 2 ] && [ -z "$out" ] && [ "$lines" -eq 1 ] && grep -qF -- "$named" "$work/err" ||
        fail "'$args': status $rc, stdout '$out', stderr ($lines lines): $(cat "$work/err")"
done <<'TABLE'
--nonsense|--nonsense
-x|-x
--version --frobnicate|--frobnicate
plik.dan|plik.dan
-platform|-platform
--help=yes|--help
--pdf|--pdf
--pdf arkusz.pdf|--pdf
TABLE

# --pdf without a display, from a folder without data: the sheet is written where the program was
# started (the file named relative to it), although the program reads its data elsewhere.
mkdir -p "$work/sheet" "$work/runtime"
chmod 700 "$work/runtime"
# A session's runtime folder, as a desktop gives one (else Qt notes its absence on stderr).
export XDG_RUNTIME_DIR=$work/runtime
out=$(cd "$work/sheet" && nodisplay "$installed" --pdf arkusz.pdf "M10x1,25-6H/6g" 2>"$work/err"); rc=$?
[ "$rc" -eq 0 ] && [ -z "$out" ] && [ ! -s "$work/err" ] && [ -s "$work/sheet/arkusz.pdf" ] &&
    [ ! -e "$prefix/share/tarnex/arkusz.pdf" ] ||
    fail "--pdf: status $rc, stdout '$out', stderr '$(cat "$work/err")', files: $(ls "$work/sheet")"
# Refused: a designation no family has (2), a file in a missing folder (1); one line, no file.
while IFS='|' read -r file designation status; do
    out=$(cd "$work/sheet" && nodisplay "$installed" --pdf "$file" "$designation" 2>"$work/err"); rc=$?
    lines=$(wc -l <"$work/err")
    [ "$rc" -eq "$status" ] && [ -z "$out" ] && [ "$lines" -eq 1 ] && [ ! -e "$work/sheet/$file" ] ||
        fail "--pdf $file $designation: status $rc, stdout '$out', stderr ($lines lines): $(cat "$work/err")"
done <<'TABLE'
inny.pdf|M10x7|2
brak/inny.pdf|M10|1
TABLE

# No window can be made (no display, a display that is not there, a platform plugin that does not
# exist): status 1 and one line that says so, where Qt alone would abort.
while IFS='|' read -r setting args; do
    out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY $setting "$installed" $args 2>"$work/err"); rc=$?
    lines=$(wc -l <"$work/err")
    [ "$rc" -eq 1 ] && [ -z "$out" ] && [ "$lines" -eq 1 ] && grep -q '^tarnex: nie można utworzyć okna' "$work/err" ||
        fail "no window ($setting $args): status $rc, stdout '$out', stderr ($lines lines): $(cat "$work/err")"
done <<'TABLE'
QT_QPA_PLATFORM=xcb|
QT_QPA_PLATFORM=xcb DISPLAY=:31999|
QT_QPA_PLATFORM=wayland|
QT_QPA_PLATFORM=xcb|-platform nonesuch
TABLE

# Starts PROGRAM in FOLDER offscreen with Qt's -platform option (no display around, so this also
# shows that the option reaches Qt) and prints its pid once Qt's platform plugin is loaded, which
# happens in the application object's constructor, just before the folder is chosen.
start() { # FOLDER PROGRAM
    (cd "$1" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$2" -platform offscreen -style fusion) \
        >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 100); do
        grep -q libqoffscreen "/proc/$pid/maps" 2>/dev/null && break
        sleep 0.05
    done
    echo "$pid"
}
# The pid's working folder: once it has moved, when it should (up to 3 s); when it should stay,
# after a second more, long after the folder was chosen.
cwd_after() { # PID EXPECTED START
    local cwd=""
    [ "$2" = "$3" ] && sleep 1
    for _ in $(seq 60); do
        cwd=$(readlink "/proc/$1/cwd" 2>/dev/null) || { echo "(ended)"; return; }
        [ "$cwd" = "$2" ] && break
        sleep 0.05
    done
    echo "$cwd"
}

# The installed program stays in a folder only when it holds all nine files; the build's
# program (no data folder beside it) stays wherever it is started.
mkdir -p "$work/empty" "$work/stray" "$work/pictures" "$work/complete" "$work/no picture"
cp "$source/data/calowe.dan" "$work/stray/"
cp "$source/data"/*.bmp "$work/pictures/"
cp "$source/data"/* "$work/complete/"
cp "$source/data"/* "$work/no picture/"
rm "$work/no picture/rurowy_walc.bmp"
# FOLDER|PROGRAM|expected working folder
while IFS='|' read -r folder program expected; do
    # start runs in a command substitution's subshell: the pid is recorded here, where the trap
    # sees it, and the program is ended as soon as it has been looked at.
    pid=$(start "$folder" "$program")
    pids+=("$pid")
    cwd=$(cwd_after "$pid" "$expected" "$folder")
    kill "$pid" 2>/dev/null
    [ "$cwd" = "$expected" ] || fail "$program started in $folder works in '$cwd', not $expected"
done <<TABLE
$work/empty|$installed|$prefix/share/tarnex
$work/pictures|$installed|$prefix/share/tarnex
$work/stray|$installed|$prefix/share/tarnex
$work/no picture|$installed|$prefix/share/tarnex
$work/complete|$installed|$work/complete
$source/data|$installed|$source/data
$prefix/share/tarnex|$installed|$prefix/share/tarnex
$work/empty|$built|$work/empty
$work/stray|$built|$work/stray
TABLE

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "command line and data folder as expected"
