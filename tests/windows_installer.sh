#!/bin/sh
# The Windows installer under Wine, as a player uses it, in a fresh prefix:
# a silent install for the current user puts the whole portable folder in
# %LOCALAPPDATA%\Programs\Quillet, a Start menu shortcut and an entry in
# "Apps & features"; the installed quillet.exe starts from there alone (no
# Qt or MinGW folder on its path) and shows its main window; a silent
# uninstall removes the files, the shortcut and the entry, and keeps the
# player's settings and backups. Then the same for everyone (/AllUsers).
#   windows_installer.sh <wine> <setup.exe> <portable folder> <version>
set -eu
wine=$1
setup=$2
portable=$3
version=$4
if [ "${5:-}" != "--on-virtual-screen" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$wine" "$setup" "$portable" "$version" --on-virtual-screen
fi

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# No offer to install Mono or Gecko, no menu entries on the host's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
finish() {
  "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
. "$(dirname "$0")/windows_test_lib.sh"

# Wine's own services keep the output of the program that started them:
# nothing Wine runs writes to the test's.
run() { "$wine" "$@" >>"$work/wine.log" 2>&1 </dev/null; }
registry_value() { "$wine" reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z]* *//p"; }
has_key() { "$wine" reg query "$1" >/dev/null 2>&1 </dev/null; }
gone() { [ ! -e "$1" ]; }

run wineboot --init
"$(dirname "$wine")/wineserver" --wait
user=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillet'

# Every file of the portable folder, and the uninstaller, in $1.
expect_program_in() {
  (cd "$portable" && find . -type f) | while read -r file; do
    cmp -s "$portable/$file" "$1/$file" || fail "$1/$file is not the portable folder's"
  done
  [ -f "$1/uninstall.exe" ] || fail "no uninstaller in $1"
}

expect_entry() {
  key=$1
  [ "$(registry_value "$key" DisplayName)" = Quillet ] || fail "$key has no DisplayName Quillet"
  [ "$(registry_value "$key" DisplayVersion)" = "$version" ] || fail "$key has no DisplayVersion $version"
  [ "$(registry_value "$key" Publisher)" = "Quillet developers" ] || fail "$key has no Publisher"
  case $(registry_value "$key" DisplayIcon) in *'\quillet.exe,0') ;; *) fail "$key has no DisplayIcon" ;; esac
  case $(registry_value "$key" UninstallString) in *'\uninstall.exe"'*) ;; *) fail "$key has no UninstallString" ;; esac
  size=$(registry_value "$key" EstimatedSize)
  [ -n "$size" ] && [ $((size)) -gt 1000 ] || fail "$key has no EstimatedSize in kilobytes ($size)"
  printf '%s: Quillet %s, %s kB, %s\n' "$key" "$version" "$((size))" "$(registry_value "$key" InstallLocation)"
}

# For the current user, without administrator rights asked.
run "$setup" /S
folder="$user/AppData/Local/Programs/Quillet"
shortcut="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quillet.lnk"
expect_program_in "$folder"
[ -f "$shortcut" ] || fail "no Start menu shortcut $shortcut"
expect_entry "HKCU\\$uninstall_key"
echo "installed for the current user in $folder, with its shortcut"

# Started from elsewhere, with nothing of the build on its path.
(cd "$work" && "$wine" "$folder/quillet.exe" >>"$work/wine.log" 2>&1 </dev/null) &
pid=$!
settings="$user/AppData/Roaming/Quillet/dims.dll"
within 120 window_shown Quillet || fail "the installed quillet.exe showed no window titled Quillet"
within 30 test -f "$settings" || fail "the installed quillet.exe made no settings file"
run taskkill /f /im quillet.exe
wait "$pid" || true
echo "the installed quillet.exe started and showed its main window"

backup="$user/AppData/Local/Quillet/backups/sof2mp.cfg.20261217-120000"
mkdir -p "$(dirname "$backup")"
printf 'bind F1 "say hello"\r\n' > "$backup"
# As "Apps & features" removes it silently. The uninstaller hands itself to
# a copy outside the folder and returns.
quiet=$(registry_value "HKCU\\$uninstall_key" QuietUninstallString)
uninstaller=$(printf '%s' "$quiet" | sed -n 's/^"\([^"]*\)".*/\1/p')
# shellcheck disable=SC2046 # the options are one word each
run "$uninstaller" $(printf '%s' "$quiet" | sed 's/^"[^"]*" *//')
within 60 gone "$folder" || fail "uninstalling left $folder"
gone "$shortcut" || fail "uninstalling left $shortcut"
! has_key "HKCU\\$uninstall_key" || fail "uninstalling left HKCU\\$uninstall_key"
[ -f "$settings" ] || fail "uninstalling removed the settings file"
[ -f "$backup" ] || fail "uninstalling removed a backup"
echo "uninstalled: files, shortcut and entry gone; settings and backups kept"

# For everyone, which Wine's user may do.
run "$setup" /S /AllUsers
folder="$WINEPREFIX/drive_c/Program Files/Quillet"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillet.lnk"
expect_program_in "$folder"
[ -f "$shortcut" ] || fail "no Start menu shortcut for everyone $shortcut"
expect_entry "HKLM\\$uninstall_key"
! has_key "HKCU\\$uninstall_key" || fail "installing for everyone wrote the current user's entry"
# Started by hand, the uninstaller finds the mode from the entry naming its folder.
run 'C:\Program Files\Quillet\uninstall.exe' /S
within 60 gone "$folder" || fail "uninstalling for everyone left $folder"
gone "$shortcut" || fail "uninstalling for everyone left $shortcut"
! has_key "HKLM\\$uninstall_key" || fail "uninstalling for everyone left HKLM\\$uninstall_key"
[ -f "$settings" ] || fail "uninstalling for everyone removed the settings file"
echo "installed and uninstalled for everyone in $folder"
