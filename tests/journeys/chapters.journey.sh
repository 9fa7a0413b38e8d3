#!/usr/bin/env bash
# An action camera's recording in two chapter files (3 s each, pictures numbered on through
# the chapters) is one row; it plays on from the first chapter into the second in the same
# row, and the time slider spans both: paused, a click three quarters along it shows the
# second chapter's picture of the recording's fourth second (time text "00:04 / 00:06"), a
# click near its start the first chapter's again (build/journeys/chapters/chapters.png).
source "$(dirname "$0")/lib.sh"
j_begin chapters
FPS=10
j_card "$J_TMP/card" --layout gopro --count 1 --duration 3 --audio none --front 320x192@$FPS \
  --drive-frame-index
j_start --lang en "$J_TMP/card"
j_until 15 j_row_lit 1 || j_fail "the record list shows no rows"
j_row_dark 2 || j_fail "the two chapters are listed as two rows"

# The picture of the main view: its frame number (the 320 x 192 picture fills 800 x 450).
j_main_frame() {
  j_origin
  j_frame_index_at "$(j_shot main-frame)" $((J_MX + 10)) $((J_MY + 42)) 800 450 320 192
}
j_main_frame_near() {
  local f
  f=$(j_main_frame)
  [ "$f" -ge $(($1 - $2)) ] && [ "$f" -le $(($1 + $2)) ]
}

j_dclick 900 83
j_until 10 j_video_moves || j_fail "the action camera's recording does not play"
# Into the second chapter by itself, the row still the current one.
j_until 12 eval '[ "$(j_main_frame)" -ge 35 ]' ||
  j_fail "playback did not go on into the second chapter (frame $(j_main_frame))"
j_row_selected 1 || j_fail "the row is no longer the current one in the second chapter"
j_click 400 250
j_key space
j_until 5 j_video_still || j_fail "Space did not pause"

# The seek slider lies at 90..810, y 497..511, and spans the 6 s of both chapters.
j_click 630 504
j_until 10 j_main_frame_near 40 3 ||
  j_fail "a click on the slider did not show frame 40 of the second chapter (shows $(j_main_frame))"
j_shot chapters >/dev/null
j_click 100 504
j_until 10 j_main_frame_near 0 3 ||
  j_fail "a click near the slider's start did not go back into the first chapter ($(j_main_frame))"
j_row_selected 1 || j_fail "the row is not the current one after the seeks"
j_key space
j_plays "Space did not play on after the seeks"
j_answers
j_close_viewer
j_pass
