#!/usr/bin/env bash
# The Windows program on a laptop's screen at a scale above 100 %: the patient card and the
# certificate window, opened from the launcher, lie whole on the screen, their hint bar and the
# container's bottom row with them, and the container takes the height there is, no less.
#   display_scaling.sh PASSWORD FOLDER WINE_RUN PREFIX WIDTHxHEIGHT DPI
# FOLDER is the laid program folder, copied afresh; PREFIX a wine prefix for this test alone, its
# system scale set to DPI (96 is 100 %); WIDTHxHEIGHT the screen, which stands for the work area.
# Pictures of both windows go to BREVANO_SCREENSHOTS when it is set.
set -euo pipefail
password=$1 source_folder=$2 wine_run=$3 prefix=$4 screen=$5 dpi=$6
screen_width=${screen%x*} screen_height=${screen#*x}

source "$(dirname "$0")/virtual_display.sh"
work=$(mktemp -d)
folder="$work/Brevano"
program_pid="" display_pid="" manager_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  [[ -n "$manager_pid" ]] && kill "$manager_pid" 2>/dev/null || true
  [[ -n "$display_pid" ]] && kill "$display_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Arithmetic with fractions.
calc() { awk "BEGIN { print $* }"; }
holds() { awk "BEGIN { exit !($*) }"; }

# The system's scale, where wine reads it: the user's and the machine's settings.
"$wine_run" "$prefix"
for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  "$wine_run" "$prefix" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null ||
    fail "cannot set LogPixels under $key"
done
WINEPREFIX=$prefix wineserver -w

# A screen of the size given, with a window manager to maximise windows as Windows does.
number_file=$work/display-number
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
display_pid=$!
for _ in $(seq 200); do [[ -s "$number_file" ]] && break; sleep 0.1; done
[[ -s "$number_file" ]] || fail "the virtual display did not start"
DISPLAY=":$(cat "$number_file")"
export DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
manager_pid=$!
sleep 1

cp -r "$source_folder" "$folder"
"$wine_run" --display "$prefix" "$folder/Brevano.exe" >"$work/program.log" 2>&1 &
program_pid=$!

password_window=$(visible_window " Brevano - Autenticazione" 600) ||
  fail "the password window did not appear: $(cat "$work/program.log")"
xdotool windowfocus --sync "$password_window"
xdotool type --delay 30 "$password"
xdotool key Return
# The password's hash takes its time on a busy machine.
launcher=$(visible_window " Brevano" 600) || fail "the password did not bring the launcher"
wait_closed "$password_window" "the password window"

# Window $1's place on the screen (X, Y) and size (WIDTH, HEIGHT) once the window manager has
# done with it. xwininfo, as xdotool counts a framed window's offset twice.
settled_geometry() {
  local before="" now
  for _ in $(seq 50); do
    now=$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
      /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { printf "X=%d Y=%d WIDTH=%d HEIGHT=%d", x, y, w, h }')
    [[ "$now" == "$before" ]] && break
    before=$now
    sleep 0.5
  done
  eval "$now"
}

# The band of colour #0D0DCD behind the hint bar, within window geometry X Y WIDTH HEIGHT on
# the screen's picture: "width height top bottom" of the longest run of rows it fills at least
# half of, in screen pixels. xwdtopnm writes samples of 8 or 16 bits, by the screen's visual.
hint_band() {
  xwd -root -silent | xwdtopnm 2>/dev/null | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, i = [], 0
while len(fields) < 4:
    while data[i:i + 1].isspace(): i += 1
    j = i
    while not data[j:j + 1].isspace(): j += 1
    fields.append(data[i:j]); i = j
width, height, maxval = int(fields[1]), int(fields[2]), int(fields[3])
pixels = data[i + 1:]
if maxval > 255: pixels = pixels[0::2]  # samples of two bytes, the high one first
x0, y0, w, h = map(int, sys.argv[1:5])
left, right = max(x0, 0), min(x0 + w, width)
counts = {}
for y in range(max(y0, 0), min(y0 + h, height)):
    row = pixels[(y * width + left) * 3:(y * width + right) * 3]
    counts[y] = sum(1 for r, g, b in zip(row[0::3], row[1::3], row[2::3]) if (r, g, b) == (13, 13, 205))
widest = max(counts.values(), default=0)
best, run = None, None
for y in sorted(counts):
    if widest and counts[y] * 2 >= widest:
        run = (run[0], y) if run and run[1] == y - 1 else (y, y)
        if best is None or run[1] - run[0] > best[1] - best[0]: best = run
    else:
        run = None
if best: print(widest, best[1] - best[0] + 1, best[0], best[1])
' "$X" "$Y" "$WIDTH" "$HEIGHT"
}

# Checks the maximized window $1 ($2 names it) whose centred container of $3 x 692 holds the hint
# band $4 x $5 at container row $6; sets scale to the window's pixels per layout pixel.
check_whole() {
  local window=$1 name=$2 container_width=$3 band_width=$4 band_height=$5 band_top=$6
  settled_geometry "$window"
  (( X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height )) ||
    fail "$name reaches past the ${screen} screen: ${WIDTH}x${HEIGHT} at $X,$Y"
  # Its title bar too, drawn by the window manager above it.
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  [[ -n "$extents" ]] || fail "$name has no frame"
  IFS=, read -r _ _ frame_top _ <<<"$extents"
  (( Y - frame_top >= 0 )) || fail "the title bar of $name lies above the screen: $extents at $Y"

  # A window just shown may not have painted yet.
  local band=""
  for _ in $(seq 10); do
    band=$(hint_band) || fail "cannot read the screen's picture"
    [[ -n "$band" ]] && break
    sleep 0.5
  done
  [[ -n "$band" ]] || fail "$name shows no hint bar"
  read -r measured_width measured_height band_first band_last <<<"$band"
  scale=$(calc "$measured_width / $band_width")
  # Cut by the screen's edge, the band would be lower than its width makes it.
  holds "$measured_height >= $band_height * $scale - 2 && $measured_height <= $band_height * $scale + 2" ||
    fail "the hint bar of $name is not whole: ${measured_width}x$measured_height, rows $band_first to $band_last"
  local container_bottom
  container_bottom=$(calc "$band_last + 1 + (692 - $band_top - $band_height) * $scale")
  holds "$container_bottom <= $Y + $HEIGHT + 1" ||
    fail "the container of $name ends at row $container_bottom, below the window's ${Y}+${HEIGHT}"
  # Its text as large as the space allows: the container takes the window's height.
  holds "692 * $scale >= $HEIGHT * 0.97" ||
    fail "$name draws smaller than the screen allows: scale $scale, ${HEIGHT} rows for 692"
  holds "$container_width * $scale <= $WIDTH + 1" || fail "$name is narrower than its container at scale $scale"
}
# Clicks point x, y of the $2-wide, 692-high container centred in window $1, at $scale.
click_in_container() {
  settled_geometry "$1"
  xdotool mousemove --window "$1" "$(calc "int(($WIDTH - $2 * $scale) / 2 + $3 * $scale)")" \
    "$(calc "int(($HEIGHT - 692 * $scale) / 2 + $4 * $scale)")" click 1
}

picture() { screenshot "display-scaling-${dpi}dpi-${screen}-$1"; }

# The launcher's patient archive picture (368 wide, its centre 250 left of the middle), clicked
# where the system's scale alone puts it: whatever factor the program takes on top, the point
# stays within the picture.
settled_geometry "$launcher"
scale=$(calc "$dpi / 96")
click_in_container "$launcher" 995 248 338
card=$(visible_window " Brevano - Archivio Pazienti" 300) || fail "the patient archive did not open"
check_whole "$card" "the patient card" 995 777 32 642
picture card
click_in_container "$card" 995 888 475
wait_closed "$card" "the patient card"

launcher=$(visible_window " Brevano") || fail "closing the card did not bring the launcher back"
click_in_container "$launcher" 995 744 338
certificates=$(visible_window " Brevano - Emissione Certificati" 300) || fail "the certificate window did not open"
check_whole "$certificates" "the certificate window" 994 978 36 648
picture certificates
click_in_container "$certificates" 994 961 31
wait_closed "$certificates" "the certificate window"

launcher=$(visible_window " Brevano") || fail "closing the certificates did not bring the launcher back"
click_in_container "$launcher" 995 968 671
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end after the exit picture"; fi
# wine's server kills a process still there a second after its last thread ended: on a busy
# machine an ordinary end may arrive as SIGKILL.
status=0
wait "$program_pid" || status=$?
(( status == 0 || status == 128 + 9 )) || fail "the program ended with status $status: $(cat "$work/program.log")"
program_pid=""
echo "display scaling test passed: ${screen} at $dpi DPI, layout scale $scale"
