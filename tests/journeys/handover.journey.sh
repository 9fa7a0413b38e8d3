#!/usr/bin/env bash
# A second start while the viewer runs: "roadlog FOLDER" hands the folder over and ends at
# once with status 0, and the running viewer lists that card; a start without a folder ends
# the same way and leaves the viewer as it was.
source "$(dirname "$0")/lib.sh"
j_begin handover
j_card "$J_TMP/first" --count 3 --rear 160x96@10
j_card "$J_TMP/second" --count 5 --rear 160x96@10
j_start --lang en "$J_TMP/first"
j_wait_listed
j_row5_dark() { [ "$(j_mean "$(j_shot list)" 822 155 190 16)" -le 8 ]; }
j_until 10 j_row5_dark || j_fail "the first card shows a fifth row"
began=$SECONDS
began_ns=$(date +%s%N)
status=0
timeout 20 "$J_ROADLOG" --lang en "$J_TMP/second" >"$J_TMP/second.out" 2>&1 || status=$?
j_log "the second start ended after $((($(date +%s%N) - began_ns) / 1000000)) ms"
[ "$status" -eq 0 ] || j_fail "the second start exited with status $status: $(cat "$J_TMP/second.out")"
[ $((SECONDS - began)) -le 10 ] || j_fail "the second start took $((SECONDS - began)) s"
j_row5_lit() { ! j_row5_dark; }
j_until 15 j_row5_lit || j_fail "the running viewer did not list the handed-over card"
j_shot second-card >/dev/null
status=0
timeout 20 "$J_ROADLOG" >"$J_TMP/third.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || j_fail "a start without a folder exited with status $status"
j_alive || j_fail "the running viewer ended"
j_row5_lit || j_fail "a start without a folder changed the list"
j_answers
j_close_viewer
j_pass
