#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop finds there: the program,
# its windows and print modules, its data folder with the seven record files and six pictures, the launcher whose Path= is
# that folder and whose Exec= is the installed program, the metadata under the same id with its
# licence and release, the manual pages, copyright, changelog and the user's README, and the icon
# at every size of the hicolor theme and as a scalable one.
# usage: check_install.sh CMAKE BUILD_DIR PREFIX SOURCE_DIR APP_ID VERSION ICON_SIZE...
set -euo pipefail
cmake=$1 build=$2 prefix=$3 source=$4 id=$5 version=$6
shift 6
sizes=("$@")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/tarnex" ] || fail "no program at $prefix/bin/tarnex"
# The windows, the sheet and the print module, where the program looks for them: the library
# folder beside its bin, all in the same one.
folders=()
for name in gui pdf print; do
    found=
    for file in "$prefix"/lib/tarnex/libtarnex$name.so "$prefix"/lib/*/tarnex/libtarnex$name.so; do
        [ -f "$file" ] && found=$(dirname "$file")
    done
    if [ -n "$found" ]; then folders+=("$found"); else fail "no module libtarnex$name.so under $prefix/lib"; fi
done
for folder in "${folders[@]}"; do
    [ "$folder" = "${folders[0]}" ] || fail "the modules lie apart: ${folders[*]}"
done

launcher="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$launcher" ] || { echo "FAIL: no launcher at $launcher"; exit 1; }
[ -f "$metainfo" ] || fail "no metadata at $metainfo"

# The value of a key of the launcher's main group, its string escapes undone.
key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/p' "$launcher" | sed -n "s/^$1=//p" | head -n 1 |
        sed -e 's/\\s/ /g' -e 's/\\\\/\\/g'
}
folder=$(key Path)
[ "$folder" = "$prefix/share/tarnex" ] || fail "Path= is '$folder', not '$prefix/share/tarnex'"
[ "$(key Exec)" = "\"$prefix/bin/tarnex\"" ] || fail "Exec= is '$(key Exec)', not the quoted installed program"
[ "$(key TryExec)" = "$prefix/bin/tarnex" ] || fail "TryExec= is '$(key TryExec)'"
[ "$(key Icon)" = "$id" ] || fail "Icon= is '$(key Icon)', not $id"

# Exactly the program's nine files, byte for byte as in data/.
expected="calowe.dan instalacyjny.bmp metryczne.dan metryczny.bmp npt.bmp npt.dan rur_instalac.dan rurowe_G.dan rurowe_R.dan rurowy_stoz.bmp rurowy_walc.bmp trapezowe.dan trapezowy.bmp"
found=$(cd "$folder" 2>/dev/null && ls | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ "$found" = "$(echo "$expected" | tr ' ' '\n' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')" ] ||
    fail "data folder holds '$found'"
for name in $expected; do
    cmp -s "$source/data/$name" "$folder/$name" || fail "$name differs from data/$name"
done

grep -q "<id>$id</id>" "$metainfo" || fail "metadata id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metadata does not launch $id.desktop"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "metadata names no MIT licence"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metadata has no release $version"
# The release says what it brings, and the description names the windows and the sheet.
sed -n "/<release version=\"$version\"/,/<\/release>/p" "$metainfo" | grep -q '<description>' ||
    fail "the release $version has no description"
for word in 'details window' 'find window' 'sheet' 'PDF'; do
    grep -q "$word" "$metainfo" || fail "the metadata does not describe the $word"
done

# The manual pages, compressed, naming this installation's data folder: the English one where
# man looks without a language, the Polish one for Polish.
while IFS='|' read -r section heading; do
    page="$prefix/share/man/$section/tarnex.1.gz"
    zcat "$page" 2>/dev/null | grep -qF "$prefix/share/tarnex" || fail "no manual page $page naming $prefix/share/tarnex"
    zcat "$page" 2>/dev/null | grep -qx "\.SH $heading" || fail "$page has no section $heading"
done <<'TABLE'
man1|NAME
pl/man1|NAZWA
TABLE

# The licence in Debian's words, its text that of LICENSE; the history.
copyright="$prefix/share/doc/tarnex/copyright"
grep -q '^License: Expat$' "$copyright" 2>/dev/null || fail "no copyright file with the Expat licence"
# The text is the paragraph of its own that starts with the licence's name.
licence=$(awk 'body { print; next } prev == "" && $0 == "License: Expat" { body = 1 } { prev = $0 }' "$copyright" |
    sed -e 's/^ //' -e 's/^\.$//')
[ "$licence" = "$(sed -n '/^Permission/,$p' "$source/LICENSE")" ] || fail "the copyright file's licence is not LICENSE's text"
zcat "$prefix/share/doc/tarnex/changelog.gz" 2>/dev/null | head -n 1 | grep -q "^tarnex ($version)" ||
    fail "no changelog starting at $version"

# The README for the user, compressed: what the program does and how to install it, and none of
# the developer's sections, with the screenshot beside it.
readme=$(zcat "$prefix/share/doc/tarnex/README.md.gz" 2>/dev/null || true)
[ ! -e "$prefix/share/doc/tarnex/README.md" ] || fail "an uncompressed README is installed"
for heading in '# Tarnex' '## The details window' '## Install' '## Keyboard and screen readers'; do
    grep -qx "$heading" <<<"$readme" || fail "the installed README lacks '$heading'"
done
for heading in '## Run and test' '## How it is built' '## Packaging and its tests' '## Speed' '## Sanitizers and fuzzing'; do
    ! grep -qx "$heading" <<<"$readme" || fail "the installed README has the developer's '$heading'"
done
grep -qF '](screenshot.png)' <<<"$readme" && [ -f "$prefix/share/doc/tarnex/screenshot.png" ] ||
    fail "the installed README does not show the installed screenshot"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${sizes[@]}"; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -f "$icon" ]; then
        fail "no icon $icon"
        continue
    fi
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$icon is not a PNG"
    [ "$w x $h" = "$size x $size" ] || fail "$icon is ${w}x$h"
done

# The scalable icon, for panels and menus of any size.
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
head -c 200 "$svg" 2>/dev/null | grep -q '<svg xmlns="http://www.w3.org/2000/svg"' || fail "no scalable icon $svg"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "installed under $prefix"
