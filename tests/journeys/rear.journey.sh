#!/usr/bin/env bash
# The rear camera's window through its states, as a user clicks them: over the front picture,
# collapsed to a strip, open again, enlarged beside the main window (wholly on the screen,
# the 16:9 rear picture between black bars rather than stretched to the window's 4:3),
# undocked and dragged by its picture, docked again and back to its small place.
source "$(dirname "$0")/lib.sh"
j_begin rear
j_card "$J_TMP/card" --count 2 --duration 6 --rear 320x180@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 80

j_rear() { j_window_named '^Video window 2$'; }
j_rear_sized() { [ "$(j_geometry "$(j_rear)" | cut -d' ' -f3,4)" = "$1 $2" ]; }
j_until 10 j_rear >/dev/null || j_fail "the rear window did not appear"
rear=$(j_rear)
j_origin
j_until 5 j_window_at "$rear" $((J_MX + 586)) $((J_MY + 306)) ||
  j_fail "the rear window is not over the front picture: $(j_geometry "$rear")"

# j_rear_aspect_ok PX PY PW PH: the rear picture inside the window's picture area (window
# coordinates) keeps the 16:9 shape of the stream: measured from its black bars, which are
# the same above and below, it is 16:9 within 3 %.
j_rear_aspect_ok() {
  local shot x y bx by bw bh w h
  shot=$(j_shot rear-check)
  read -r x y _ _ < <(j_geometry "$rear")
  read -r bx by bw bh < <(j_picture_box "$shot" $((x + $1)) $((y + $2)) "$3" "$4")
  w=$(($3 - 2 * bx))
  h=$(($4 - 2 * by))
  J_REAR_SEEN="picture ${w}x${h} (box $bx $by $bw $bh)"
  [ "$bw" -gt 10 ] && [ $((w * 900 * 97)) -le $((h * 1600 * 100)) ] &&
    [ $((w * 900 * 103)) -ge $((h * 1600 * 100)) ]
}
j_until 10 j_rear_aspect_ok 2 19 220 165 ||
  j_fail "the small rear picture is not 16:9 ($J_REAR_SEEN)"

# Collapse to a strip and open again (the same button place).
j_click 211 9 "$rear"
j_until 5 j_rear_sized 224 18 || j_fail "collapse did not make a strip: $(j_geometry "$rear")"
j_click 211 9 "$rear"
j_until 5 j_rear_sized 224 186 || j_fail "expand did not open the window: $(j_geometry "$rear")"

# Enlarge: beside the main window, or as near as the screen allows, and wholly visible.
j_click 186 9 "$rear"
j_until 5 j_rear_sized 664 537 || j_fail "zoom did not enlarge the window: $(j_geometry "$rear")"
j_on_screen "$rear" || j_fail "the enlarged rear window is off screen: $(j_geometry "$rear")"
j_until 10 j_rear_aspect_ok 2 40 660 495 ||
  j_fail "the enlarged rear picture is not 16:9 ($J_REAR_SEEN)"
j_shot enlarged >/dev/null

# Undock: it stays where it is; dragged by its picture it follows the pointer.
read -r ux uy _ _ < <(j_geometry "$rear")
j_click 588 20 "$rear"
j_until 5 j_window_at "$rear" "$ux" "$uy" || j_fail "undock moved the window: $(j_geometry "$rear")"
xdotool mousemove --sync --window "$rear" 330 300 mousedown 1
sleep 0.3
xdotool mousemove_relative --sync -- -200 40
sleep 0.3
xdotool mouseup 1
j_until 5 j_window_at "$rear" $((ux - 200)) $((uy + 40)) ||
  j_fail "the undocked window did not follow the drag: $(j_geometry "$rear") from $ux $uy"
j_on_screen "$rear" || j_fail "the dragged window is off screen: $(j_geometry "$rear")"
j_shot undocked >/dev/null

# Dock again: back to its place; zoom again: back over the front picture.
j_click 588 20 "$rear"
j_until 5 j_window_at "$rear" "$ux" "$uy" || j_fail "dock did not put the window back: $(j_geometry "$rear")"
j_click 613 20 "$rear"
j_until 5 j_rear_sized 224 186 || j_fail "zoom did not make the window small: $(j_geometry "$rear")"
j_until 5 j_window_at "$rear" $((J_MX + 586)) $((J_MY + 306)) ||
  j_fail "the small rear window is not over the front picture: $(j_geometry "$rear")"

j_answers
j_close_viewer
j_pass
