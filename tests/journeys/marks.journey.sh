#!/usr/bin/env bash
# A recording with a memo carries a mark in the list, the others none, also once opened;
# writing a memo for another recording in the memo dialog marks that one too.
source "$(dirname "$0")/lib.sh"
j_begin marks
j_card "$J_TMP/card" --count 3 --rear 160x96@10
sqlite3 "$J_TMP/card/RECORD/NORMAL/info" \
  "CREATE TABLE tavlo_tbl_rec_bookmark ( RecId VARCHAR(14), TimeIndex VARCHAR(3) NOT NULL, ReadId VARCHAR(12) );
   CREATE TABLE tavlo_tbl_rec_memo ( RecId VARCHAR(14), RecMemo VARCHAR(300), ReadId VARCHAR(12) );
   INSERT INTO tavlo_tbl_rec_memo VALUES ('240315142532', 'scratched bumper', NULL);"
j_start --lang en "$J_TMP/card"
j_wait_listed
# The mark sits at the right end of a row (rows 20 pixels high from y 73).
j_marked() { [ "$(j_yellow_pixels "$(j_shot marks)" 998 $((75 + 20 * $1)) 16 16)" -gt 4 ]; }
j_until 10 j_marked 1 || j_fail "the recording with a memo shows no mark"
j_marked 0 && j_fail "a recording without a memo shows a mark"
j_marked 2 && j_fail "a recording without a memo shows a mark"
# Opening a recording without memo or bookmarks leaves it unmarked.
j_dclick 900 123
j_until 10 j_video_moves || j_fail "the last recording does not play"
j_marked 2 && j_fail "opening a recording without a memo marked it"
j_marked 1 || j_fail "the memo's mark went away"
# A memo written in the memo dialog marks its recording.
j_click 1002 328
j_memo_open() { [ "$(j_window_count)" -gt 1 ] && j_windows | awk '$4 == 340 && $5 == 340' | grep -q .; }
j_until 10 j_memo_open || j_fail "the memo dialog did not open"
j_type "tyre noise"
j_click 452 450
j_until 10 eval '! j_memo_open' || j_fail "the memo dialog stayed after Ok"
j_until 10 j_marked 2 || j_fail "the memo written in the dialog left its recording unmarked"
j_answers
j_close_viewer
j_pass
