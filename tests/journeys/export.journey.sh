#!/usr/bin/env bash
# Export of a clip from the record list's context menu with the dialog's defaults, in a
# home without a videos folder: a valid MP4 is written where the dialog said. Cancel writes
# nothing. The recording that plays meanwhile plays on; the main window answers afterwards.
source "$(dirname "$0")/lib.sh"
j_begin export
j_card "$J_TMP/card" --count 3 --duration 6 --rear 160x96@10
[ ! -e "$HOME/Videos" ] || j_fail "the fresh home has a videos folder"
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 83
j_plays "the recording does not play"
EXPORT='^Export clip$'

clips() { find "$HOME" "$J_TMP/card" -name '*_clip.mp4' 2>/dev/null; }
has_clip() { [ -n "$(clips)" ]; }
open_export() {
  j_rclick 900 83
  j_key Down Return
  j_focus "$(j_wait_window "$EXPORT")"
}

# Cancel: nothing written, the window answers.
open_export
j_shot export-dialog >/dev/null
j_key Escape
j_wait_window_gone "$EXPORT"
[ -z "$(clips)" ] || j_fail "Cancel wrote $(clips)"
j_plays "playback stopped at the export dialog"
j_answers

# The defaults: Export (the default button) writes the clip.
open_export
j_key Return
j_until 30 has_clip || j_fail "no clip written with the default path"
clip=$(clips | head -1)
j_log "clip: $clip"
j_shot export-done >/dev/null
probe=$(ffprobe -v error -show_entries format=duration:stream=codec_type,codec_name -of csv=p=0 "$clip") ||
  j_fail "ffprobe rejects $clip"
j_log "ffprobe: $(echo $probe)"
echo "$probe" | grep -q '^h264,video' || j_fail "no H.264 video in $clip"
duration=$(echo "$probe" | tail -1)
awk -v d="$duration" 'BEGIN { exit !(d > 5 && d < 7) }' || j_fail "clip lasts $duration s, not 6"
j_key Escape
j_wait_window_gone "$EXPORT"
j_plays "playback stopped at the export"
j_answers
j_close_viewer
j_pass
