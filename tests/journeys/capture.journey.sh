#!/usr/bin/env bash
# Captures the pictures of a playing recording: the front and rear JPEG files appear in the
# capture folder under the pictures folder, the completion question is answered with Close,
# playback goes on and the window answers. Then `roadlog --screenshot` writes a picture of
# the main window together with its rear camera window.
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

# The screenshot option: the picture covers the main window and the rear window over it.
shot=$J_OUT/screenshot.png
"$J_ROADLOG" --lang en --screenshot "$shot" "$J_TMP/card" >"$J_TMP/roadlog.out" 2>"$J_TMP/roadlog.err" &
J_PID=$!
j_until 20 j_find_main || j_fail "the screenshot run showed no main window"
j_until 10 j_window_named '^Video window 2$' >/dev/null || j_fail "the screenshot run showed no rear window"
read -r mx my mw mh < <(j_geometry "$J_MAIN")
rear=$(j_window_named '^Video window 2$')
read -r rx ry rw rh < <(j_geometry "$rear")
j_log "main $mx $my ${mw}x$mh, rear $rx $ry ${rw}x$rh"
j_until 20 j_gone || j_fail "the screenshot run did not quit"
wait "$J_PID" || j_fail "the screenshot run exited with status $?"
[ -s "$shot" ] || j_fail "no screenshot written"
# The union of both windows' frames, in screen coordinates.
ux=$((mx < rx ? mx : rx)); uy=$((my < ry ? my : ry))
ur=$((mx + mw > rx + rw ? mx + mw : rx + rw)); ub=$((my + mh > ry + rh ? my + mh : ry + rh))
read -r sw sh < <(identify -format '%w %h\n' "$shot")
[ "$sw" -ge $((ur - ux)) ] && [ "$sh" -ge $((ub - uy)) ] ||
  j_fail "the screenshot is ${sw}x$sh, smaller than the windows' union $((ur - ux))x$((ub - uy))"
dev=$(convert "$shot" -crop "${rw}x${rh}+$((rx - ux))+$((ry - uy))" +repage -colorspace Gray \
  -format '%[fx:int(255*standard_deviation)]' info:)
[ "$dev" -gt 8 ] || j_fail "the rear window's area of the screenshot is uniform (deviation $dev)"
j_pass
