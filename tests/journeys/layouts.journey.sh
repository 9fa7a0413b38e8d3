#!/usr/bin/env bash
# Other cameras' cards: each generated layout is listed one row per moment (roadlog-info for
# all of them, the viewer for a dashcam's Record/ folder, a TeslaCam stick and an action
# camera's chapters); a recording of another camera plays, takes a memo, and the card stays
# byte for byte as it was, the memo living in the user's data folder; the rear window's camera
# button switches a TeslaCam recording's rear picture to the next camera.
source "$(dirname "$0")/lib.sh"
j_begin layouts

# The list's rows (20 pixels high from y 73) that show something.
j_lit_rows() {
  local shot n=0 i
  shot=$(j_shot rows)
  for i in 0 1 2 3 4 5; do
    [ "$(j_mean "$shot" 822 $((75 + 20 * i)) 150 14)" -gt 8 ] && n=$((n + 1))
  done
  echo "$n"
}
j_tree() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha1sum; find . | sort) | sha1sum; }

# roadlog-info: one row per moment in every layout (3 recordings, the third an event).
declare -A rows=([record]=3 [movie]=3 [teslacam]=3 [gopro]=3 [plain]=3)
for layout in record movie teslacam gopro plain; do
  j_card "$J_TMP/$layout" --layout "$layout" --count 3 --duration 2 --rear 128x64@10
  n=$("$J_INFO" --json "$J_TMP/$layout" | python3 -c 'import json,sys; print(json.load(sys.stdin)["count"])')
  [ "$n" = "${rows[$layout]}" ] || j_fail "roadlog-info lists $n rows of the $layout card"
done
"$J_INFO" --json "$J_TMP/teslacam" | python3 -c '
import json, sys
r = json.load(sys.stdin)["recordings"]
assert [f["camera"] for f in r[2]["files"]] == ["front", "rear", "left_repeater", "right_repeater"], r[2]
assert r[2]["type"] == 1 and r[0]["type"] == 0, r' || j_fail "the TeslaCam rows are not grouped by moment"

# The viewer lists the dashcam card by moment, plays a recording and keeps its memo off the card.
before=$(j_tree "$J_TMP/record")
j_start --lang en "$J_TMP/record"
j_wait_listed
j_until 10 eval '[ "$(j_lit_rows)" = 3 ]' || j_fail "the Record/ card shows $(j_lit_rows) rows, not 3"
j_dclick 900 80
j_until 10 j_video_moves || j_fail "the first recording of the Record/ card does not play"
j_click 1002 328
j_memo_open() { [ "$(j_window_count)" -gt 1 ] && j_windows | awk '$4 == 340 && $5 == 340' | grep -q .; }
j_until 10 j_memo_open || j_fail "the memo dialog did not open"
j_type "other camera"
j_click 452 450
j_until 10 eval '! j_memo_open' || j_fail "the memo dialog stayed after Ok"
j_marked() { [ "$(j_yellow_pixels "$(j_shot marks)" 998 75 16 16)" -gt 4 ]; }
j_until 10 j_marked || j_fail "the memo left its recording unmarked"
j_answers
j_close_viewer
[ "$(j_tree "$J_TMP/record")" = "$before" ] || j_fail "the viewer changed the other camera's card"
store=$XDG_DATA_HOME/roadlog/other-camera-notes.sqlite
memo=$(sqlite3 "$store" "SELECT RecMemo FROM tavlo_tbl_rec_memo WHERE RecMemo <> ''")
[ "$memo" = "other camera" ] || j_fail "the memo is not in the user's store ($memo)"

# A TeslaCam stick (four cameras a moment) and an action camera's chapters: three rows each.
for layout in teslacam gopro; do
  j_start --lang en "$J_TMP/$layout"
  j_wait_listed
  j_until 10 eval '[ "$(j_lit_rows)" = 3 ]' || j_fail "the $layout card shows $(j_lit_rows) rows, not 3"
  j_answers
  j_close_viewer
done

# The TeslaCam recording plays its back camera in the rear window; the window's camera button
# puts the left repeater there (the generator tints the back camera red, the left repeater
# green). The shot with the button's tooltip is docs/camera-switch.png.
j_rear() { j_window_named '^Video window 2$'; }
# j_rear_tinted RED|GREEN: how many pixels of the rear window's picture have that tint (the
# text box over the picture is grey, the background around it tinted).
j_rear_tinted() {
  local shot x y fx
  shot=$(j_shot rear-tint)
  read -r x y _ _ < <(j_geometry "$(j_rear)")
  case $1 in
    RED) fx='r - g > 0.08 && r - b > 0.08 ? 1 : 0' ;;
    GREEN) fx='g - r > 0.08 && g - b > 0.08 ? 1 : 0' ;;
  esac
  convert "$shot" -crop "220x165+$((x + 2))+$((y + 19))" +repage -fx "$fx" \
    -format '%[fx:int(w*h*mean+0.5)]' info:
}
j_rear_shows() { [ "$(j_rear_tinted "$1")" -gt 150 ] && [ "$(j_rear_tinted "$2")" -lt 20 ]; }
j_card "$J_TMP/tesla-long" --layout teslacam --count 2 --duration 20 --rear 128x64@10
j_start --lang en "$J_TMP/tesla-long"
j_wait_listed
j_dclick 900 80
j_until 10 j_rear >/dev/null || j_fail "the rear window did not show for the TeslaCam recording"
j_until 10 j_rear_shows RED GREEN ||
  j_fail "the rear window does not show the back camera ($(j_rear_tinted RED) red pixels)"
rear=$(j_rear)
j_click 161 9 "$rear"
j_until 10 j_rear_shows GREEN RED ||
  j_fail "the camera button did not show the left repeater ($(j_rear_tinted GREEN) green pixels)"
j_video_moves || j_fail "playback stopped with the camera switch"
# Resting on the button names the camera it shows next.
j_point 150 150 "$rear"
j_until 10 j_no_tooltip || j_fail "a tooltip stays up away from the camera button"
shown=no
for try in 1 2 3; do
  j_point 160 8 "$rear"
  j_point $((161 + try % 2)) 9 "$rear"
  if j_until 3 j_tooltip_shown; then shown=yes; break; fi
done
[ "$shown" = yes ] || j_fail "the camera button shows no tooltip"
shot=$(j_shot camera-switch-screen)
j_origin
convert "$shot" -crop "${J_W}x${J_H}+${J_MX}+${J_MY}" +repage "$J_OUT/camera-switch.png"
j_answers
j_close_viewer
j_pass
