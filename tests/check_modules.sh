#!/bin/sh
# What the program and its modules map: the program Qt Core and Qt Gui only, and little of its
# own (its command line); the windows module Qt Widgets but not print support, which the print
# module alone loads; the sheet module Qt Gui and no widget; and each module exports its entry
# and nothing else, so nothing of the program's own code binds across.
# With ORDERED 1 (a linker that takes the build's start-up order), the functions that build and
# show the main window lie in the section at the front of the windows module's code.
# usage: check_modules.sh READELF NM PROGRAM WINDOWS_MODULE SHEET_MODULE ORDERED
set -u
readelf=$1 nm=$2 program=$3 windows=$4 sheet=$5 ordered=$6
status=0
needed() { "$readelf" -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\].*/\1/p'; }
fail() { echo "FAIL: $*"; status=1; }

needed "$program" | grep -q '^libQt6Gui\.' || fail "$program does not link Qt Gui"
needed "$program" | grep -q 'Qt6Widgets' && fail "$program links Qt Widgets"
needed "$program" | grep -q 'Qt6PrintSupport' && fail "$program links Qt PrintSupport"
needed "$windows" | grep -q 'Qt6Widgets' || fail "$windows does not link Qt Widgets"
needed "$windows" | grep -q 'Qt6PrintSupport' && fail "$windows links Qt PrintSupport"
needed "$sheet" | grep -q '^libQt6Gui\.' || fail "$sheet does not link Qt Gui"
needed "$sheet" | grep -q -e 'Qt6Widgets' -e 'Qt6PrintSupport' && fail "$sheet links Qt Widgets or PrintSupport"
exports() {
    "$nm" -D --defined-only "$1" | awk '$2 ~ /^[TDBRVWiu]$/ {print $3}' |
        grep -v -x -e _edata -e _end -e __bss_start | tr '\n' ' '
}
exported=$(exports "$windows")
[ "$exported" = "TarnexWindows " ] || fail "$windows exports: $exported"
exported=$(exports "$sheet")
[ "$exported" = "TarnexSheet " ] || fail "$sheet exports: $exported"
# The sheet's and the catalogue's code are the modules': the program holds none of it.
"$nm" -C --defined-only "$program" | grep -q -e 'commandpdf::' -e 'family::' -e 'sheet::' &&
    fail "$program holds code of the sheet or the families"
if [ "$ordered" = 1 ]; then
    # The section's start and size, then each function's address inside them or not.
    set -- $("$readelf" -SW "$windows" | sed 's/^ *\[ *[0-9]*\]//' |
        awk '$1 == ".text.tarnex_start" {print $3, $5}')
    if [ $# -ne 2 ]; then
        fail "$windows has no start-up section"
    else
        start=$((0x$1)) end=$((0x$1 + 0x$2))
        for function in TarnexWindows _ZN6TForm1C2EP7QWidget _ZN6TForm114CreateControlsEv; do
            address=$("$nm" --defined-only "$windows" | awk -v f="$function" '$3 == f {print $1}')
            if [ -z "$address" ] || [ $((0x$address)) -lt $start ] || [ $((0x$address)) -ge $end ]; then
                fail "$function is not in the start-up section of $windows"
            fi
        done
    fi
fi
exit $status
