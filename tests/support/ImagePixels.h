#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cstdint>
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

// The largest and the mean difference of the colour channels of two pictures of one size.
struct Difference {
  int largest = 0;
  double mean = 0;
};

inline Difference Compare(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  Difference d;
  int64_t sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      for (const int diff :
           {std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
            std::abs(qBlue(p[col]) - qBlue(q[col]))}) {
        d.largest = std::max(d.largest, diff);
        sum += diff;
      }
    }
  }
  d.mean = static_cast<double>(sum) / (3.0 * x.width() * x.height());
  return d;
}

}  // namespace pixels
