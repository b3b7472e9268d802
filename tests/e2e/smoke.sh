#!/usr/bin/env bash
# The real program in a fresh program folder on a virtual display, driven as a person would:
# a wrong password, the right one, the launcher, a patient card saved into the archive, and the
# exit.
#   smoke.sh PASSWORD PROGRAM SOURCE...
# Each SOURCE, a file or a folder's contents, is copied into the program folder; PROGRAM is the
# program's name there. BREVANO_RUNNER, when set, is the command the program runs under (wine
# for the Windows program); BREVANO_DUMP is the archive tool that reads the saved card back.
set -euo pipefail
password=$1 program=$2
shift 2

source "$(dirname "$0")/virtual_display.sh"
folder=$(mktemp -d)
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  stop_virtual_display
  rm -rf "$folder"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for source in "$@"; do
  if [[ -d "$source" ]]; then cp -r "$source/." "$folder/"; else cp "$source" "$folder/"; fi
done
start_virtual_display

read -ra runner <<<"${BREVANO_RUNNER:-}"
"${runner[@]}" "$folder/$program" >"$folder/program.log" 2>&1 &
program_pid=$!

type_into() { xdotool windowfocus --sync "$1"; xdotool type --delay 30 "$2"; xdotool key Return; }

password_window=$(visible_window " Brevano - Autenticazione" 600) || fail "the password window did not appear"
screenshot password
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
screenshot launcher

# Clicks the point x, y of the 995 x 692 container centred in window $1.
click_in_container() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $(( (WIDTH - 995) / 2 + $2 )) $(( (HEIGHT - 692) / 2 + $3 )) click 1
}
# Clicks the point x, y of window $1 itself.
click_in_window() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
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
# The archive tool reads the card back field by field: the file is the format every station shares.
read -ra dump <<<"$BREVANO_DUMP"
card_fields=$("${dump[@]}" dump "$folder/Pazienti.pro") || fail "the archive tool cannot read the archive"
for field in '"Paziente":"Rossi Mario"' '"CodFisc":"RSSMRA80A01H501U"'; do
  [[ "$card_fields" == *"$field"* ]] || fail "the archive tool does not read $field in: $card_fields"
done
screenshot card

# The patient search from the card lists the archive's cards.
click_in_container "$card" 888 241
search=$(visible_window " Trova pazienti in archivio") || fail "the patient search did not open"
screenshot search
click_in_window "$search" 757 511
sleep 1
screenshot search-results
click_in_window "$search" 104 511
for _ in $(seq 50); do not_visible " Trova pazienti in archivio" && break; sleep 0.1; done
not_visible " Trova pazienti in archivio" || fail "the patient search did not close"

click_in_container "$card" 888 475
for _ in $(seq 50); do not_visible " Brevano - Archivio Pazienti" && break; sleep 0.1; done
not_visible " Brevano - Archivio Pazienti" || fail "the patient card did not close"
launcher=$(visible_window " Brevano") || fail "closing the card did not bring the launcher back"

click_in_container "$launcher" 745 558
certificates=$(visible_window " Brevano - Emissione Certificati") || fail "the certificate window did not open"
screenshot certificates
click_in_container "$certificates" 961 31
for _ in $(seq 50); do not_visible " Brevano - Emissione Certificati" && break; sleep 0.1; done
not_visible " Brevano - Emissione Certificati" || fail "the certificate window did not close"
launcher=$(visible_window " Brevano") || fail "closing the certificates did not bring the launcher back"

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
