#!/usr/bin/env bash
# Rests the mouse on every button of the top row right after start (before any click), then,
# with a recording playing, on every control of the bottom rows and the list's side: each
# shows its tooltip.
source "$(dirname "$0")/lib.sh"
j_begin tooltips
j_card "$J_TMP/card" --count 3 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
for control in "591 18 folder" "648 18 map" "705 18 capture" "762 18 print" \
  "819 18 full-screen" "876 18 setting" "933 18 about" "973 18 minimise" "998 18 close"; do
  read -r x y name <<<"$control"
  j_tooltip_at "$x" "$y" "$name"
done
j_shot top-tooltip >/dev/null
j_dclick 900 83
j_until 10 j_video_moves || j_fail "the first recording does not play"
for control in "21 504 slower" "49 504 normal-speed" "76 504 faster" "22 581 previous-file" \
  "48 581 previous-bookmark" "74 581 step-back" "100 581 pause" "126 581 step-forward" \
  "152 581 next-bookmark" "178 581 next-file" "699 582 mute" "762 582 volume" "997 52 sort" \
  "1002 328 memo"; do
  read -r x y name <<<"$control"
  j_tooltip_at "$x" "$y" "$name"
done
j_shot bottom-tooltip >/dev/null
j_hover 400 300
j_until 10 j_no_tooltip || j_fail "the last tooltip stays up"
j_answers
j_close_viewer
j_pass
