#!/usr/bin/env bash
# The type filter captions in Chinese and Japanese: drawn clear of their check boxes and as
# tall as in English, so they can be read.
source "$(dirname "$0")/lib.sh"
j_begin cjk
j_card "$J_TMP/card" --count 3 --rear 160x96@10

# j_ink_height SHOT X Y W H: the height of the caption's strokes in the region.
j_ink_height() {
  j_origin
  convert "$1" -crop "$4x$5+$((J_MX + $2))+$((J_MY + $3))" +repage -colorspace Gray \
    -threshold 40% -trim -format '%h' info: 2>/dev/null
}

for lang in en zh ja; do
  j_start --lang "$lang" "$J_TMP/card"
  j_wait_listed
  j_hover 400 300
  shot=$(j_shot "filters-$lang")
  cp "$shot" "$J_OUT/filters-$lang-kept.png"
  for button in 840 896; do
    # Caption: right of the check box (which ends 15 pixels into the button).
    height=$(j_ink_height "$shot" $((button + 17)) 42 35 19)
    j_log "$lang caption at $button: $height pixels high"
    [ "${height:-0}" -ge 9 ] || j_fail "$lang: the caption at $button is $height pixels high"
    if [ "$lang" != en ]; then
      # The check box itself looks as it does in English: no text drawn over it.
      changed=$(j_diff "$J_OUT/filters-en-kept.png" "$shot" $((button + 3)) 45 14 14)
      [ "$changed" -le 4 ] || j_fail "$lang: text over the check box at $button ($changed pixels)"
    fi
  done
  j_close_viewer
done
j_pass
