#!/usr/bin/env bash
# Settings on a card that has a setting file: a changed value written with Ok changes the
# file; a change dropped with Cancel leaves it as it was; Default asks first (No keeps the
# values, Yes shows the defaults) and Version shows its notice. The window answers and
# plays on.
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

# Default and Version, then Cancel: the file stays as written.
# dialog_yellow SHOT X Y: how yellow (red minus blue) a choice button of the dialog is drawn.
dialog_yellow() {
  local x y r g b
  read -r x y _ _ < <(j_geometry "$dialog")
  read -r r g b < <(convert "$1" -crop "40x10+$((x + $2 - 20))+$((y + $3 - 5))" +repage \
    -scale 1x1! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
  echo $((r - b))
}
voice_on_chosen() {
  local shot
  shot=$(j_shot voice)
  [ "$(dialog_yellow "$shot" "${VOICE_ON[@]}")" -gt 60 ] &&
    [ "$(dialog_yellow "$shot" "${VOICE_OFF[@]}")" -lt 30 ]
}
j_click 876 18
dialog=$(j_wait_window "$CONFIG")
voice_on_chosen && j_fail "the dialog does not show the written OFF"
j_click 59 328 "$dialog"
j_box_no
voice_on_chosen && j_fail "Default answered No changed the values"
j_click 59 328 "$dialog"
j_box_yes
j_until 5 voice_on_chosen || j_fail "Default answered Yes did not show the default ON"
j_click 152 328 "$dialog"
j_shot version >/dev/null
j_box_ok
j_window_named "$CONFIG" >/dev/null || j_fail "the dialog closed with the version notice"
j_click 686 328 "$dialog"
j_wait_window_gone "$CONFIG"
cmp -s "$card/Setting.cfg" "$J_TMP/written.cfg" || j_fail "Default then Cancel changed Setting.cfg"
j_plays "playback did not resume after Default, Version and Cancel"
j_answers
j_close_viewer
j_pass
