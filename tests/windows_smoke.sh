#!/bin/sh
# The real quillet.exe under Wine on a virtual screen, as a player meets it:
# a first run shows the main window "Quillet", creates the settings file in
# the prefix's AppData\Roaming\Quillet and opens the setup window; a later
# run with two sof2mp.cfg files named, closed as Windows closes a program,
# copies the first file over the second.
#   windows_smoke.sh <wine-run wrapper> <quillet.exe>
set -eu
wine_run=$1
program=$2
if [ "${3:-}" != "--on-virtual-screen" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$wine_run" "$program" --on-virtual-screen
fi

work=$(mktemp -d)
export QUILLET_WINEPREFIX="$work/prefix"
finish() {
  WINEPREFIX="$QUILLET_WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
. "$(dirname "$0")/windows_test_lib.sh"

settings_file() { ls "$QUILLET_WINEPREFIX"/drive_c/users/*/AppData/Roaming/Quillet/dims.dll 2>/dev/null; }
running() { kill -0 "$pid" 2>/dev/null; }
stopped() { ! running; }

# A first run: a new prefix (Wine makes it on this first start), no settings.
"$wine_run" "$program" &
pid=$!
within 120 window_shown Quillet || fail "no window titled Quillet"
within 30 settings_file >/dev/null || fail "no settings file in AppData\\Roaming\\Quillet"
within 30 window_shown Form1 || fail "the setup window did not open on a first run"
echo "first run: main window, settings file $(settings_file), setup window"
"$wine_run" taskkill /f /im quillet.exe >/dev/null
within 30 stopped || fail "quillet.exe did not stop"

# A later run with two files named: leaving copies the first over the second.
mkdir -p "$work/first" "$work/second"
printf 'bind F1 "say hello"\r\n' > "$work/first/sof2mp.cfg"
printf 'bind F2 "say old"\r\n' > "$work/second/sof2mp.cfg"
windows() { printf 'Z:%s' "$1" | tr / '\\'; }
printf '%s\r\n%s\r\n\r\n\r\n\r\n\r\n\r\n' "$(windows "$work/first/sof2mp.cfg")" "$(windows "$work/second/sof2mp.cfg")" \
  > "$(settings_file)"
"$wine_run" "$program" &
pid=$!
within 60 window_shown Quillet || fail "no window titled Quillet on the second run"
# The program reads its list a second after its window shows; closing before
# then leaves nothing to copy. Nothing outside the program shows the moment.
sleep 3
# Without /f, taskkill asks the program's windows to close, as Windows does.
"$wine_run" taskkill /im quillet.exe >/dev/null
within 60 stopped || fail "quillet.exe did not leave when asked to close"
cmp "$work/first/sof2mp.cfg" "$work/second/sof2mp.cfg" || fail "leaving did not copy the first sof2mp.cfg over the second"
echo "second run: leaving copied the first sof2mp.cfg over the second"
