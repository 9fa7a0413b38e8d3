#!/usr/bin/env bash
# Drive rows in the record list, driving events and the speed unit. A card of four 20 s
# recordings of one drive (the third an event file with a collision half-way) is listed as
# one drive row; a double-click unfolds it, a double-click on a recording plays it and the
# current row follows playback into the next recording; folded again, the drive's row is the
# current one. ']' jumps to the hard braking the simulated traffic does 17 s into the second
# recording; the drive row's menu lists the drive's events (the collision opens); the graph's
# previous event button and a press on the collision's mark move playback across the drive;
# the drive row's menu exports the whole drive; the list menu switches speeds to mph, which the settings file keeps.
# The screen of the unfolded drive playing is build/journeys/drives/drives.png (copy it to
# docs/drives.png when the look changes).
source "$(dirname "$0")/lib.sh"
j_begin drives
j_card "$J_TMP/card" --count 4 --duration 20 --events 3 --audio none --rear 160x96@10
mkdir -p "$XDG_CONFIG_HOME/roadlog"
printf '[DRIVES]\nDRIVE_ROWS=1\nUNITS=km\n' >"$XDG_CONFIG_HOME/roadlog/roadlog.ini"
j_start --lang en "$J_TMP/card"

# The lengths arrive from the worker: four recordings become one drive row.
j_until 15 j_row_lit 1 || j_fail "the record list shows no rows"
j_until 10 j_row_dark 2 || j_fail "the four recordings did not become one drive row"

# Unfolded: the drive and its four recordings.
j_dclick 900 83
j_until 5 j_row_lit 5 || j_fail "a double-click did not unfold the drive"

# The first recording plays; the current row follows into the second.
j_dclick 900 103
j_until 10 j_video_moves || j_fail "no playback after a double-click on a recording"
j_until 5 j_row_selected 2 || j_fail "the playing recording's row is not the current one"
j_until 30 j_row_selected 3 || j_fail "the current row did not follow playback into the next recording"
j_shot drives >/dev/null

# Folded while playing: the drive's row is the current one.
j_dclick 900 83
j_until 5 j_row_dark 2 || j_fail "a double-click did not fold the drive"
j_until 5 j_row_selected 1 || j_fail "the folded drive's row is not the current one"

# The next event: the hard braking 17 s into the second recording, shown from 2 s before.
j_click 400 250
j_key space
j_until 5 j_video_still || j_fail "Space did not pause"
j_key bracketright
j_until 5 j_frame_near 150 12 || j_fail "']' did not jump to the driving event"
j_key bracketleft
j_until 5 j_frame_near 150 12 || j_fail "'[' left the first event of the recording"

# The drive row's menu lists the drive's driving events: the hard braking of the second
# recording and the collision half-way through the third (the event file); choosing the
# collision opens its recording 2 s before the peak, still paused.
j_rclick 900 83
j_key Down Down Right
j_shot events-menu >/dev/null
j_key Down Return
j_until 10 j_frame_near 80 3 || j_fail "the drive's event list did not open the collision (frame $(j_frame_index "$(j_shot frame)"))"
j_video_still || j_fail "the event opened playing, not paused"

# The graph spans the drive (80 s over its 720 pixels at 90..810, y 521..564): unfolded, the
# previous event button at its left end goes back from the collision into the second
# recording (its row is the current one, the braking shows); a press on the collision's mark
# at the top (50 s into the drive, x 90 + 450) opens the event file there again.
j_dclick 900 83
j_until 5 j_row_lit 5 || j_fail "a double-click did not unfold the drive"
j_click 94 554
j_until 10 j_row_selected 3 || j_fail "the previous event button did not open the second recording"
j_until 5 j_frame_near 150 12 || j_fail "the previous event button did not show the braking (frame $(j_frame_index "$(j_shot frame)"))"
j_shot drive-graph >/dev/null
j_click 541 523
j_until 10 j_row_selected 4 || j_fail "a press on the collision's mark did not open its recording"
j_until 5 j_frame_near 80 3 || j_fail "a press on the collision's mark did not show it (frame $(j_frame_index "$(j_shot frame)"))"

# The drive row's menu exports the whole drive, on through the event file in its own folder.
j_rclick 900 83
j_key Down Return
EXPORT='^Export clip$'
j_focus "$(j_wait_window "$EXPORT")"
j_key Return
clip_written() { [ -n "$(find "$HOME" -name '*_clip.mp4' 2>/dev/null)" ]; }
j_until 60 clip_written || j_fail "Export drive wrote no clip"
clip=$(find "$HOME" -name '*_clip.mp4' | head -1)
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$clip")
j_log "drive clip: $clip, $duration s"
awk -v d="$duration" 'BEGIN { exit !(d > 79 && d < 81) }' || j_fail "the drive's clip lasts $duration s, not 80"
j_key Escape
j_wait_window_gone "$EXPORT"

# Speeds in mph from the list's menu (its last entry): the dial's figures change, the unit is
# kept in the settings file.
km_dial=$(j_shot km-dial)
j_rclick 900 83
sleep 0.5
j_key Up Return
dial_changed() { [ "$(j_diff "$km_dial" "$(j_shot mph-dial)" 851 418 135 112)" -gt 100 ]; }
j_until 5 dial_changed || j_fail "the dial did not change to mph"
j_close_viewer
grep -q '^UNITS=mi' "$XDG_CONFIG_HOME/roadlog/roadlog.ini" ||
  j_fail "the unit was not kept: $(cat "$XDG_CONFIG_HOME/roadlog/roadlog.ini")"
grep -q '^DRIVE_ROWS=1' "$XDG_CONFIG_HOME/roadlog/roadlog.ini" || j_fail "drive rows were not kept"
j_pass
