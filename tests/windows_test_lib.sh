# Shared by the tests that run Windows programs under Wine on a virtual
# screen: sourced once the test has set up its scratch folder and prefix.

fail() {
  echo "FAIL: $*" >&2
  xwininfo -root -tree >&2 || true
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
within() {
  limit=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$limit" ] || return 1
    sleep 0.2
  done
}

# A top-level window of quillet.exe with this title.
window_shown() { xwininfo -root -tree | grep -q "\"$1\": (\"quillet.exe\""; }
