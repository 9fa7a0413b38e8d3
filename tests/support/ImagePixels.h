#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

namespace pixels {

// How many pixels of an area of the picture are within a tolerance of a colour (the sum of
// the red, green and blue differences).
inline int CountNear(const QImage& image, QColor colour, QRect area, int tolerance) {
  int count = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <=
          tolerance) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace pixels
