#!/usr/bin/env bash
# The memo of the recording that plays: its button opens the memo window and pauses, a
# typed text saved with Ok shows in the main window's memo area, playback resumes, and the
# memo is there again when the recording is opened anew. Cancel changes nothing.
source "$(dirname "$0")/lib.sh"
j_begin memo
j_card "$J_TMP/card" --count 3 --duration 6 --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_plays "the recording does not play"

MEMO='^Memo$'
AREA=(824 343 188 47)
memo_button() { j_click 1002 328; }
# The memo area looks as in the shot $1 (a few pixels of tolerance).
area_as() { [ "$(j_diff "$1" "$(j_shot area-now)" "${AREA[@]}")" -lt 20 ]; }
area_not_as() { [ "$(j_diff "$1" "$(j_shot area-now)" "${AREA[@]}")" -gt 100 ]; }

empty=$(j_shot memo-empty)
cp "$empty" "$J_OUT/memo-empty-kept.png"
empty=$J_OUT/memo-empty-kept.png

# Ok saves: the memo area shows the text, playback resumes.
memo_button
dialog=$(j_wait_window "$MEMO")
j_focus "$dialog"
j_type "Scraped the kerb"
j_shot memo-typed >/dev/null
j_click 110 320 "$dialog"
j_wait_window_gone "$MEMO"
j_until 5 area_not_as "$empty" || j_fail "the memo area does not show the saved memo"
saved=$J_OUT/memo-saved.png
cp "$(j_shot memo-saved-now)" "$saved"
j_plays "playback did not resume after the memo was saved"
j_answers

# Cancel: the typed text is dropped, the memo area keeps the saved memo.
memo_button
dialog=$(j_wait_window "$MEMO")
j_focus "$dialog"
j_type " and more"
j_click 230 320 "$dialog"
j_wait_window_gone "$MEMO"
area_as "$saved" || j_fail "Cancel changed the memo area"
j_plays "playback did not resume after the memo was cancelled"

# Another recording shows its own (empty) memo; the first one shows the saved memo again.
j_dclick 900 103
j_until 10 area_as "$empty" || j_fail "the second recording shows the first one's memo"
j_dclick 900 83
j_until 10 area_as "$saved" || j_fail "the memo did not survive reopening the recording"
j_answers
j_close_viewer
j_pass
