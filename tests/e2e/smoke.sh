#!/usr/bin/env bash
# The real program in a fresh program folder on a virtual display, driven as a person would:
# a wrong password, the right one, the launcher, a patient card saved into the archive and
# written as a PDF, both archives exported in both spreadsheet formats, the patient search, the
# certificates, a backup made and verified, and the exit. What the program wrote is read back by other programs:
# the archive tool, pdftotext and LibreOffice.
#   smoke.sh PASSWORD PROGRAM SOURCE...
# Each SOURCE, a file or a folder's contents, is copied into the program folder; PROGRAM is the
# program's name there. BREVANO_RUNNER, when set, is the command the program runs under (wine
# for the Windows program); BREVANO_ARCHIVE_TOOL is the archive tool that reads the saved card
# and the backup back.
set -euo pipefail
password=$1 program=$2
shift 2

source "$(dirname "$0")/virtual_display.sh"
# Blanks and letters beyond ASCII in the folder's name, as in a doctor's own folders (Ș is not in
# Windows' Western code page): every file the program writes must get there, also through the
# libraries that take narrow file names.
work=$(mktemp -d)
folder="$work/Studio Dr. Nicolò Ștefan"
mkdir "$folder"
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for source in "$@"; do
  if [[ -d "$source" ]]; then cp -r "$source/." "$folder/"; else cp "$source" "$folder/"; fi
done
# The backups go to the program folder's own Backup folder, chosen already: the first choice
# would open the system's folder chooser.
printf '[Copia di sicurezza]\r\nCartella=Backup\r\n' >"$folder/Talmiro.ini"
start_virtual_display

read -ra runner <<<"${BREVANO_RUNNER:-}"
"${runner[@]}" "$folder/$program" >"$folder/program.log" 2>&1 &
program_pid=$!

type_into() { xdotool windowfocus --sync "$1"; xdotool type --delay 30 "$2"; xdotool key Return; }
# Answers the program's message, brought by $1, with key $2 (Return: its default button).
answer_message() {
  local message
  message=$(visible_window "Brevano") || fail "$1 brought no message"
  xdotool windowfocus --sync "$message"
  xdotool key "$2"
  wait_closed "$message" "the message after $1"
}

password_window=$(visible_window " Brevano - Autenticazione" 600) || fail "the password window did not appear"
screenshot password
not_visible " Brevano" || fail "the launcher is visible before the password"

type_into "$password_window" "sbagliata"
answer_message "a wrong password" Return

type_into "$password_window" "$password"
launcher=$(visible_window " Brevano") || fail "the right password did not bring the launcher"
wait_closed "$password_window" "the password window"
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
answer_message "saving the card" Return
[[ $(stat -c %s "$folder/Pazienti.pro" 2>/dev/null) == 4436 ]] || fail "the archive does not hold one card"
grep -q "Rossi Mario" "$folder/Pazienti.pro" || fail "the saved card does not hold the name typed"
grep -q "RSSMRA80A01H501U" "$folder/Pazienti.pro" || fail "the fiscal code was not saved in upper case"
# The archive tool reads the card back field by field: the file is the format every station shares.
read -ra archive_tool <<<"$BREVANO_ARCHIVE_TOOL"
card_fields=$("${archive_tool[@]}" dump "$folder/Pazienti.pro") || fail "the archive tool cannot read the archive"
for field in '"Paziente":"Rossi Mario"' '"CodFisc":"RSSMRA80A01H501U"'; do
  [[ "$card_fields" == *"$field"* ]] || fail "the archive tool does not read $field in: $card_fields"
done
screenshot card

# The card as a PDF, not opened afterwards (Esc answers the question), read back as text.
click_in_container "$card" 888 319
answer_message "the PDF" Escape
pdf_text=$(pdftotext -layout "$folder/Paziente.pdf" -) || fail "Paziente.pdf is not a PDF pdftotext reads"
for text in "Rossi Mario" "RSSMRA80A01H501U"; do
  [[ "$pdf_text" == *"$text"* ]] || fail "Paziente.pdf does not show $text: $pdf_text"
done

# The archive exported in both formats from the export window, just opened with caption $1,
# whose 837 x 533 container sits at 12, 13: each export is confirmed, and the file is not opened
# afterwards. LibreOffice then reads $2.xls and $2.xlsx, which must hold each further text.
export_both_formats() {
  local caption=$1 stem=$2
  shift 2
  local exports
  exports=$(visible_window "$caption") || fail "the window$caption did not open"
  screenshot "export-$stem" "$exports"
  for x in 625 688; do
    click_in_window "$exports" "$x" 53
    answer_message "an export of $stem" Return
    answer_message "the end of an export of $stem" Escape
  done
  click_in_window "$exports" 811 53
  wait_closed "$exports" "the window$caption"
  # Each file under a name of its own, converted into UTF-8 CSV.
  local converted=$work/converted-$stem
  mkdir -p "$converted"
  for format in xls xlsx; do
    cp "$folder/$stem.$format" "$converted/$format.$format" || fail "the export wrote no $stem.$format"
  done
  soffice "-env:UserInstallation=file://$converted/profile" --headless \
    --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1" --outdir "$converted" \
    "$converted/xls.xls" "$converted/xlsx.xlsx" >/dev/null 2>&1 || fail "LibreOffice cannot convert $stem's exports"
  for format in xls xlsx; do
    for text in "$@"; do
      grep -q "$text" "$converted/$format.csv" || fail "LibreOffice does not read $text in $stem.$format"
    done
  done
}

click_in_container "$card" 888 397
export_both_formats " Esporta archivio pazienti in Excel" Pazienti "Rossi Mario" "RSSMRA80A01H501U"

# The patient search from the card lists the archive's cards.
click_in_container "$card" 888 241
search=$(visible_window " Trova pazienti in archivio") || fail "the patient search did not open"
screenshot search "$search"
click_in_window "$search" 757 511
sleep 1
screenshot search-results "$search"
click_in_window "$search" 104 511
wait_closed "$search" "the patient search"

click_in_container "$card" 888 475
wait_closed "$card" "the patient card"
launcher=$(visible_window " Brevano") || fail "closing the card did not bring the launcher back"

click_in_container "$launcher" 745 558
certificates=$(visible_window " Brevano - Emissione Certificati") || fail "the certificate window did not open"
screenshot certificates
# No certificate yet: the files hold the columns' titles.
click_in_container "$certificates" 771 31
export_both_formats " Esporta archivio certificati medici in Excel" Certificati "Medico certificatore" "Data emissione"
click_in_container "$certificates" 961 31
wait_closed "$certificates" "the certificate window"
launcher=$(visible_window " Brevano") || fail "closing the certificates did not bring the launcher back"

# A backup from the launcher, verified in the program, then by the archive tool, which restores
# the archive from it.
click_in_container "$launcher" 848 671
backup=$(visible_window " Copia di sicurezza") || fail "the backup window did not open"
click_in_window "$backup" 96 133
for _ in $(seq 300); do [[ -e "$folder/Backup/brevano-verifiche.json" ]] && break; sleep 0.1; done
copies=("$folder"/Backup/Brevano_*.zip)
[[ -e "${copies[0]}" && ${#copies[@]} == 1 ]] || fail "the backup wrote no copy: $(ls "$folder/Backup")"
not_visible "Brevano" || fail "the backup brought a message"
screenshot backup "$backup"
click_in_window "$backup" 116 292
click_in_window "$backup" 86 485
answer_message "the verification" Return
"${archive_tool[@]}" verify "${copies[0]}" >/dev/null || fail "the archive tool does not verify the copy"
mkdir "$folder/restored"
"${archive_tool[@]}" restore "${copies[0]}" "$folder/restored" >/dev/null || fail "the archive tool cannot restore the copy"
cmp -s "$folder/Pazienti.pro" "$folder/restored/Pazienti.pro" || fail "the copy does not hold the archive as saved"
click_in_window "$backup" 554 485
wait_closed "$backup" "the backup window"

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
