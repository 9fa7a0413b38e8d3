#include "ui/skin/ScreenPlacement.h"

#include <algorithm>

namespace ScreenPlacement {

QRect KeepInside(const QRect& window, const QRect& area) {
  if (area.isEmpty()) return window;
  QRect placed = window;
  // Right and bottom first, then left and top, so an oversized window shows its top left.
  placed.moveLeft(
      std::max(area.left(), std::min(placed.left(), area.right() - placed.width() + 1)));
  placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() - placed.height() + 1)));
  return placed;
}

}  // namespace ScreenPlacement
