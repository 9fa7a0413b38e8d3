#!/usr/bin/env bash
# Settings on a card that has a setting file: a changed value written with Ok changes the
# file; a change dropped with Cancel leaves it as it was. The window answers and plays on.
source "$(dirname "$0")/lib.sh"
j_begin settings-file
card=$J_TMP/card
j_card "$card" --count 3 --duration 6 --rear 160x96@10
cp "$J_ROOT/tests/config/data/Setting_en_defaults.cfg" "$card/Setting.cfg"
cp "$card/Setting.cfg" "$J_TMP/original.cfg"
j_start --lang en "$card"
j_wait_listed
j_dclick 900 83
j_plays "the recording does not play"
CONFIG='^Config$'
VOICE_OFF=(219 191)
VOICE_ON=(311 191)

# First use in this run: the folder is asked for, then the card's values show.
j_click 876 18
j_box_ok
j_focus "$(j_wait_window '^Select Drive$')"
j_type "$card"
j_key Return
dialog=$(j_wait_window "$CONFIG")
j_click "${VOICE_OFF[@]}" "$dialog"
j_shot voice-off >/dev/null
j_click 596 328 "$dialog"
j_wait_window_gone "$CONFIG"
cmp -s "$card/Setting.cfg" "$J_TMP/original.cfg" && j_fail "Ok left Setting.cfg as it was"
tr -d '\r' <"$card/Setting.cfg" | grep -A2 'Audio Recording' | grep -q '\[OFF\]' ||
  j_fail "Setting.cfg does not hold the voice recording switched off"
j_plays "playback did not resume after Ok"
j_answers

# The folder is remembered; a change cancelled writes nothing.
cp "$card/Setting.cfg" "$J_TMP/written.cfg"
j_click 876 18
dialog=$(j_wait_window "$CONFIG")
j_click "${VOICE_ON[@]}" "$dialog"
j_click 686 328 "$dialog"
j_wait_window_gone "$CONFIG"
cmp -s "$card/Setting.cfg" "$J_TMP/written.cfg" || j_fail "Cancel changed Setting.cfg"
j_plays "playback did not resume after Cancel"
j_answers
j_close_viewer
j_pass
