#!/usr/bin/env bash
# The playback keys wherever the keyboard focus is: after a recording was started from the
# list (double-click, then Enter), after a click on the picture and after a click in the
# small map. Space pauses and resumes, '.' and ',' step one frame (the burned-in frame
# number moves by one, the list keeps its selection), 1 and 2 mirror the front and rear
# pictures, Enter enters full screen and Esc leaves it.
source "$(dirname "$0")/lib.sh"
j_begin keys
j_card "$J_TMP/card" --count 3 --duration 6 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed

LIST_REGION=(822 73 190 64)
frame_is() { [ "$(j_frame_index "$(j_shot frame)")" -eq "$1" ]; }

# pause_and_step HOW: Space pauses; '.' and ',' step a frame forward and back, the list
# keeps its selection.
pause_and_step() {
  j_key space
  j_until 5 j_video_still || j_fail "Space did not pause ($1)"
  local before frame
  before=$(j_shot "paused-$1")
  frame=$(j_frame_index "$before")
  [ "$frame" -ge 0 ] || j_fail "the frame number is not readable in the picture ($1)"
  j_log "paused on frame $frame ($1)"
  j_key period
  j_until 5 frame_is $((frame + 1)) || j_fail "'.' did not step one frame forward ($1)"
  j_key comma
  j_until 5 frame_is "$frame" || j_fail "',' did not step one frame back ($1)"
  [ "$(j_diff "$before" "$(j_shot "stepped-$1")" "${LIST_REGION[@]}")" -lt 20 ] ||
    j_fail "the frame keys moved the list selection ($1)"
}

resume() {
  j_key space
  j_until 5 j_video_moves || j_fail "Space did not resume ($1)"
}

# Started by a double-click in the list: the list keeps the keyboard focus.
j_dclick 900 83
j_until 10 j_video_moves || j_fail "no playback after a double-click in the list"
pause_and_step double-click

# 1 mirrors the front picture and back again; 2 mirrors the rear window's picture.
before=$(j_shot mirror-before)
j_key 1
j_until 5 j_region_changed "$before" 10 42 800 450 || j_fail "1 did not mirror the front picture"
j_key 1
j_until 5 j_diff_below "$before" 10 42 800 450 || j_fail "1 again did not restore the front picture"
rear=$(j_window_named '^Video window 2$') || j_fail "no rear window"
read -r rx ry rw rh < <(j_geometry "$rear")
rear_changed() {
  local now
  now=$(j_shot rear)
  [ "$(compare -metric AE -fuzz 3% "$before[${rw}x$rh+$rx+$ry]" "$now[${rw}x$rh+$rx+$ry]" null: 2>&1 |
    cut -d' ' -f1)" -gt 100 ]
}
j_key 2
j_until 5 rear_changed || j_fail "2 did not mirror the rear picture"
j_key 2

# Enter goes full screen (and plays), Esc comes back.
j_key Return
j_until 5 j_full_shown || j_fail "Enter did not go full screen"
j_shot full-screen >/dev/null
j_key Escape
j_until 5 j_full_gone || j_fail "Esc did not leave full screen"
j_until 5 j_video_moves || j_fail "playback does not run after full screen"

# Started by Enter on the next row.
j_key Down Return
j_until 10 j_video_moves || j_fail "no playback after Enter in the list"
pause_and_step enter
resume enter

# A click on the picture takes the keys.
j_click 400 250
pause_and_step "click on the picture"
resume "click on the picture"

# A click in the small map, away from the drive's line (a click on the line seeks there):
# Space still pauses.
small=$(j_windows | awk '$4 == 300 && $5 == 150 {print $1; exit}')
[ -n "$small" ] || j_fail "the small map is not shown"
j_click 60 100 "$small"
j_key space
j_until 5 j_video_still || j_fail "Space did not pause after a click in the small map"

j_answers
j_close_viewer
j_pass
