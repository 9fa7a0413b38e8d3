# Shared steps of the journeys: each journey starts the built roadlog program as a user
# does (a private X display at 1280 x 800 with the openbox window manager, a fresh home,
# the default video output), acts with real X input events and checks from outside the
# process what a person would see. Sourced by every journey; the stage script runs them.
#
# A journey calls j_begin NAME first; everything it starts ends when it exits.

set -euo pipefail

J_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
J_BUILD=${ROADLOG_BUILD:-$J_ROOT/build}
J_ROADLOG=$J_BUILD/src/viewer/roadlog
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
# options give the same card from the same generator, so it is made once per build (and
# again when the generator changes) and copied.
j_card() {
  local dir=$1
  shift
  local key
  key=$( (echo "$*"; md5sum <"$J_MKCARD") | md5sum | cut -c1-12)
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

# j_video_still: the front video area shows the same picture twice, 0.6 s apart.
j_video_still() {
  local a b
  a=$(j_shot still-a)
  sleep 0.6
  b=$(j_shot still-b)
  [ "$(j_diff "$a" "$b" 10 42 800 450)" -lt 50 ]
}

# j_answers: the main window still reacts to a click: About opens its window (titled with
# the program's name and version), Esc closes it. Found by its title, so a companion window
# that comes or goes meanwhile (the rear window across an auto-advance) does not count.
J_ABOUT_TITLE='^Roadlog [0-9]'
j_answers() {
  j_alive || j_fail "the viewer is gone"
  j_click 933 18
  j_until 5 j_window_named "$J_ABOUT_TITLE" >/dev/null ||
    j_fail "About did not open: the window does not answer"
  j_close_about
}
j_close_about() {
  # Esc goes to the focused window: not yet the about window the moment it is mapped.
  j_focus "$(j_window_named "$J_ABOUT_TITLE")" || true
  j_key Escape
  j_until 5 j_window_gone "$J_ABOUT_TITLE" || j_fail "About did not close on Esc"
}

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

# ---- print: the print preview, captures and the screenshot option ----

# j_window_stat SHOT WINDOW: "mean stddev" (0..255) of a window's area in a shot.
j_window_stat() {
  local x y w h
  read -r x y w h < <(j_geometry "$2")
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -colorspace Gray \
    -format '%[fx:int(255*mean)] %[fx:int(255*standard_deviation)]' info:
}

# j_preview: the id of the print preview window.
j_preview() { j_window_named '^Print Preview$'; }
j_preview_gone() { ! j_preview >/dev/null; }
j_preview_or_gone() { j_preview >/dev/null || ! j_alive; }

# j_preview_shows_page WINDOW: the preview draws a page with something printed on it: a
# light page over the grey background, and dark print on the page.
j_preview_shows_page() {
  local shot mean dev
  shot=$(j_shot preview)
  read -r mean dev < <(j_window_stat "$shot" "$1")
  [ "$mean" -gt 100 ] && [ "$dev" -gt 30 ]
}

# j_print_to_preview: Print while a recording plays: the preparing notice shows and goes,
# then the preview window opens on the screen with the report page in it (J_PREVIEW).
j_print_to_preview() {
  j_click 762 18
  j_box 10 >/dev/null
  j_shot preparing >/dev/null
  j_until 15 j_box_gone || j_fail "the preparing notice stayed"
  j_until 30 j_preview_or_gone || j_fail "no print preview after Print"
  j_alive || j_fail "the viewer died after Print ($(wait "$J_PID"; echo "exit status $?"))"
  J_PREVIEW=$(j_preview)
  j_log "print preview at $(j_geometry "$J_PREVIEW")"
  j_on_screen "$J_PREVIEW" || j_fail "the print preview is off screen"
  j_until 30 j_preview_shows_page "$J_PREVIEW" || j_fail "the print preview shows no page"
}

# j_jpegs DIR SUFFIX: how many JPEG pictures whose names end in SUFFIX.jpg lie in DIR.
j_jpegs() {
  local f n=0
  for f in "$1"/*"$2".jpg; do
    [ -f "$f" ] && identify -format '%m' "$f" 2>/dev/null | grep -qx JPEG && n=$((n + 1))
  done
  echo "$n"
}
j_has_jpeg() { [ "$(j_jpegs "$1" "$2")" -ge 1 ]; }

# j_answers_after_busy: j_answers for the moments after a capture or print, while the main
# window still refuses About for the seconds its busy flag lasts: tries About once a second
# until its window opens.
j_answers_after_busy() {
  j_alive || j_fail "the viewer is gone"
  local deadline=$((SECONDS + 15))
  while j_click 933 18; ! j_until 1 j_window_named "$J_ABOUT_TITLE" >/dev/null; do
    [ $SECONDS -lt $deadline ] || j_fail "About did not open: the window does not answer"
  done
  j_close_about
}
# ---- settings: waiting for the viewer's other windows, focus, playback resumed ----

# j_wait_window REGEX [SECONDS]: waits for a visible window of the viewer whose title
# matches REGEX and prints its id.
j_wait_window() {
  j_until "${2:-10}" j_window_named "$1" >/dev/null || j_fail "no window titled $1"
  j_window_named "$1"
}
j_window_gone() { ! j_window_named "$1" >/dev/null; }
# j_wait_window_gone REGEX [SECONDS]: the window titled REGEX has gone.
j_wait_window_gone() { j_until "${2:-10}" j_window_gone "$1" || j_fail "the window $1 stayed"; }
# j_focus WINDOW: the window manager gives WINDOW the keyboard focus.
j_focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }
# j_plays [WHAT]: the front picture moves again within a few seconds.
j_plays() { j_until 10 j_video_moves || j_fail "${1:-playback did not resume}"; }

# --- texts: tooltips, the empty list's hint, a second start, the list's marks -----------

# j_tooltip_shown: a tooltip window of the viewer is on screen.
j_tooltip_shown() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$J_PID" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
  done
  return 1
}
j_no_tooltip() { ! j_tooltip_shown; }

# j_tooltip_at X Y NAME: resting the mouse on the point (main window coordinates) shows a
# tooltip; the mouse first rests on a place without one until no tooltip is left.
j_tooltip_at() {
  j_hover 400 300
  j_until 10 j_no_tooltip || j_fail "a tooltip stays up away from the buttons"
  # Qt starts its tooltip timer on a mouse move inside the control, and takes the tooltip
  # down whenever a window of the program gains or loses the focus (the rear window and the
  # maps do while playback moves on): a person then moves the mouse a little again.
  local try
  for try in 1 2 3; do
    j_hover "$1" "$2"
    j_hover "$(($1 + try % 2))" "$(($2 + 1))"
    j_until 3 j_tooltip_shown && return 0
  done
  j_fail "no tooltip over $3 at $1,$2"
}

# j_rgb_near SHOT X Y W H R G B TOLERANCE: the mean colour of the region is within TOLERANCE
# of R G B in each component.
j_rgb_near() {
  local r g b
  read -r r g b < <(j_region_rgb "$1" "$2" "$3" "$4" "$5")
  [ $((r > $6 ? r - $6 : $6 - r)) -le "$9" ] && [ $((g > $7 ? g - $7 : $7 - g)) -le "$9" ] &&
    [ $((b > $8 ? b - $8 : $8 - b)) -le "$9" ]
}

# j_yellow_pixels SHOT X Y W H: how many pixels of the region are the program's yellow.
j_yellow_pixels() {
  j_origin
  convert "$1" -crop "$4x$5+$((J_MX + $2))+$((J_MY + $3))" +repage \
    -fx 'r > 0.7 && g > 0.55 && b < 0.35 ? 1 : 0' -format '%[fx:int(w*h*mean+0.5)]' info:
}

# ---- keys: reading the picture, still and moving video, full screen ----

# j_frame_index_at SHOT X Y W H [AW AH]: the frame number the sample-card generator burns
# into the picture (its bottom strip of 20 cells), read from a screen region that holds the
# picture; a mirrored picture reads too. Prints -1 when unreadable. With the picture's
# shape AW:AH the picture is where the view puts it (centred, as large as fits); without,
# black bars around it are trimmed off.
j_frame_index_at() {
  local pic=$J_TMP/frame-index.png
  if [ $# -ge 7 ]; then
    local pw=$4 ph=$5
    if [ $(($4 * $7)) -gt $(($5 * $6)) ]; then pw=$(($5 * $6 / $7)); else ph=$(($4 * $7 / $6)); fi
    convert "$1" -crop "${pw}x${ph}+$(($2 + ($4 - pw) / 2))+$(($3 + ($5 - ph) / 2))" +repage "$pic"
  else
    convert "$1" -crop "$4x$5+$2+$3" +repage -bordercolor black -border 1 -fuzz 6% -trim \
      +repage "$pic"
  fi
  local w h
  read -r w h < <(identify -format '%w %h' "$pic")
  if [ "$w" -lt 20 ] || [ "$h" -lt 16 ]; then echo -1; return; fi
  # The middle half of the strip's height, averaged per cell.
  convert "$pic" -crop "${w}x$((h / 16 > 0 ? h / 16 : 1))+0+$((h - h / 8 + h / 32))" +repage \
    -colorspace Gray -filter box -resize '20x1!' -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 { split($2, c, ","); v[n++] = c[1] + 0 }
      function decode(rev,   i, l, white, black, t, val, par, one, cell) {
        for (i = 0; i < 20; i++) l[i] = rev ? v[19 - i] : v[i]
        white = l[0]; black = l[1]
        if (white - black < 40) return -1
        t = (white + black) / 2; val = 0; par = 0
        for (i = 0; i < 16; i++) { one = l[2 + i] > t ? 1 : 0; val = val * 2 + one; par = (par + one) % 2 }
        if ((l[18] > t ? 1 : 0) != par || l[19] > t) return -1
        return val
      }
      END { r = decode(0); if (r < 0) r = decode(1); print r }'
}

# j_frame_index SHOT: the frame number of the picture in the rear window (its view lies at
# 2,19 with a 2-pixel frame around), which, unlike the front picture, no companion window
# covers. Both cameras of a generated recording carry the same number; the journeys' rear
# camera is 160 x 96 (J_REAR_SHAPE).
J_REAR_SHAPE="160 96"
j_frame_index() {
  local rear x y w h
  rear=$(j_window_named '^Video window 2$') || { echo -1; return; }
  read -r x y w h < <(j_geometry "$rear")
  # shellcheck disable=SC2086
  j_frame_index_at "$1" $((x + 2)) $((y + 19)) $((w - 4)) $((h - 21)) $J_REAR_SHAPE
}

# The record list's rows lie 20 pixels apart from y 73 in the list at x 822..1012.
# j_row_lit ROW: the row (from 1) shows a text; j_row_dark ROW: it does not.
j_row_lit() { [ "$(j_mean "$(j_shot "row$1")" 860 $((73 + 20 * ($1 - 1) + 4)) 140 12)" -gt 8 ]; }
j_row_dark() { ! j_row_lit "$1"; }
# j_row_selected ROW: the row is filled grey, as the current one is while it plays.
j_row_selected() { j_rgb_near "$(j_shot "selected$1")" 990 $((73 + 20 * ($1 - 1) + 2)) 20 14 112 112 112 20; }
# j_frame_near FRAME SPREAD: the rear picture's frame number lies within SPREAD of FRAME.
j_frame_near() {
  local f
  f=$(j_frame_index "$(j_shot frame)")
  [ "$f" -ge $(($1 - $2)) ] && [ "$f" -le $(($1 + $2)) ]
}

# j_region_changed SHOT X Y W H: a fresh shot differs from SHOT in that main window region.
j_region_changed() {
  [ "$(j_diff "$1" "$(j_shot now)" "$2" "$3" "$4" "$5")" -gt 100 ]
}

J_FULL_TITLE='^Roadlog full screen$'
j_full_shown() { j_window_named "$J_FULL_TITLE" >/dev/null; }
j_full_gone() { ! j_full_shown; }
# j_diff_below SHOT X Y W H: a fresh shot is like SHOT in that main window region.
j_diff_below() { [ "$(j_diff "$1" "$(j_shot now)" "$2" "$3" "$4" "$5")" -lt 50 ]; }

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
