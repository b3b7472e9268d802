#!/usr/bin/env bash
# The setup program under wine, in a wine prefix of its own as on a doctor's new PC: a silent
# installation, the installed program starting, an update over an installation in use that
# keeps the practice's files, and the uninstaller, which takes the program away and leaves those
# files in place.
#   windows_setup.sh SETUP_PROGRAM WINE_RUN
set -euo pipefail
setup=$1 wine_run=$2

source "$(dirname "$0")/virtual_display.sh"
work=$(mktemp -d)
program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A home of its own: wine links the user's desktop and menus to folders there.
export HOME=$work/home
mkdir -p "$HOME"
prefix=$work/prefix
run() { "$wine_run" "$prefix" "$@"; }
# A folder with a blank, as "Studio Medico" would be.
installed='C:\Studio Medico\Brevano'
folder="$prefix/drive_c/Studio Medico/Brevano"
wineserver_wait() { WINEPREFIX=$prefix wineserver -w; }

# NSIS reads /D= only as the end of its command line, unquoted even with blanks, as one types it
# at a Windows prompt: so it is typed there. wine would quote it, blank and all, were it passed to
# the setup program as an argument of its own.
setup_windows=$(run winepath -w "$setup" | tr -d '\r')
install() {
  read -ra words <<<"/D=$installed"
  run cmd /c "$setup_windows" /S "${words[@]}"
  wineserver_wait
}

install
for file in Brevano.exe brevano-archive.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll qt.conf translations/qtbase_it.qm libstdc++-6.dll Guida.pdf \
  unins000.dll "Disinstalla Brevano.exe"; do
  [[ -f "$folder/$file" ]] || fail "the installation lacks $file"
done
menu=$(find "$prefix/drive_c/users" -path '*Start Menu/Programs/Brevano/Brevano.lnk' | head -n 1)
[[ -n "$menu" ]] || fail "the Start menu has no Brevano"
desktop=$(compgen -G "$prefix/drive_c/users/*/Desktop/Brevano.lnk" | head -n 1) || fail "the desktop has no Brevano"
grep -q 'Uninstall\\\\Brevano\]' "$prefix/user.reg" || fail "Brevano is not in the list of installed programs"
grep -q '"UninstallString"=.*Disinstalla Brevano.exe' "$prefix/user.reg" ||
  fail "the list of installed programs does not name the uninstaller"

# The installed program starts from its own folder with its own DLLs.
start_virtual_display
"$wine_run" --display "$prefix" "$folder/Brevano.exe" >"$work/program.log" 2>&1 &
program_pid=$!
visible_window " Brevano - Autenticazione" 600 >/dev/null || fail "the installed program did not start: $(cat "$work/program.log")"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""
wineserver_wait

# The practice's files: an archive, its own password, a patient's folder, a copy.
printf 'cards of the practice' >"$folder/Pazienti.pro"
printf 'password of the practice' >"$folder/unins000.dll"
mkdir -p "$folder/Pazienti/Rossi Mario" "$folder/Backup"
printf 'report' >"$folder/Pazienti/Rossi Mario/referto.pdf"
printf 'copy' >"$folder/Backup/copia.zip"
cp -r "$folder" "$work/practice"
practice_files=(Pazienti.pro unins000.dll "Pazienti/Rossi Mario/referto.pdf" Backup/copia.zip)

install
for file in "${practice_files[@]}"; do
  cmp -s "$work/practice/$file" "$folder/$file" || fail "the update changed or removed $file"
done
[[ -f "$folder/Qt6Core.dll" && -f "$folder/Brevano.exe" ]] || fail "the update lost the program"

# The uninstaller runs where it lies (_?=) so that this script can wait for it.
run "$folder/Disinstalla Brevano.exe" /S "_?=$installed"
wineserver_wait
for file in Brevano.exe brevano-archive.exe Qt6Core.dll platforms/qwindows.dll qt.conf Guida.pdf; do
  [[ ! -e "$folder/$file" ]] || fail "the uninstaller left $file"
done
[[ ! -e "$folder/platforms" ]] || fail "the uninstaller left the plugin folder"
for file in "${practice_files[@]}"; do
  cmp -s "$work/practice/$file" "$folder/$file" || fail "the uninstaller changed or removed $file"
done
[[ ! -e "$menu" && ! -e "$desktop" ]] || fail "the uninstaller left the shortcuts"
! grep -q 'Uninstall\\\\Brevano\]' "$prefix/user.reg" || fail "Brevano is still in the list of installed programs"
echo "setup test passed"
