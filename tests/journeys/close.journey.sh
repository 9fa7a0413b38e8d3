#!/usr/bin/env bash
# The about window names the program and its version as `roadlog --version` does. The close
# button asks first: No keeps the window, which answers and plays on; Yes ends the program
# with status 0.
source "$(dirname "$0")/lib.sh"
j_begin close
j_card "$J_TMP/card" --count 3 --duration 6 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_plays "the recording does not play"

version=$("$J_ROADLOG" --version | awk '{print $2}')
[ -n "$version" ] || j_fail "roadlog --version printed no version"
j_click 933 18
j_focus "$(j_wait_window "^Roadlog $version\$")"
j_shot about >/dev/null
j_key Escape
j_wait_window_gone "^Roadlog $version\$"
j_plays "playback did not resume after the about window"

j_click 998 18
j_box >/dev/null
j_alive || j_fail "the viewer quit before the answer"
j_box_no
j_plays "playback did not resume after No"
j_answers
j_close_viewer
j_pass
