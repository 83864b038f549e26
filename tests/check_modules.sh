#!/bin/sh
# What the program and its modules map: the program Qt Core and Qt Gui only (the command line
# and --pdf need no widget), the windows module Qt Widgets but not print support, which the
# print module alone loads; and the windows module exports its entry and nothing else, so
# nothing of the program's own code binds across.
# usage: check_modules.sh READELF NM PROGRAM WINDOWS_MODULE
set -u
readelf=$1 nm=$2 program=$3 windows=$4
status=0
needed() { "$readelf" -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\].*/\1/p'; }
fail() { echo "FAIL: $*"; status=1; }

needed "$program" | grep -q '^libQt6Gui\.' || fail "$program does not link Qt Gui"
needed "$program" | grep -q 'Qt6Widgets' && fail "$program links Qt Widgets"
needed "$program" | grep -q 'Qt6PrintSupport' && fail "$program links Qt PrintSupport"
needed "$windows" | grep -q 'Qt6Widgets' || fail "$windows does not link Qt Widgets"
needed "$windows" | grep -q 'Qt6PrintSupport' && fail "$windows links Qt PrintSupport"
exported=$("$nm" -D --defined-only "$windows" | awk '$2 ~ /^[TDBRVWiu]$/ {print $3}' |
           grep -v -x -e _edata -e _end -e __bss_start | tr '\n' ' ')
[ "$exported" = "TarnexWindows " ] || fail "$windows exports: $exported"
exit $status
