#!/usr/bin/env bash
# Prints the moment being played, with the window manager: Print shows the preparing notice,
# then the print preview with the report page; closing the preview through the window
# manager leaves the viewer alive and answering.
source "$(dirname "$0")/lib.sh"
j_begin print
j_card "$J_TMP/card" --count 3 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_until 10 j_video_moves || j_fail "the front picture does not move after a double-click in the list"
j_print_to_preview
xdotool windowactivate --sync "$J_PREVIEW" key --clearmodifiers alt+F4
j_until 10 j_preview_gone || j_fail "the print preview stayed after its close request"
j_answers_after_busy
j_close_viewer
j_pass
