/*
 * Replaces each out-of-range number in settings read from the file by its default and passes the
 * last folder through unchanged.
 */
#include "app/UsableSettings.h"

namespace {

// Both bounds are allowed. A value outside is not clamped: a volume of 130 becomes 50, not 100.
int Within(int value, int low, int high, int fallback) {
  return value >= low && value <= high ? value : fallback;
}

}  // namespace

ViewerSettings UsableViewerSettings(const ViewerSettings& read) {
  const ViewerSettings defaults;
  ViewerSettings usable = read;
  usable.volume = Within(read.volume, 0, 100, defaults.volume);
  usable.bright = Within(read.bright, 0, 100, defaults.bright);
  usable.mapShown = Within(read.mapShown, 0, 1, defaults.mapShown);
  usable.mirrorCam1 = Within(read.mirrorCam1, 0, 1, defaults.mirrorCam1);
  usable.mirrorCam2 = Within(read.mirrorCam2, 0, 1, defaults.mirrorCam2);
  return usable;
}
