# Shared steps of the journeys: each journey starts the built roadlog program as a user
# does (a private X display at 1280 x 800 with the openbox window manager, a fresh home,
# the default video output), acts with real X input events and checks from outside the
# process what a person would see. Sourced by every journey; the stage script runs them.
#
# A journey calls j_begin NAME first; everything it starts ends when it exits.

set -euo pipefail

J_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
J_BUILD=${ROADLOG_BUILD:-$J_ROOT/build}
J_ROADLOG=$J_BUILD/src/app/viewer/roadlog
J_MKCARD=$J_BUILD/tools/mkcard/roadlog-mkcard
J_INFO=$J_BUILD/src/cli/info/roadlog-info
# Main window size; its controls are addressed in these coordinates.
J_W=1024
J_H=600

j_log() { echo "[${J_NAME:-journey}] $*" >&2; }

j_fail() {
  j_log "FAIL: $*"
  j_shot "failure" || true
  j_log "windows at failure:"; j_windows >&2 || true
  [ -s "${J_TMP:-/nonexistent}/roadlog.err" ] && tail -20 "$J_TMP/roadlog.err" >&2
  exit 1
}

j_cleanup() {
  local pid
  for pid in ${J_PID:-} ${J_WM_PID:-} ${J_XVFB_PID:-}; do
    kill "$pid" 2>/dev/null || true
  done
  sleep 0.2
  for pid in ${J_PID:-} ${J_WM_PID:-} ${J_XVFB_PID:-}; do
    kill -9 "$pid" 2>/dev/null || true
  done
  [ -n "${J_TMP:-}" ] && rm -rf "$J_TMP"
}

# j_begin NAME [--no-wm]: scratch folders, a fresh home and XDG folders, a private display
# with (or without) the window manager.
j_begin() {
  J_NAME=$1
  shift
  J_OUT=$J_BUILD/journeys/$J_NAME
  rm -rf "$J_OUT"
  mkdir -p "$J_OUT"
  J_TMP=$(mktemp -d /tmp/roadlog-journey.XXXXXX)
  trap j_cleanup EXIT
  export HOME=$J_TMP/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_RUNTIME_DIR=$J_TMP/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$HOME/Pictures"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  unset ROADLOG_VIDEO ROADLOG_VIDEO_OUTPUT QT_QPA_PLATFORM WAYLAND_DISPLAY
  export LANG=C.UTF-8 LC_ALL=
  if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
  local fd_file=$J_TMP/display
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  J_XVFB_PID=$!
  j_until 10 test -s "$fd_file" || j_fail "Xvfb did not start"
  export DISPLAY=:$(cat "$fd_file")
  if [ "${1:-}" != "--no-wm" ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    J_WM_PID=$!
    j_until 10 j_wm_running || j_fail "openbox did not start"
  fi
}

j_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# j_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails after
# SECONDS.
j_until() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  while ! "$@" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# j_card DIR [roadlog-mkcard options]: a generated card of short recordings. The same
# options give the same card, so it is made once per build and copied.
j_card() {
  local dir=$1
  shift
  local key
  key=$(echo "$*" | md5sum | cut -c1-12)
  local cached=$J_BUILD/journeys/.cards/$key
  if [ ! -d "$cached" ]; then
    rm -rf "$cached.tmp"
    "$J_MKCARD" "$cached.tmp" "$@" >/dev/null
    mv "$cached.tmp" "$cached"
  fi
  rm -rf "$dir"
  cp -r "$cached" "$dir"
}

# j_start [roadlog arguments]: starts the viewer and waits for its main window.
j_start() {
  "$J_ROADLOG" "$@" >"$J_TMP/roadlog.out" 2>"$J_TMP/roadlog.err" &
  J_PID=$!
  j_until 20 j_find_main || j_fail "the main window did not appear"
  j_log "roadlog $* (pid $J_PID, window $J_MAIN)"
}

j_find_main() {
  J_MAIN=$(xdotool search --onlyvisible --pid "$J_PID" --name '^Roadlog$' 2>/dev/null | head -1)
  [ -n "$J_MAIN" ]
}

# j_wait_listed: the record list shows rows.
j_wait_listed() {
  j_until 15 j_list_has_rows || j_fail "the record list shows no recordings"
}
j_list_has_rows() { [ "$(j_mean "$(j_shot list)" 822 75 190 40)" -gt 8 ]; }

j_alive() { kill -0 "$J_PID" 2>/dev/null; }

# Visible windows of the viewer, one per line: id x y width height title.
j_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$J_PID" 2>/dev/null); do
    local geo
    geo=$(xwininfo -id "$w" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
      /Width:/{w=$2} /Height:/{h=$2} /Map State/{m=$3} END{print x, y, w, h, m}')
    case "$geo" in *IsViewable) ;; *) continue ;; esac
    echo "$w ${geo% IsViewable} $(xdotool getwindowname "$w" 2>/dev/null)"
  done
}

j_window_count() { j_windows | wc -l; }

# j_window_named REGEX: the id of the visible window of the viewer whose title matches.
j_window_named() {
  j_windows | awk -v re="$1" '{t=$0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", t); if (t ~ re) {print $1; exit}}' |
    grep .
}

# j_geometry WINDOW: "x y width height" on the screen.
j_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# j_on_screen WINDOW: the whole window lies inside the 1280 x 800 screen.
j_on_screen() {
  local x y w h
  read -r x y w h < <(j_geometry "$1")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 800 ]
}

# Input, in main window coordinates unless a window is given. (No --sync on the move:
# xdotool then waits many seconds for a motion that never comes when the pointer is already
# there.)
j_point() { xdotool mousemove --window "${3:-$J_MAIN}" "$1" "$2"; sleep 0.05; }
j_click() { j_point "$@"; xdotool click 1; sleep 0.15; }
j_dclick() { j_point "$@"; xdotool click --repeat 2 --delay 80 1; sleep 0.15; }
j_rclick() { j_point "$@"; xdotool click 3; sleep 0.15; }
j_key() { xdotool key --delay 60 "$@"; sleep 0.15; }
j_type() { xdotool type --delay 40 "$1"; }
j_hover() { j_point "$@"; }

# j_shot NAME: the whole screen as $J_OUT/NAME.png; prints the path.
j_shot() {
  import -display "$DISPLAY" -window root "$J_OUT/$1.png" 2>/dev/null
  echo "$J_OUT/$1.png"
}

# Screen position of a point of the main window.
j_origin() { read -r J_MX J_MY _ _ < <(j_geometry "$J_MAIN"); }

# j_mean SHOT X Y W H: mean brightness 0..255 of a region of the main window in a shot.
j_mean() {
  j_origin
  convert "$1" -crop "$4x$5+$((J_MX + $2))+$((J_MY + $3))" +repage -colorspace Gray \
    -format '%[fx:int(255*mean)]' info:
}

# j_region_rgb SHOT X Y W H: mean "r g b" of a region of the main window in a shot.
j_region_rgb() {
  j_origin
  convert "$1" -crop "$4x$5+$((J_MX + $2))+$((J_MY + $3))" +repage -scale 1x1! \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# j_diff SHOT_A SHOT_B X Y W H: how many pixels of a main window region differ.
j_diff() {
  j_origin
  local crop="$5x$6+$((J_MX + $3))+$((J_MY + $4))"
  compare -metric AE -fuzz 3% "$1[$crop]" "$2[$crop]" null: 2>&1 | cut -d' ' -f1 || true
}

# j_video_moves: the front video area shows a changing picture.
j_video_moves() {
  local a b
  a=$(j_shot video-a)
  sleep 0.6
  b=$(j_shot video-b)
  [ "$(j_diff "$a" "$b" 10 42 800 450)" -gt 500 ]
}

# j_answers: the main window still reacts to a click: About opens its window, Esc closes it.
j_answers() {
  j_alive || j_fail "the viewer is gone"
  local before
  before=$(j_window_count)
  j_click 933 18
  j_until 5 j_more_windows_than "$before" || j_fail "About did not open: the window does not answer"
  j_key Escape
  j_until 5 j_windows_exactly "$before" || j_fail "About did not close on Esc"
}
j_more_windows_than() { [ "$(j_window_count)" -gt "$1" ]; }
j_windows_exactly() { [ "$(j_window_count)" -eq "$1" ]; }

# The viewer's message box (364 x 150): wait for it, then answer with a button.
J_BOX_TITLE='^Roadlog MSG BOX$'
j_box() { j_until "${1:-5}" j_window_named "$J_BOX_TITLE" >/dev/null || j_fail "no message box"; j_window_named "$J_BOX_TITLE"; }
j_box_gone() { ! j_window_named "$J_BOX_TITLE" >/dev/null; }
j_box_yes() { j_click 122 129 "$(j_box)"; j_until 5 j_box_gone || j_fail "the box stayed after Yes"; }
j_box_no() { j_click 242 129 "$(j_box)"; j_until 5 j_box_gone || j_fail "the box stayed after No"; }
j_box_ok() { j_click 182 129 "$(j_box)"; j_until 5 j_box_gone || j_fail "the box stayed after OK"; }

# j_close_viewer: closes the viewer with its own button and Yes in the confirmation.
j_close_viewer() {
  j_click 998 18
  j_box_yes
  j_until 10 j_gone || j_fail "the viewer did not quit"
  wait "$J_PID" || j_fail "the viewer exited with status $?"
}
j_gone() { ! kill -0 "$J_PID" 2>/dev/null; }

j_pass() { j_log "passed"; }

# ---- maps: companion windows (map, rear picture) and pictures -------------------------
# These take screen coordinates, as the companions are windows of their own.

# j_window_sized W H: the id of the viewer's visible window of that size.
j_window_sized() {
  j_windows | awk -v w="$1" -v h="$2" '$4 == w && $5 == h {print $1; exit}' | grep .
}
j_no_window_sized() { ! j_window_sized "$1" "$2" >/dev/null; }

# j_colour_count SHOT X Y W H COLOUR FUZZ%: how many pixels of a screen region are within
# FUZZ% of COLOUR.
j_colour_count() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off -fuzz "$7%" \
    -fill black +opaque "$6" -fill white -opaque "$6" -colorspace Gray \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# j_picture_box SHOT X Y W H: "left top width height" of the part of a screen region that is
# not black (a video picture between its black bars), relative to the region.
j_picture_box() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off -bordercolor black -border 1 \
    -fuzz 6% -trim -format '%[fx:page.x-1] %[fx:page.y-1] %w %h' info:
}

# j_window_at WINDOW X Y: the window's top-left corner on the screen is X Y.
j_window_at() {
  local x y
  read -r x y _ _ < <(j_geometry "$1")
  [ "$x" -eq "$2" ] && [ "$y" -eq "$3" ]
}
