#!/usr/bin/env bash
# The first start without a card: the list's place says how to open one and the time slider
# shows nothing played; a click on the hint opens the folder chooser, Esc cancels it, and the
# window still answers.
source "$(dirname "$0")/lib.sh"
j_begin empty
j_start --lang en
j_hint_drawn() { [ "$(j_yellow_pixels "$(j_shot start)" 825 140 186 120)" -gt 40 ]; }
j_until 10 j_hint_drawn || j_fail "the empty list's place shows no hint"
shot=$J_OUT/start.png
# The rows' place stays dark, so "rows are listed" keeps its meaning.
[ "$(j_mean "$shot" 822 75 190 40)" -le 8 ] || j_fail "the hint lights the first rows' place"
played=$(j_yellow_pixels "$shot" 90 497 720 14)
[ "$played" -lt 200 ] || j_fail "the time slider is drawn played ($played yellow pixels)"
j_chooser() { j_window_named 'Select Drive' >/dev/null; }
j_click 918 200
j_until 10 j_chooser || j_fail "a click on the hint opened no folder chooser"
j_chooser_focused() { [ "$(xdotool getactivewindow)" = "$(j_window_named 'Select Drive')" ]; }
j_until 10 j_chooser_focused || j_fail "the folder chooser did not get the keyboard focus"
j_shot chooser >/dev/null
j_key Escape
j_until 10 eval '! j_chooser' || j_fail "the folder chooser stayed after Esc"
j_answers
j_close_viewer
j_pass
