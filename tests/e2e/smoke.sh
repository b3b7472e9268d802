#!/usr/bin/env bash
# The real program in a fresh program folder on a virtual display, driven as a person would:
# the password change window, a wrong password, the right one, the launcher and each window it
# opens, a patient card saved into the archive and written as a PDF, a second card saved by the
# program started again on the same folder, both archives exported in both spreadsheet formats,
# the patient search, a certificate saved and printed without a printer, a backup made and
# verified, and the exit; then, started again with a printer, the card and the certificate printed
# through the print dialog; and the program started from a folder it cannot write in. What the program wrote is read back by other
# programs: the archive tool, pdftotext and LibreOffice.
#   smoke.sh PASSWORD PROGRAM SOURCE...
# Each SOURCE, a file or a folder's contents, is copied into the program folder; PROGRAM is the
# program's name there. BREVANO_RUNNER, when set, is the command the program runs under (wine
# for the Windows program); BREVANO_ARCHIVE_TOOL is the archive tool that reads the saved card
# and the backup back.
set -euo pipefail
password=$1 program=$2
shift 2

source "$(dirname "$0")/virtual_display.sh"
source "$(dirname "$0")/pdf_printer.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
# Blanks and letters beyond ASCII in the folder's name, as in a doctor's own folders (Ș is not in
# Windows' Western code page), and a path past 100 characters, as in a practice's network share:
# every file the program writes must get there, also through the libraries that take narrow file
# names.
work=$(mktemp -d)
folder="$work/Studio Dr. Nicolò Ștefan/Archivio dello studio medico associato di via Giuseppe Garibaldi/Brevano"
(( ${#folder} > 100 )) || fail "the program folder's path is not longer than 100 characters: $folder"
mkdir -p "$folder"
read_only="$work/Brevano in sola lettura"
program_pid=""
second_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$second_pid" ]] && kill "$second_pid" 2>/dev/null || true
  umount "$read_only" 2>/dev/null || true
  stop_pdf_printer
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT

for source in "$@"; do
  if [[ -d "$source" ]]; then cp -r "$source/." "$folder/"; else cp "$source" "$folder/"; fi
done
# The backups go to the program folder's own Backup folder, chosen already: the first choice
# would open the system's folder chooser. The practice's data fill the certificate's own.
printf '%s\r\n' '[Copia di sicurezza]' 'Cartella=Backup' '[Modulo Privacy]' 'Studio Medico=Studio Medico Verdi' \
  'Comune Sede=Roma' 'Provincia Sede=RM' 'Cap Sede=00100' 'Via Sede=Via Appia 10' \
  'Codice Fiscale Studio=VRDGPP70A01H501X' 'Partita Iva Studio=12345678903' 'Recapiti Studio=06 1234567' \
  'Luogo=Roma' '[Certificato Medico]' 'Medico Certificatore=Dott. Giuseppe Verdi' \
  'Codice Identificativo=RM-12345' >"$folder/Talmiro.ini"
start_virtual_display
# No printer at first, whatever the machine has: the printing system asked is one nobody serves.
export CUPS_SERVER=$work/no-printer.sock

read -ra runner <<<"${BREVANO_RUNNER:-}"
# Starts the program from folder $1, its output in $2; its process id in started_pid.
start_program() {
  "${runner[@]}" "$1/$program" >"$2" 2>&1 &
  started_pid=$!
}
start_program "$folder" "$work/program.log"
program_pid=$started_pid

type_into() { xdotool windowfocus --sync "$1"; xdotool type --delay 30 "$2"; xdotool key Return; }
# Window $1 (a caption) has just been asked for: it is pictured as $2, then closed by its close
# box (Alt+F4), which leaves the window under it as it was.
picture_and_close() {
  local window
  window=$(visible_window "$1") || fail "the window$1 did not open"
  screenshot "$2" "$window"
  xdotool windowfocus --sync "$window"
  xdotool key alt+F4
  wait_closed "$window" "the window$1"
}
# Clicks the point x, y of window $1 itself.
click_in_window() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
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

# "Cambia password" (its 160 x 36 button sits at the container's bottom right) and back.
click_in_window "$password_window" 280 362
picture_and_close " Cambia password" change-password
password_window=$(visible_window " Brevano - Autenticazione") || fail "closing the password change did not bring the password window back"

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
# Clicks into the field at x, y of window $1's container and types $4 there.
type_in_field() { click_in_container "$1" "$2" "$3"; xdotool type --delay 30 "$4"; }
# The id of a visible window captioned $1 other than window $2.
other_visible_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n 1) &&
      [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Closes window $1 with its exit picture at container point $2, $3 and prints the id of the
# launcher, which comes back; $4 names the window.
back_to_launcher() {
  click_in_container "$1" "$2" "$3"
  wait_closed "$1" "$4"
  visible_window " Brevano" || fail "closing $4 did not bring the launcher back"
}
# Waits for process $1 to end after $2, and for it to end well (its output in $3).
wait_for_end() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$1" 2>/dev/null || fail "the program did not end after $2"
  wait "$1" || fail "the program ended with an error after $2: $(cat "$3")"
}
# Logs into the program just started and prints its launcher's id; $1 names the start.
log_in() {
  local window
  window=$(visible_window " Brevano - Autenticazione" 600) || fail "$1 brought no password window"
  type_into "$window" "$password"
  visible_window " Brevano" || fail "the password did not bring the launcher of $1"
}

# The launcher's information and guide windows, over the launcher.
click_in_container "$launcher" 29 29
picture_and_close " Informazioni su Brevano" info
click_in_container "$launcher" 966 30
picture_and_close " Guida all'utilizzo del software" guide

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

# The program started again on the same folder while this one runs, as a second station on the
# same PC would: it saves a card of its own, which this one's export then holds.
start_program "$folder" "$work/second.log"
second_pid=$started_pid
second_launcher=$(log_in "the second start")
click_in_container "$second_launcher" 250 558
second_card=$(other_visible_window " Brevano - Archivio Pazienti" "$card") || fail "the second start's card did not open"
xdotool windowfocus --sync "$second_card"
click_in_container "$second_card" 888 46
type_in_field "$second_card" 200 53 "Bianchi Anna"
type_in_field "$second_card" 300 101 "347 7654321"
type_in_field "$second_card" 200 325 "BNCNNA85M41F205Q"
click_in_container "$second_card" 888 124
answer_message "saving the second start's card" Return
[[ $(stat -c %s "$folder/Pazienti.pro") == 8872 ]] || fail "the second start's card was not added to the archive"
second_launcher=$(back_to_launcher "$second_card" 888 475 "the second start's card")
click_in_container "$second_launcher" 968 671
wait_for_end "$second_pid" "the second start's exit picture" "$work/second.log"
second_pid=""
xdotool windowfocus --sync "$card"

# The list of patients to recontact, over the card.
click_in_container "$card" 888 358
picture_and_close " Riepilogo pazienti da ricontattare" recontact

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
export_both_formats " Esporta archivio pazienti in Excel" Pazienti "Rossi Mario" "RSSMRA80A01H501U" "Bianchi Anna"

# The patient search from the card lists the archive's cards.
click_in_container "$card" 888 241
search=$(visible_window " Trova pazienti in archivio") || fail "the patient search did not open"
screenshot search "$search"
click_in_window "$search" 757 511
sleep 1
screenshot search-results "$search"
click_in_window "$search" 104 511
wait_closed "$search" "the patient search"

launcher=$(back_to_launcher "$card" 888 475 "the patient card")

click_in_container "$launcher" 745 558
certificates=$(visible_window " Brevano - Emissione Certificati") || fail "the certificate window did not open"
screenshot certificates
click_in_container "$certificates" 857 31
picture_and_close " Certificati in scadenza" renewals

# A certificate for the card's patient, saved, then printed: where no printer is installed the
# program offers a PDF file instead, which pdftotext reads back.
type_in_field "$certificates" 500 180 "Rossi Mario"
type_in_field "$certificates" 500 232 "Roma"
type_in_field "$certificates" 880 232 "01/01/1980"
type_in_field "$certificates" 500 284 "Via Roma 1, Roma"
click_in_container "$certificates" 118 31
answer_message "saving the certificate" Return
[[ $(stat -c %s "$folder/Certificati.pro" 2>/dev/null) == 1975 ]] || fail "the certificate archive does not hold one certificate"
click_in_container "$certificates" 431 32
print_dialog=$(visible_window " Stampa certificato medico") || fail "the certificate's print window did not open"
screenshot print-certificate "$print_dialog"
xdotool windowfocus --sync "$print_dialog"
xdotool key Return
answer_message "printing without a printer" Return
save_dialog=$(visible_window "Salva come PDF") || fail "no file was asked for the PDF"
screenshot save-as-pdf "$save_dialog"
printout="$work/certificato.pdf"
typed_printout=$printout
[[ -n "${BREVANO_RUNNER:-}" ]] && typed_printout="Z:${printout//\//\\}"
type_into "$save_dialog" "$typed_printout"
wait_closed "$save_dialog" "the choice of the PDF file"
for _ in $(seq 100); do [[ -s "$printout" ]] && break; sleep 0.1; done
certificate_text=$(pdftotext -layout "$printout" -) || fail "the printed certificate is not a PDF pdftotext reads"
for text in "Rossi Mario" "Dott. Giuseppe Verdi"; do
  [[ "$certificate_text" == *"$text"* ]] || fail "the printed certificate does not show $text: $certificate_text"
done

click_in_container "$certificates" 771 31
export_both_formats " Esporta archivio certificati medici in Excel" Certificati "Medico certificatore" "Data emissione" "Rossi Mario"
launcher=$(back_to_launcher "$certificates" 961 31 "the certificate window")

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

# The exit picture sits at 960, 662 (17 x 18) in the launcher's container.
click_in_container "$launcher" 968 671
wait_for_end "$program_pid" "the exit picture" "$work/program.log"
program_pid=""

# Printing through the system's print dialog onto a printer it lists, started again with one: the
# card and the certificate saved above, each shown by "first card" and printed with the dialog's
# default choices, read back from the PDF the printer wrote.
start_pdf_printer
start_program "$folder" "$work/printing.log"
program_pid=$started_pid
launcher=$(log_in "the start with a printer")
# Accepts the print dialog the click on $1 opens with Return (its default printer).
print_through_dialog() {
  local dialog
  dialog=$(visible_window "(Stampa|Print)") || fail "$1 opened no print dialog"
  screenshot "print-dialog-$2" "$dialog"
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  wait_closed "$dialog" "the print dialog of $1"
}
click_in_container "$launcher" 250 558
card=$(visible_window " Brevano - Archivio Pazienti") || fail "the patient archive did not open"
click_in_container "$card" 813 657
click_in_container "$card" 888 280
print_through_dialog "the card's Stampa" card
[[ $(printed_text) == *"Rossi Mario"* ]] || fail "the printed card does not show its patient"
launcher=$(back_to_launcher "$card" 888 475 "the patient card")
click_in_container "$launcher" 745 558
certificates=$(visible_window " Brevano - Emissione Certificati") || fail "the certificate window did not open"
click_in_container "$certificates" 541 32
click_in_container "$certificates" 431 32
print_dialog=$(visible_window " Stampa certificato medico") || fail "the certificate's print window did not open"
xdotool windowfocus --sync "$print_dialog"
xdotool key Return
print_through_dialog "the certificate's Stampa" certificate
[[ $(printed_text) == *"Rossi Mario"* ]] || fail "the printed certificate does not show its patient"
launcher=$(back_to_launcher "$certificates" 961 31 "the certificate window")
click_in_container "$launcher" 968 671
wait_for_end "$program_pid" "printing" "$work/printing.log"
program_pid=""
stop_pdf_printer

# The program started from a folder it cannot write in (a read-only mount; for a user other than
# root, a folder without write permission) says so at once, and ends when the message is closed.
mkdir "$read_only"
cp -r "$folder/." "$read_only/"
if [[ $(id -u) == 0 ]]; then
  mount --bind "$read_only" "$read_only" && mount -o remount,bind,ro "$read_only" ||
    fail "the read-only folder could not be mounted"
else
  chmod -R a-w "$read_only"
fi
! touch "$read_only/prova" 2>/dev/null || fail "the read-only folder takes files"
start_program "$read_only" "$work/read-only.log"
program_pid=$started_pid
message=$(visible_window "Brevano" 600) || fail "the program started from a read-only folder said nothing"
screenshot read-only-folder "$message"
not_visible " Brevano - Autenticazione" || fail "the program started from a read-only folder asked for the password"
xdotool windowfocus --sync "$message"
xdotool key Return
wait_for_end "$program_pid" "its message about a read-only folder" "$work/read-only.log"
program_pid=""
echo "smoke test passed"
