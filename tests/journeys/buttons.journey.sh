#!/usr/bin/env bash
# Every bottom button and the list's own top buttons, clicked as a person clicks them while
# a 20-second recording plays: pause and play, steps, bookmarks (set one on the graph, jump
# to it), speeds, mute, previous and next file, type filters, sort order, the folder
# chooser cancelled, minimise and restore. Each click must change what it should on screen.
source "$(dirname "$0")/lib.sh"
j_begin buttons
j_card "$J_TMP/card" --count 2 --duration 20 --events 2 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed

# Regions of the main window, x y w h.
TIME_TEXT="202 572 90 18"
FILE_NAME="312 572 230 18"
RATE_LABEL="34 497 30 14"
MUTE_ICON="688 574 23 16"
LIST_ROWS="822 75 190 40"

# j_changes REGION COMMAND...: the region looks different after COMMAND than before.
j_changes() {
  local region=$1
  shift
  local before after
  before=$(j_shot before)
  "$@"
  # shellcheck disable=SC2086
  j_until 5 j_region_differs "$before" $region
}
j_region_differs() {
  local shot=$1
  shift
  [ "$(j_diff "$shot" "$(j_shot after)" "$@")" -gt 8 ]
}

j_dclick 900 83
j_until 10 j_video_moves || j_fail "the first recording does not play"

j_click 100 581  # pause
j_until 5 j_video_still || j_fail "Pause did not stop the picture"
j_click 100 581  # play, on the same place
j_until 5 j_video_moves || j_fail "Play did not start the picture again"
j_click 100 581
j_until 5 j_video_still || j_fail "second Pause did not stop the picture"

j_changes "$TIME_TEXT" j_click 126 581 || j_fail "Next Step did not move the time"
j_changes "$TIME_TEXT" j_click 74 581 || j_fail "Prev. Step did not move the time"

# Bookmarks at 00:05 and 00:15 through the graph's toggle buttons and the box's Yes, then
# the jumps between them.
j_changes "264 522 13 44" eval 'j_click 270 530; j_box_yes' || j_fail "the 00:05 bookmark did not turn on"
j_changes "624 522 13 44" eval 'j_click 630 530; j_box_yes' || j_fail "the 00:15 bookmark did not turn on"
j_changes "$TIME_TEXT" j_click 48 581 || j_fail "Prev. Bookmark did not jump"
j_shot at-bookmark >/dev/null
j_changes "$TIME_TEXT" j_click 152 581 || j_fail "Next Bookmark did not jump"

j_changes "$RATE_LABEL" j_click 76 503 || j_fail "Faster did not change the speed"
j_changes "$RATE_LABEL" j_click 49 503 || j_fail "Normal did not reset the speed"
j_changes "$RATE_LABEL" j_click 21 503 || j_fail "Slower did not change the speed"
j_click 49 503

j_changes "$MUTE_ICON" j_click 699 581 || j_fail "Mute did not change its button"
j_changes "$MUTE_ICON" j_click 699 581 || j_fail "Unmute did not change its button"

j_changes "$FILE_NAME" j_click 178 581 || j_fail "Next File did not open the next recording"
j_changes "$FILE_NAME" j_click 22 581 || j_fail "Prev. File did not open the previous recording"

j_changes "$LIST_ROWS" j_click 867 51 || j_fail "the Nor. filter did not hide the normal recordings"
j_changes "$LIST_ROWS" j_click 867 51 || j_fail "the Nor. filter did not list them again"
j_changes "$LIST_ROWS" j_click 997 52 || j_fail "Sort did not turn the order"
j_changes "$LIST_ROWS" j_click 997 52 || j_fail "Sort did not turn the order back"

# The folder chooser, cancelled: the card stays listed.
j_click 591 18
j_until 10 j_window_named '^Select Drive$' >/dev/null || j_fail "the folder chooser did not open"
j_shot folder-chooser >/dev/null
j_key Escape
j_until 5 j_window_gone '^Select Drive$' || j_fail "the chooser stayed open"
j_list_has_rows || j_fail "cancelling the chooser emptied the list"

# Minimise, then back as the desktop brings it back.
j_click 973 18
j_until 5 bash -c "! xwininfo -id $J_MAIN | grep -q IsViewable" || j_fail "Minimise left the window on screen"
xdotool windowactivate "$J_MAIN" 2>/dev/null || xdotool windowmap "$J_MAIN"
j_until 5 bash -c "xwininfo -id $J_MAIN | grep -q IsViewable" || j_fail "the window did not come back"

j_answers
j_close_viewer
j_pass
