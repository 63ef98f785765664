#!/bin/sh
# Runs one Qt Test program under Wine and shows its log, which Wine's
# console would otherwise lose:  run-qt-test.sh <wine-run> <test.exe> <log file>
wine_run=$1
test=$2
log=$3
rm -f "$log"
"$wine_run" "$test" -o "$log,txt"
status=$?
cat "$log" 2>/dev/null
exit $status
