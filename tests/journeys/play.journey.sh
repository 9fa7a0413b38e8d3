#!/usr/bin/env bash
# Opens a card given on the command line, starts the first recording with a double-click
# in the list and watches it play: the picture moves, the time text advances, the window
# answers and closes with its own button.
source "$(dirname "$0")/lib.sh"
j_begin play
j_card "$J_TMP/card" --count 3 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 80
j_until 10 j_video_moves || j_fail "the front picture does not move after a double-click in the list"
j_shot playing >/dev/null
j_answers
j_close_viewer
j_pass
