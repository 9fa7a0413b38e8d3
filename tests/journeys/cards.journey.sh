#!/usr/bin/env bash
# A card inserted while the viewer runs (a bind mount under /media stands for the desktop's
# automounter): a bar offers it and nothing opens by itself; the bar's close button
# dismisses it; put in again it is offered again, and Open lists its recordings. The folder
# button's menu (right click) then lists the card, and Esc closes the menu. A recording file
# on the command line plays with its folder listed.
source "$(dirname "$0")/lib.sh"
j_begin cards
card=$J_TMP/card
j_card "$card" --count 3 --rear 160x96@10
media=/media/roadlog-journey-$$
j_mount() { mkdir -p "$media" && mount --bind "$card" "$media"; }
j_unmount() { mountpoint -q "$media" && umount "$media"; rmdir "$media" 2>/dev/null || true; }
trap 'j_unmount; j_cleanup' EXIT
if [ "$(id -u)" -ne 0 ] || ! j_mount; then
  j_log "skipped: this machine cannot mount (needs root)"
  exit 0
fi
j_unmount

j_start --lang en
sleep 2  # the watch starts once the window has painted
j_mount
bar=$(j_wait_window '^Card found$')
j_shot bar >/dev/null
sleep 0.5
! j_list_has_rows || j_fail "the card was opened without a click"
read -r _ _ width height < <(j_geometry "$bar")
[ "$width" -ge 700 ] && [ "$height" -le 40 ] || j_fail "the bar is ${width}x$height"
j_click $((width - 20)) 18 "$bar"
j_wait_window_gone '^Card found$'
j_answers

j_unmount
j_mount
bar=$(j_wait_window '^Card found$')
j_click $((width - 85)) 18 "$bar"
j_wait_window_gone '^Card found$'
j_wait_listed
settings=$(find "$XDG_CONFIG_HOME" -name roadlog.ini | head -1)
grep -q "^CARD1=$media/\$" "$settings" || j_fail "the opened card is not remembered"

before=$(j_window_count)
j_rclick 591 18
j_until 5 eval '[ "$(j_window_count)" -gt "$before" ]' || j_fail "no menu on the folder button"
j_shot recent-menu >/dev/null
j_key Escape
j_until 5 eval '[ "$(j_window_count)" -eq "$before" ]' || j_fail "the menu stayed after Esc"
j_answers
j_close_viewer

# The second recording, given as a file: its folder is listed and it plays in row 2.
second=$(find "$card" -name '*.mp4' -printf '%f %p\n' | sort | sed -n 2p | cut -d' ' -f2)
j_start --lang en "$second"
j_wait_listed
j_plays "the recording given on the command line does not play"
j_row2_current() { [ "$(j_yellow_pixels "$(j_shot rows)" 824 96 14 14)" -gt 5 ]; }
j_until 5 j_row2_current || j_fail "the playing row is not the file's row"
j_close_viewer
j_pass
