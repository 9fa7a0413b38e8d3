#!/usr/bin/env bash
# A recording that cannot be played in the middle of the list: playback moving on by itself
# passes over it, says so in the name line (in the notice colour) rather than in a message
# box, and plays the third recording.
source "$(dirname "$0")/lib.sh"
j_begin broken
j_card "$J_TMP/card" --count 3 --duration 4 --rear 160x96@10
# The second recording in time order becomes garbage of its own size.
broken=$(find "$J_TMP/card" -name '*.mp4' -printf '%f %p\n' | sort | sed -n 2p | cut -d' ' -f2)
head -c "$(stat -c %s "$broken")" /dev/urandom >"$broken.tmp"
mv "$broken.tmp" "$broken"
j_log "broken: ${broken##*/}"
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_until 10 j_video_moves || j_fail "no playback after a double-click in the list"

# Watch the frame number until it starts again (the next playable recording plays); a
# message box on the way is the fault.
last=-1
boxed=0
moved_on() {
  if j_window_named "$J_BOX_TITLE" >/dev/null; then boxed=1; return 0; fi
  local i
  i=$(j_frame_index "$(j_shot watch)")
  if [ "$i" -ge 0 ] && [ "$last" -ge 0 ] && [ "$i" -lt "$last" ]; then return 0; fi
  if [ "$i" -ge 0 ]; then last=$i; fi
  return 1
}
j_until 20 moved_on || j_fail "playback did not go on after the broken recording"
[ $boxed -eq 0 ] || j_fail "a message box stopped playback at the broken recording"
shot=$(j_shot skipped)
rgb=$(j_region_rgb "$shot" 294 571 250 20)
read -r r g b <<<"$rgb"
[ $((r - b)) -gt 15 ] || j_fail "the name line does not show the notice (mean rgb $r $g $b)"
j_until 10 j_video_moves || j_fail "the recording after the broken one does not play"
# The third row is the one playing: it is selected, and the list shows it.
j_answers
j_close_viewer
j_pass
