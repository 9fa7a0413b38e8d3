#!/usr/bin/env bash
# The pictures of the README: the main window with a card of twelve recordings playing in each
# language (main-window-ko.png, -en, -ja, -zh; main-window.png is the Japanese one), and in
# English playing a twenty-second recording with its graph (playing.png), and in English playing
# the action camera's flight of tests/data/gopro with its GPS and accelerometer read from the
# GPMF track (other-camera.png). Each is the main window's area of the screen with whatever of
# the viewer's companion windows lies over it. Copy them to docs/ when the look changes.
source "$(dirname "$0")/lib.sh"
j_begin docs

# j_window_picture NAME: the main window's area of the screen as $J_OUT/NAME.png.
j_window_picture() {
  local shot
  shot=$(j_shot "$1-screen")
  j_origin
  convert "$shot" -crop "${J_W}x${J_H}+${J_MX}+${J_MY}" +repage "$J_OUT/$1.png"
}

j_card "$J_TMP/card12" --count 12 --rear 160x96@10
for lang in ja ko en zh; do
  j_start --lang "$lang" "$J_TMP/card12"
  j_wait_listed
  j_dclick 900 83
  j_until 10 j_video_moves || j_fail "$lang: the first recording does not play"
  sleep 0.6
  j_window_picture "main-window-$lang"
  j_close_viewer
done
cp "$J_OUT/main-window-ja.png" "$J_OUT/main-window.png"

j_card "$J_TMP/card20" --count 4 --duration 20 --events 3 --rear 160x96@10
j_start --lang en "$J_TMP/card20"
j_wait_listed
j_dclick 900 83
j_until 10 j_video_moves || j_fail "the first recording does not play"
sleep 1
j_window_picture playing
j_close_viewer

mkdir -p "$J_TMP/gopro/RECORD/NORMAL"
cp "$J_ROOT/tests/data/gopro/karma.mp4" "$J_TMP/gopro/RECORD/NORMAL/170417_192757_I1.mp4"
j_start --lang en "$J_TMP/gopro"
j_one_row() { [ "$(j_mean "$(j_shot list)" 822 75 190 18)" -gt 8 ]; }
j_until 15 j_one_row || j_fail "the action camera's recording is not listed"
j_dclick 900 83
j_until 10 j_video_moves || j_fail "the action camera's recording does not play"
sleep 2
j_window_picture other-camera
j_close_viewer
j_pass
