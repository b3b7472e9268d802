# Sourced by the end-to-end scripts: a virtual display of their own and the windows on it.
# The caller defines fail and removes the display with stop_virtual_display.

xvfb_pid=""
window_manager_pid=""
# Starts Xvfb on a free display number and points DISPLAY at it; with BREVANO_WINDOW_MANAGER
# set, also a window manager, which wine needs to maximise a window as Windows does.
start_virtual_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do [[ -s "$number_file" ]] && break; sleep 0.1; done
  local number
  number=$(cat "$number_file")
  rm -f "$number_file"
  [[ -n "$number" ]] || fail "the virtual display did not start"
  export DISPLAY=":$number"
  unset QT_QPA_PLATFORM
  if [[ -n "${BREVANO_WINDOW_MANAGER:-}" ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    window_manager_pid=$!
    sleep 1
  fi
}
stop_virtual_display() {
  [[ -n "$window_manager_pid" ]] && kill "$window_manager_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
}

# The id of the visible window whose caption is exactly $1, waiting up to $2 tenths of a second
# (10 s when not given) for it to appear.
visible_window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
not_visible() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# Waits for window $1 (an id) to close; $2 says which window, for the failure.
wait_closed() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "$2 did not close"
}

# A picture in $BREVANO_SCREENSHOTS/$1.png, when that folder is given, for the person who changes
# the windows to look at: of window $2 alone when given, else of the whole display. Under wine a
# dialog over its owner shows black in a picture of the display, though painted: it is taken
# alone. A window just shown may not have painted yet: the picture waits a second.
screenshot() {
  [[ -n "${BREVANO_SCREENSHOTS:-}" ]] || return 0
  mkdir -p "$BREVANO_SCREENSHOTS"
  sleep 1
  local source=(-root)
  [[ -n "${2:-}" ]] && source=(-id "$2")
  xwd "${source[@]}" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$BREVANO_SCREENSHOTS/$1.png"
}
