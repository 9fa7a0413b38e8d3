#!/usr/bin/env bash
# Full screen: the button enters it; it stays on when playback moves on to the next
# recording by itself (the burned-in frame number starts again in the full-screen picture);
# a double-click on the picture, the small button in the corner and Esc each leave it.
source "$(dirname "$0")/lib.sh"
j_begin fullscreen
j_card "$J_TMP/card" --count 3 --duration 3 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_until 10 j_video_moves || j_fail "no playback after a double-click in the list"

enter_full() {
  j_click 819 18
  j_until 5 j_full_shown || j_fail "the full screen button did not go full screen ($1)"
  FULL=$(j_window_named "$J_FULL_TITLE")
  read -r FX FY FW FH < <(j_geometry "$FULL")
}

enter_full "first"
[ "$FX $FY $FW $FH" = "0 0 1280 800" ] || j_fail "full screen covers $FX $FY $FW $FH, not the screen"

# Watch the full-screen picture (below its 40-pixel bar) until its frame number starts
# again: the next recording plays, and full screen must still be on then.
last=-1
left=0
moved_on() {
  if j_full_gone; then left=1; return 0; fi
  local i
  i=$(j_frame_index_at "$(j_shot full)" "$FX" $((FY + 40)) "$FW" $((FH - 40)))
  if [ "$i" -ge 0 ] && [ "$last" -ge 0 ] && [ "$i" -lt "$last" ]; then return 0; fi
  if [ "$i" -ge 0 ]; then last=$i; fi
  return 1
}
j_until 15 moved_on || j_fail "the full-screen picture did not move on to the next recording"
[ $left -eq 0 ] || j_fail "full screen ended when playback moved on to the next recording (last frame $last)"
j_log "full screen stayed on into the next recording"
j_shot full-screen-next >/dev/null
j_full_shown || j_fail "full screen ended after the next recording began"

j_dclick 640 400 "$FULL"
j_until 5 j_full_gone || j_fail "a double-click on the picture did not leave full screen"

enter_full "again"
j_click $((FW - 20)) 20 "$FULL"
j_until 5 j_full_gone || j_fail "the button in the corner did not leave full screen"

enter_full "once more"
j_key Escape
j_until 5 j_full_gone || j_fail "Esc did not leave full screen"

j_answers
j_close_viewer
j_pass
