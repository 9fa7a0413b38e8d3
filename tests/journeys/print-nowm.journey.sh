#!/usr/bin/env bash
# Prints the moment being played on a display without a window manager: the print preview
# still opens with the report page, Esc closes it, and the viewer stays alive and answering.
source "$(dirname "$0")/lib.sh"
j_begin print-nowm --no-wm
j_card "$J_TMP/card" --count 3 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_until 10 j_video_moves || j_fail "the front picture does not move after a double-click in the list"
j_print_to_preview
j_key Escape
j_until 10 j_preview_gone || j_fail "the print preview stayed after Esc"
j_answers_after_busy
j_close_viewer
j_pass
