#!/usr/bin/env bash
# Captures the pictures of a playing recording: the front and rear JPEG files appear in the
# capture folder under the pictures folder, the completion question is answered with Close,
# playback goes on and the window answers.
source "$(dirname "$0")/lib.sh"
j_begin capture
j_card "$J_TMP/card" --count 3 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_until 10 j_video_moves || j_fail "the front picture does not move after a double-click in the list"
j_click 705 18
j_box 10 >/dev/null
capture=$HOME/Pictures/Roadlog/capture
j_has_jpeg "$capture" _front || j_fail "no front JPEG in $capture: $(ls -A "$capture" 2>&1)"
j_has_jpeg "$capture" _rear || j_fail "no rear JPEG in $capture: $(ls -A "$capture" 2>&1)"
j_log "captured: $(cd "$capture" && identify -format '%f %wx%h\n' ./*.jpg | tr '\n' ' ')"
j_shot capture-complete >/dev/null
j_box_no  # Close
j_until 10 j_video_moves || j_fail "playback did not go on after the capture"
# Paused, so that the rear window stays put while the window is tried.
j_click 100 581
j_until 10 j_video_still || j_fail "the picture still moves after Pause"
j_answers_after_busy
j_close_viewer

j_pass
