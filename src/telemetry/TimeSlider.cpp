/*
 * Maps a slider pixel to a second by walking the timeline table from the left.
 */
#include "telemetry/TimeSlider.h"

#include <algorithm>

int TimeSliderSecond(int x, const std::vector<int>& timelineX, float pixelsPerSecond,
                     int duration) {
  if (duration < 2 || timelineX.empty()) return 0;
  // At 7.2 pixels per second half is 3, so pixel 10 gives second 1 (7 + 3).
  const int half = static_cast<int>(pixelsPerSecond * 0.5f);
  const int last = std::min(duration - 1, static_cast<int>(timelineX.size()) - 1);
  for (int j = 0; j < last; ++j) {
    if (timelineX[static_cast<size_t>(j)] + half >= x) return j;
  }
  return last;
}
