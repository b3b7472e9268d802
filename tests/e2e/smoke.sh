#!/usr/bin/env bash
# The real program in a fresh program folder on a virtual display, driven as a person would:
# a wrong password, the right one, the launcher, a patient card saved into the archive, and the
# exit.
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

# Clicks the point x, y of the 995 x 692 container centred in window $1.
click_in_container() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $(( (WIDTH - 995) / 2 + $2 )) $(( (HEIGHT - 692) / 2 + $3 )) click 1
}
# Clicks into the field at x, y of window $1's container and types $4 there.
type_in_field() { click_in_container "$1" "$2" "$3"; xdotool type --delay 30 "$4"; }

click_in_container "$launcher" 250 558
card=$(visible_window " Brevano - Archivio Pazienti") || fail "the patient archive did not open"
xdotool windowfocus --sync "$card"
type_in_field "$card" 200 53 "Rossi Mario"
type_in_field "$card" 300 101 "333 1234567"
type_in_field "$card" 200 325 "rssmra80a01h501u"
click_in_container "$card" 888 124
message=$(visible_window "Brevano") || fail "saving the card brought no message"
xdotool windowfocus --sync "$message"
xdotool key Return
[[ $(stat -c %s "$folder/Pazienti.pro" 2>/dev/null) == 4436 ]] || fail "the archive does not hold one card"
grep -q "Rossi Mario" "$folder/Pazienti.pro" || fail "the saved card does not hold the name typed"
grep -q "RSSMRA80A01H501U" "$folder/Pazienti.pro" || fail "the fiscal code was not saved in upper case"
click_in_container "$card" 888 475
for _ in $(seq 50); do not_visible " Brevano - Archivio Pazienti" && break; sleep 0.1; done
not_visible " Brevano - Archivio Pazienti" || fail "the patient card did not close"
launcher=$(visible_window " Brevano") || fail "closing the card did not bring the launcher back"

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
