#!/usr/bin/env bash
# Settings on first use, through each way out: the folder chooser cancelled, the dialog
# cancelled, and Ok with a new setting file. Each ends with the main window answering and
# playing again; the last one writes Setting.cfg into the chosen folder.
source "$(dirname "$0")/lib.sh"
j_begin settings
card=$J_TMP/card
j_card "$card" --count 3 --duration 6 --rear 160x96@10
j_start --lang en "$card"
j_wait_listed
j_dclick 900 83
j_plays "the recording does not play"

settings() { j_click 876 18; }
CONFIG='^Config$'
CHOOSER='^Select Drive$'

# The folder chooser cancelled with Esc: no dialog, the window answers, playback resumes.
settings
j_box_ok
j_focus "$(j_wait_window "$CHOOSER")"
j_shot chooser >/dev/null
j_key Escape
j_wait_window_gone "$CHOOSER"
j_plays "playback did not resume after the folder chooser was cancelled"
j_answers
[ -z "$(j_window_named "$CONFIG")" ] || j_fail "the dialog opened without a folder"

# The card chosen, then the dialog cancelled: nothing written.
settings
j_box_ok
j_focus "$(j_wait_window "$CHOOSER")"
j_type "$card"
j_key Return
dialog=$(j_wait_window "$CONFIG")
j_shot dialog >/dev/null
j_click 686 328 "$dialog"
j_wait_window_gone "$CONFIG"
j_plays "playback did not resume after the dialog was cancelled"
j_answers
[ ! -e "$card/Setting.cfg" ] && [ ! -e "$card/SYSTEM/Setting.cfg" ] || j_fail "Cancel wrote a file"

# The folder is remembered; Ok asks to create the file, Yes writes it.
settings
dialog=$(j_wait_window "$CONFIG")
j_click 596 328 "$dialog"
j_box_yes
j_wait_window_gone "$CONFIG"
j_until 5 test -s "$card/Setting.cfg" -o -s "$card/SYSTEM/Setting.cfg" ||
  j_fail "no Setting.cfg in $card"
j_plays "playback did not resume after the setting file was written"
j_answers
j_close_viewer
j_pass
