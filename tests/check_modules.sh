#!/bin/sh
# What the program and its modules map: the program Qt Core and Qt Gui only, and little of its
# own (its command line); the windows module Qt Widgets but not print support, which the print
# module alone loads; the sheet module Qt Gui and no widget; and each module exports its entry
# and nothing else, so nothing of the program's own code binds across.
# usage: check_modules.sh READELF NM PROGRAM WINDOWS_MODULE SHEET_MODULE
set -u
readelf=$1 nm=$2 program=$3 windows=$4 sheet=$5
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
exit $status
