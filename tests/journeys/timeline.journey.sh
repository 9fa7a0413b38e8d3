#!/usr/bin/env bash
# The time slider spans the drive while drives are shown: a drive of ten 2 s recordings
# (pictures numbered from the start of the drive) is one drive row; a recording of it plays
# and, paused, a click three quarters along the slider opens the eighth recording at the
# drive's fifteenth second: the picture shows frame 150. A click near the start goes back
# into the first recording. The slider marks the nine seams (build/journeys/timeline/
# timeline.png; docs/drive-timeline.png when the look changes).
source "$(dirname "$0")/lib.sh"
j_begin timeline
FPS=10
j_card "$J_TMP/card" --count 10 --duration 2 --events 0 --audio none --front 320x192@$FPS \
  --rear 160x96@$FPS --drive-frame-index
mkdir -p "$XDG_CONFIG_HOME/roadlog"
printf '[DRIVES]\nDRIVE_ROWS=1\n' >"$XDG_CONFIG_HOME/roadlog/roadlog.ini"
j_start --lang en "$J_TMP/card"

j_until 15 j_row_lit 1 || j_fail "the record list shows no rows"
j_until 10 j_row_dark 2 || j_fail "the ten recordings did not become one drive row"
j_dclick 900 83
j_until 5 j_row_lit 11 || j_fail "a double-click did not unfold the drive"

# The second recording plays; paused, its picture is one of frames 20..39.
j_dclick 900 123
j_until 10 j_video_moves || j_fail "no playback after a double-click on a recording"
j_click 400 250
j_key space
j_until 5 j_video_still || j_fail "Space did not pause"

# The seek slider lies at 90..810, y 497..511: a click at three quarters is the drive's
# second 15, in the eighth recording, which opens paused there as the seek was made paused.
j_click 630 504
j_until 10 j_frame_near 150 3 || j_fail "a click on the drive's slider did not open frame 150 (shows $(j_frame_index "$(j_shot frame)"))"
j_shot timeline >/dev/null
j_click 100 504
j_until 10 j_frame_near 0 3 || j_fail "a click near the slider's start did not go back into the first recording"
j_key space
j_plays "Space did not play on after the drive's slider"
j_answers
j_close_viewer
j_pass
