#!/usr/bin/env bash
# The drive on the large map: a card of three 10 s recordings of one drive along a straight
# road. The first recording plays and is paused; the large map shows its route in the route
# blue and, once the other two recordings are read in the background, the rest of the drive
# in a lighter blue ahead of it. A click on the lighter line half-way along the second
# recording opens that recording at about its fifth second (the frame index the generator
# burns into the picture says which frame shows). No tiles load here (no network).
# The screen of the drive on the large map is build/journeys/drive-map/drive-route.png.
source "$(dirname "$0")/lib.sh"
j_begin drive-map
j_card "$J_TMP/card" --count 3 --duration 10 --events 0 --audio none --rear 160x96@10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 80
j_until 10 j_video_moves || j_fail "the first recording does not play"
j_click 100 581  # paused: the recording stays open however long the browser takes to start

ROUTE_COLOUR='#467ddc'   # the open recording's route over the page's background
DRIVE_COLOUR='#8cb4f5'   # the rest of the drive
LARGE_W=500 LARGE_H=600

j_until 20 j_window_sized 300 150 >/dev/null || j_fail "no small map window"
j_click 27 175  # the small map's enlarge button
j_until 10 j_window_sized $LARGE_W $LARGE_H >/dev/null || j_fail "the large map did not appear"
large=$(j_window_sized $LARGE_W $LARGE_H)
read -r LX LY _ _ < <(j_geometry "$large")
j_click 30 68 "$large"  # the page's zoom-in button: a recording's line twice as long
MARKER_COLOUR='#ff8c00'

# j_pixels SHOT COLOUR FUZZ%: "x y" (window coordinates) of the large map's pixels of a colour.
j_pixels() {
  convert "$1" -crop "${LARGE_W}x${LARGE_H}+$LX+$LY" +repage -alpha off -fuzz "$3%" \
    -fill black +opaque "$2" -fill white -opaque "$2" -depth 8 txt:- |
    awk -F'[,: ]+' '/#FFFFFF/ { print $1, $2 }'
}
# The drive is drawn at the zoom asked (about twice the pixels of the zoom before), and the
# zoom has settled: two shots in a row count the same pixels.
J_LAST_COUNTS=
drive_drawn() {
  local route drive
  J_DRIVE_SHOT=$(j_shot drive-check)
  drive=$(j_pixels "$J_DRIVE_SHOT" "$DRIVE_COLOUR" 6 | wc -l)
  route=$(j_pixels "$J_DRIVE_SHOT" "$ROUTE_COLOUR" 12 | wc -l)
  local previous=$J_LAST_COUNTS
  J_LAST_COUNTS="$route $drive"
  [ "$drive" -ge 300 ] && [ "$route" -ge 150 ] && [ "$previous" = "$J_LAST_COUNTS" ]
}
j_until 30 drive_drawn || j_fail "the large map shows no drive beside the route ($J_LAST_COUNTS)"
cp "$J_DRIVE_SHOT" "$J_OUT/drive-route.png"

# Where the second recording's middle lies: the open recording's route runs from the marker
# (paused a second or so in) to its end (the route pixel farthest from the marker); the road
# goes straight on at the same speed, so the next recording's middle lies about half a
# recording's length beyond that end. The click goes on the lighter line's pixel nearest to
# that place.
j_pixels "$J_DRIVE_SHOT" "$ROUTE_COLOUR" 12 >"$J_TMP/route.txt"
j_pixels "$J_DRIVE_SHOT" "$DRIVE_COLOUR" 6 >"$J_TMP/drive.txt"
read -r MX MY < <(j_pixels "$J_DRIVE_SHOT" "$MARKER_COLOUR" 10 |
  awk '{ x += $1; y += $2; n++ } END { if (n) printf "%d %d\n", x / n, y / n }')
[ -n "${MY:-}" ] || j_fail "no marker on the large map"
read -r TX TY < <(awk -v mx="$MX" -v my="$MY" '
  BEGIN { n = 0; m = 0 }
  NR == FNR { rx[n] = $1; ry[n] = $2; n++; next }
  { dx[m] = $1; dy[m] = $2; m++ }
  END {
    best = -1
    for (i = 0; i < n; i++) { d = (rx[i] - mx) ^ 2 + (ry[i] - my) ^ 2; if (d > best) { best = d; e = i } }
    # The marker stands about a tenth into the recording.
    tx = rx[e] + 0.55 * (rx[e] - mx); ty = ry[e] + 0.55 * (ry[e] - my)
    best = 1e12
    for (i = 0; i < m; i++) {
      d = (dx[i] - tx) ^ 2 + (dy[i] - ty) ^ 2; if (d < best) { best = d; bx = dx[i]; by = dy[i] }
    }
    print bx, by
  }' "$J_TMP/route.txt" "$J_TMP/drive.txt")
j_log "route $(wc -l <"$J_TMP/route.txt") px, drive $(wc -l <"$J_TMP/drive.txt") px; click at $TX,$TY"

frame_between() {
  J_FRAME=$(j_frame_index "$(j_shot frame)")
  [ "$J_FRAME" -ge "$1" ] && [ "$J_FRAME" -le "$2" ]
}
j_click "$TX" "$TY" "$large"
j_until 10 j_row_selected 2 || j_fail "a click on the drive did not open the second recording"
j_until 10 frame_between 30 70 ||
  j_fail "the second recording did not open at about its fifth second (frame $J_FRAME)"
j_log "opened the second recording at frame $J_FRAME"
j_shot drive-clicked >/dev/null

j_answers
j_close_viewer
j_pass
