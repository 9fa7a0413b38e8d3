#!/usr/bin/env bash
# Pictures keep their shape: a 4:3 front camera in the 16:9 video area of the main window
# and in the full-screen window shows between black bars left and right, not stretched.
# Checked on the default output (shared memory); the full-screen window is left with Esc.
# Last, the main window is dragged by its picture.
source "$(dirname "$0")/lib.sh"
j_begin aspect
j_card "$J_TMP/card" --count 2 --duration 6 --front 320x240@10
j_start --lang en "$J_TMP/card"
j_wait_listed
# The map off: the small map lies over the top left of the video area.
j_click 648 18
j_until 5 j_no_window_sized 300 150 || j_fail "the map button did not hide the map"
j_dclick 900 80
j_until 10 j_video_moves || j_fail "the recording does not play"

# j_four_by_three X Y W H: the non-black part of a screen region, centred between equal bars
# left and right, is 4:3 within 3 %.
j_four_by_three() {
  local shot bx by bw bh w h
  shot=$(j_shot aspect-check)
  read -r bx by bw bh < <(j_picture_box "$shot" "$1" "$2" "$3" "$4")
  w=$(($3 - 2 * bx))
  h=$(($4 - 2 * by))
  J_ASPECT_SEEN="picture ${w}x${h} (box $bx $by $bw $bh)"
  [ "$bw" -gt 10 ] && [ $((w * 3 * 97)) -le $((h * 4 * 100)) ] &&
    [ $((w * 3 * 103)) -ge $((h * 4 * 100)) ]
}

j_origin
j_until 10 j_four_by_three $((J_MX + 10)) $((J_MY + 42)) 800 450 ||
  j_fail "the main view's picture is not 4:3 ($J_ASPECT_SEEN)"
j_shot main-view >/dev/null

# Full screen: a window over the whole screen, the picture below its 40-pixel caption row.
j_click 819 18
j_until 10 j_window_sized 1280 800 >/dev/null || j_fail "full screen did not open"
j_until 10 j_four_by_three 0 40 1280 760 ||
  j_fail "the full-screen picture is not 4:3 ($J_ASPECT_SEEN)"
j_shot full-screen >/dev/null
j_key Escape
j_until 10 j_no_window_sized 1280 800 || j_fail "Esc did not leave full screen"

# Dragged by its picture, the main window follows the pointer (and does not jump).
read -r mx my _ _ < <(j_geometry "$J_MAIN")
xdotool mousemove --sync --window "$J_MAIN" 400 300 mousedown 1
xdotool mousemove_relative --sync -- -10 0
xdotool mousemove_relative --sync -- -30 30
xdotool mouseup 1
j_until 5 j_window_at "$J_MAIN" $((mx - 40)) $((my + 30)) ||
  j_fail "the main window did not follow a drag by its picture: $(j_geometry "$J_MAIN") from $mx $my"

j_answers
j_close_viewer
j_pass
