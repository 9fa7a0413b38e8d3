#!/usr/bin/env bash
# `roadlog --screenshot FILE CARD`, as the demo runs it without a display (Xvfb, no window
# manager): the picture covers the main window and its companion windows, and where the rear
# camera's window was on screen the picture shows that window (its caption strip as a live
# screen shot of it shows it), not the front picture beneath.
source "$(dirname "$0")/lib.sh"
j_begin screenshot --no-wm
j_card "$J_TMP/card" --count 3 --rear 160x96@10
shot=$J_OUT/screenshot.png
"$J_ROADLOG" --lang en --screenshot "$shot" "$J_TMP/card" >"$J_TMP/roadlog.out" 2>"$J_TMP/roadlog.err" &
J_PID=$!
j_until 20 j_find_main || j_fail "no main window"
j_until 10 j_window_named '^Video window 2$' >/dev/null || j_fail "no rear window"
rear=$(j_window_named '^Video window 2$')
live=$(j_shot live)
read -r mx my mw mh < <(j_geometry "$J_MAIN")
read -r rx ry rw rh < <(j_geometry "$rear")
[ -n "$mh" ] && [ -n "$rh" ] || j_fail "the viewer quit before its windows were measured"
j_log "main $mx $my ${mw}x$mh, rear $rx $ry ${rw}x$rh"
j_until 20 j_gone || j_fail "the screenshot run did not quit"
wait "$J_PID" || j_fail "the screenshot run exited with status $?"
[ -s "$shot" ] || j_fail "no screenshot written"
# The union of both windows, in screen coordinates.
ux=$((mx < rx ? mx : rx)); uy=$((my < ry ? my : ry))
ur=$((mx + mw > rx + rw ? mx + mw : rx + rw)); ub=$((my + mh > ry + rh ? my + mh : ry + rh))
read -r sw sh < <(identify -format '%w %h\n' "$shot")
[ "$sw" -ge $((ur - ux)) ] && [ "$sh" -ge $((ub - uy)) ] ||
  j_fail "the screenshot is ${sw}x$sh, smaller than the windows' union $((ur - ux))x$((ub - uy))"
# The rear window's caption strip: the same in the screenshot as on the live screen.
strip=${rw}x18
differ=$(compare -metric AE -fuzz 10% "$shot[$strip+$((rx - ux))+$((ry - uy))]" \
  "$live[$strip+$rx+$ry]" null: 2>&1 | cut -d' ' -f1 || true)
j_log "rear caption strip: $differ of $((rw * 18)) pixels differ"
[ "$differ" -lt $((rw * 18 / 20)) ] || j_fail "the screenshot does not show the rear window"
j_pass
