#!/usr/bin/env bash
# The Debian package as a packager and a user meet it (needs root, so CI runs it): builds it
# through CMake and from debian/ with dpkg-buildpackage, checks both with lintian and that they
# are alike, installs the second with apt-get, checks its hardening, runs debian/tests, starts
# `tarnex` from /tmp under Xvfb and checks that the window lists the metric sizes, then purges
# it and checks that nothing of it is left.
# usage: packaging/test_deb.sh [BUILD_DIR]      (a configured build; default build/)
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
build=$(cd "${1:-$TARNEX_BUILD}" && pwd)

if [ -z "${TARNEX_INSIDE_XVFB:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "the package test installs into /usr: run it as root" >&2; exit 1; }
    # dpkg-shlibdeps for the dependencies, debhelper for the source package, lintian,
    # hardening-check (devscripts), and what drives and photographs the window.
    tarnex_install_packages dpkg-dev debhelper lintian devscripts xdotool x11-utils imagemagick
    export DEBIAN_FRONTEND=noninteractive
    if dpkg-query -W -f='${Status}' tarnex 2>/dev/null | grep -q "ok installed"; then
        echo "tarnex is installed already: purging it first"
        apt-get remove -y -q --purge tarnex >/dev/null
    fi
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT

    # The package both ways: CMake's from the build, and the source package's, built once from a
    # copy of the source tree (dpkg-buildpackage writes beside the tree and builds inside it).
    cmake --build "$build" --target package >/dev/null
    cpack_deb=$(ls "$build"/tarnex_*_amd64.deb)
    source_tree=$work/tarnex
    mkdir "$source_tree"
    (cd "$TARNEX_ROOT" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' path; do [ -e "$path" ] && printf '%s\0' "$path"; done |
        xargs -0 cp --parents -t "$source_tree")
    # The source package too, packed before the build fills the tree.
    (cd "$work" && dpkg-source -b tarnex) >/dev/null
    dsc=$(ls "$work"/tarnex_*.dsc)
    # The copy becomes a repository of its own, so that git shows what the build leaves in it.
    git -C "$source_tree" init -q && git -C "$source_tree" add -A
    (cd "$source_tree" && DEB_BUILD_OPTIONS="parallel=${TARNEX_JOBS:-$(nproc)}" dpkg-buildpackage -us -uc -b) \
        >"$work/dpkg-buildpackage.log" 2>&1 || { tail -n 40 "$work/dpkg-buildpackage.log"; exit 1; }
    deb=$(ls "$work"/tarnex_*_amd64.deb)

    status=0
    left=$(git -C "$source_tree" ls-files --others --exclude-standard && git -C "$source_tree" diff --name-only)
    [ -z "$left" ] || { echo "FAIL: the build leaves the source tree unclean:"; echo "$left"; status=1; }
    for package in "$cpack_deb" "$deb" "$dsc"; do
        lintian -I --pedantic --fail-on error,warning,info,pedantic "$package" || {
            echo "FAIL: lintian has something to say about $package"; status=1; }
    done
    # The same package: the same files, and the same control fields (the versions that each
    # dependency finder writes aside).
    paths() { dpkg-deb -c "$1" | awk '{print $6}' | grep -vx './' | sort; }
    [ "$(paths "$cpack_deb")" = "$(paths "$deb")" ] ||
        { echo "FAIL: the packages hold different files:"; diff <(paths "$cpack_deb") <(paths "$deb"); status=1; }
    for field in Package Version Architecture Maintainer Section Priority Recommends Description Depends; do
        a=$(dpkg-deb -f "$cpack_deb" "$field") b=$(dpkg-deb -f "$deb" "$field")
        if [ "$field" = Depends ]; then
            a=$(sed 's/ *([^)]*)//g' <<<"$a") b=$(sed 's/ *([^)]*)//g' <<<"$b")
        fi
        [ "$a" = "$b" ] || { echo "FAIL: $field differs: '$a' (CMake) and '$b' (dpkg-buildpackage)"; status=1; }
    done

    # Which of the package's folders were there before, and so may stay.
    dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | sed 's|/$||' >"$work/contents"
    while read -r path; do
        [ -d "$path" ] && echo "$path"
    done <"$work/contents" >"$work/folders-before"

    apt-get install -y -q --no-install-recommends "$deb" >/dev/null
    dpkg -L tarnex | sort >"$work/listed"
    [ "$(command -v tarnex)" = /usr/bin/tarnex ] || { echo "FAIL: tarnex is not /usr/bin/tarnex on PATH"; status=1; }
    # Debian 12's C start files carry no control-flow marks, so no program linked here has them.
    hardening-check --nocfprotection /usr/bin/tarnex || { echo "FAIL: hardening-check"; status=1; }

    # The source package's own tests, as autopkgtest runs them on the installed package: what
    # they depend on installed, each run from the source tree with a scratch folder of its own.
    tarnex_install_packages $(sed -n 's/^Depends: *//p' "$source_tree/debian/tests/control" | tr ',' '\n' |
        sed 's/ //g' | grep -vx '@')
    for test in $(sed -n 's/^Tests: *//p' "$source_tree/debian/tests/control" | tr ',' ' '); do
        scratch=$(mktemp -d)
        (cd "$source_tree" && AUTOPKGTEST_TMP=$scratch flock /tmp/tarnex-x11.lock "debian/tests/$test") ||
            { echo "FAIL: debian/tests/$test"; status=1; }
        rm -rf "$scratch"
    done

    TARNEX_INSIDE_XVFB=1 flock /tmp/tarnex-x11.lock \
        xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$work" || status=$?

    apt-get remove -y -q --purge tarnex >/dev/null
    if dpkg-query -W -f='${Status}' tarnex 2>/dev/null | grep -q "installed"; then
        echo "FAIL: tarnex still known to dpkg after the purge"; status=1
    fi
    while read -r path; do
        [ -n "$path" ] && [ "$path" != / ] && [ "$path" != /. ] || continue
        if [ -d "$path" ] && ! [ -L "$path" ]; then
            grep -qxF "$path" "$work/folders-before" || { echo "FAIL: folder $path left behind"; status=1; }
        elif [ -e "$path" ] || [ -L "$path" ]; then
            echo "FAIL: $path left behind"; status=1
        fi
    done < <(sort -u "$work/contents" "$work/listed")
    [ "$status" -eq 0 ] && echo "both packages lintian-clean and alike; installed, tested, started from /tmp, purged without a trace"
    exit "$status"
fi

# Inside Xvfb. Starts PROGRAM in FOLDER, photographs its window at start, then picks the last
# size of the list from the keyboard and photographs it again. Prints the window's pid.
work=$2
run() { # NAME FOLDER PROGRAM
    (cd "$2" && exec env QT_QPA_PLATFORM=xcb LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 "$3") >"$work/$1.log" 2>&1 &
    local pid=$! id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --pid "$pid" --name '^Tarnex$' 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "FAIL: $1 opened no window captioned Tarnex" >&2; kill "$pid"; return 1; }
    sleep 0.5
    # A missing file would have raised its error box, a second window under the program's name.
    if xwininfo -root -tree | grep -q '"tarnex": ("tarnex"'; then
        echo "FAIL: $1 shows an error box" >&2; kill "$pid"; return 1
    fi
    echo "$1 works in $(readlink "/proc/$pid/cwd")" >&2
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    import -window "$id" "$work/$1-start.png"
    # The size list: a click opens it, End and Return choose its last size.
    xdotool mousemove --window "$id" 52 122 click 1
    sleep 0.5
    xdotool key End Return
    sleep 0.8
    import -window "$id" "$work/$1-chosen.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }

run installed /tmp /usr/bin/tarnex
# The same steps with the build's program in the source tree's data/, the known good case.
run reference "$TARNEX_ROOT/data" "$1/tarnex"
status=0
differs "$work/installed-start.png" "$work/installed-chosen.png" ||
    { echo "FAIL: choosing from the size list changed nothing: the list is empty"; status=1; }
if differs "$work/installed-chosen.png" "$work/reference-chosen.png"; then
    echo "FAIL: the installed program's window differs from the source tree's"; status=1
    mkdir -p "$1/screenshots" && cp "$work"/*.png "$1/screenshots/"
fi
exit "$status"
