#!/usr/bin/env bash
# The real program in a fresh program folder on a virtual display, driven as a person would:
# a wrong password, the right one, the launcher, and the exit.
#   smoke.sh BREVANO_BINARY PASSWORD_FILE PASSWORD
set -euo pipefail
binary=$1 password_file=$2 password=$3

folder=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$folder"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$binary" "$password_file" "$folder/"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s "$folder/display" ]] && break; sleep 0.1; done
display=$(cat "$folder/display")
[[ -n "$display" ]] || fail "the virtual display did not start"
rm "$folder/display"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

"$folder/brevano" >"$folder/program.log" 2>&1 &
program_pid=$!

# The id of the visible window whose caption is exactly $1, waiting for it to appear.
visible_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
not_visible() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
type_into() { xdotool windowfocus --sync "$1"; xdotool type --delay 30 "$2"; xdotool key Return; }

password_window=$(visible_window " Brevano - Autenticazione") || fail "the password window did not appear"
not_visible " Brevano" || fail "the launcher is visible before the password"

type_into "$password_window" "sbagliata"
message=$(visible_window "Brevano") || fail "a wrong password brought no message"
xdotool windowfocus --sync "$message"
xdotool key Return
for _ in $(seq 50); do not_visible "Brevano" && break; sleep 0.1; done
not_visible "Brevano" || fail "the message did not close"

type_into "$password_window" "$password"
launcher=$(visible_window " Brevano") || fail "the right password did not bring the launcher"
for _ in $(seq 50); do not_visible " Brevano - Autenticazione" && break; sleep 0.1; done
not_visible " Brevano - Autenticazione" || fail "the password window is still visible"

# The exit picture sits at 960, 662 (17 x 18) in the 995 x 692 container centred in the window.
eval "$(xdotool getwindowgeometry --shell "$launcher")"
x=$(( (WIDTH - 995) / 2 + 968 ))
y=$(( (HEIGHT - 692) / 2 + 671 ))
xdotool mousemove --window "$launcher" "$x" "$y" click 1

for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end after the exit picture"; fi
wait "$program_pid" || fail "the program ended with an error: $(cat "$folder/program.log")"
program_pid=""
echo "smoke test passed"
