#!/usr/bin/env bash
# The map as a user meets it: a recording started from the list shows its route and the
# vehicle's marker in the small map on first show; the small map's enlarge button brings the
# large map fully onto the screen with the same drive; its shrink button goes back; the map
# button hides and shows the map. No tiles load here (no network): the route line and the
# marker are drawn on the page's plain background, and their colours are counted.
source "$(dirname "$0")/lib.sh"
j_begin map
# Ten-second recordings: the drive is long enough for its line to show beside the marker.
j_card "$J_TMP/card" --count 2 --duration 10
j_start --lang en "$J_TMP/card"
j_wait_listed
j_dclick 900 80
j_until 10 j_video_moves || j_fail "the recording does not play"
# Paused, so the recording stays open however long the browser engine takes to start.
j_click 100 581

ROUTE_COLOUR='#467ddc'   # the page's route blue over its background
MARKER_COLOUR='#ff8c00'  # the vehicle marker
SMALL_W=300 SMALL_H=150 LARGE_W=500 LARGE_H=600

# j_map_shows_drive WINDOW: the map window shows route and marker pixels.
j_map_shows_drive() {
  local shot x y w h route marker
  shot=$(j_shot map-check)
  read -r x y w h < <(j_geometry "$1")
  route=$(j_colour_count "$shot" "$x" "$y" "$w" "$h" "$ROUTE_COLOUR" 12)
  marker=$(j_colour_count "$shot" "$x" "$y" "$w" "$h" "$MARKER_COLOUR" 10)
  J_MAP_SEEN="route $route marker $marker"
  [ "$route" -ge 40 ] && [ "$marker" -ge 40 ]
}
j_small_map() { j_window_sized $SMALL_W $SMALL_H; }
j_large_map() { j_window_sized $LARGE_W $LARGE_H; }

# First show: the small map over the main window, with the drive.
j_until 20 j_small_map >/dev/null || j_fail "no small map window"
small=$(j_small_map)
j_on_screen "$small" || j_fail "the small map is off screen: $(j_geometry "$small")"
j_until 40 j_map_shows_drive "$small" || j_fail "the small map shows no drive ($J_MAP_SEEN)"
j_shot small-map >/dev/null

# The page's enlarge button, bottom left in the small map (main window coordinates).
j_click 27 175
j_until 10 j_large_map >/dev/null || j_fail "the large map did not appear"
large=$(j_large_map)
j_on_screen "$large" || j_fail "the large map is off screen: $(j_geometry "$large")"
j_until 5 j_no_window_sized $SMALL_W $SMALL_H || j_fail "the small map stayed with the large one"
j_until 20 j_map_shows_drive "$large" || j_fail "the large map shows no drive ($J_MAP_SEEN)"
j_shot large-map >/dev/null

# The page's shrink button, bottom left in the large map, goes back to the small map.
j_click 17 583 "$large"
j_until 10 j_small_map >/dev/null || j_fail "the small map did not come back"
j_until 5 j_no_window_sized $LARGE_W $LARGE_H || j_fail "the large map stayed"

# The map button hides the map and shows it again, with the drive.
j_click 648 18
j_until 5 j_no_window_sized $SMALL_W $SMALL_H || j_fail "the map button did not hide the map"
j_click 648 18
j_until 5 j_small_map >/dev/null || j_fail "the map button did not show the map again"
j_until 10 j_map_shows_drive "$(j_small_map)" || j_fail "the shown map lost the drive ($J_MAP_SEEN)"

j_answers
j_close_viewer
j_pass
