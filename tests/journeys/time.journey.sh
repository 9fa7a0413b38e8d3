#!/usr/bin/env bash
# The time text shows the second of the picture on screen while playing. The generator
# burns each picture's frame number into it (10 a second); the journey samples the screen
# and pairs the time text's pixels with the picture's second. Away from the first 0.3 s
# after a second begins, each text must belong to one second and each second to one text:
# a text that trails the picture shows the previous second's text in a later second.
# A resume half-way through a second (as a user makes it) comes first.
source "$(dirname "$0")/lib.sh"
j_begin time
j_card "$J_TMP/card" --count 2 --duration 10 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_until 10 j_video_moves || j_fail "no playback after a double-click in the list"

# Pause and resume until the resume falls half-way through a second.
frame_now() { j_frame_index "$(j_shot frame)"; }
for _ in $(seq 8); do
  j_key space
  j_until 5 j_video_still || j_fail "Space did not pause"
  frame=$(frame_now)
  j_key space
  [ "$frame" -ge 0 ] || j_fail "the frame number is not readable"
  [ $((frame % 10)) -ge 4 ] && [ $((frame % 10)) -le 7 ] && break
done
j_log "resumed at frame $frame"

samples=$J_OUT/samples.txt
: >"$samples"
for _ in $(seq 40); do
  shot=$(j_shot sample)
  i=$(j_frame_index "$shot")
  [ "$i" -ge 0 ] || continue
  [ "$i" -ge 95 ] && break
  j_origin
  text=$(convert "$shot" -crop "90x20+$((J_MX + 202))+$((J_MY + 571))" +repage -format '%#' info:)
  echo "$i ${text:0:12}" >>"$samples"
done
verdict=$(awk '$1 % 10 >= 3 { s = int($1 / 10); t = $2
    if ((t in sec) && sec[t] != s) { print "text of second " sec[t] " also shown in second " s " (frame " $1 ")"; bad = 1 }
    if ((s in txt) && txt[s] != t) { print "second " s " shows two texts (frame " $1 ")"; bad = 1 }
    sec[t] = s; txt[s] = t; n++ }
  END { if (!bad) { k = 0; for (s in txt) k++; if (k < 4) print "only " k " seconds sampled"; else print "ok " n } }' "$samples" | head -1)
j_log "samples: $(wc -l <"$samples"), $verdict"
j_key space  # paused, so nothing moves on while the window is tried
case "$verdict" in ok*) ;; *) j_fail "the time text does not follow the picture: $verdict" ;; esac
j_answers
j_close_viewer
j_pass
