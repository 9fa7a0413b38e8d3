/*
 * Scans a mask row by row for runs of pixels that are not pure white and hands the runs to the
 * region in one call.
 */
#include "ui/skin/MaskRegion.h"

#include <QRect>
#include <vector>

QRegion MaskRegion(const QImage& mask) {
  if (mask.isNull()) return {};
  const QImage image = mask.convertToFormat(QImage::Format_RGB32);
  std::vector<QRect> runs;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = 0;
    while (x < image.width()) {
      while (x < image.width() && (row[x] & 0xFFFFFF) == 0xFFFFFF) ++x;
      const int start = x;
      while (x < image.width() && (row[x] & 0xFFFFFF) != 0xFFFFFF) ++x;
      if (x > start) runs.emplace_back(start, y, x - start, 1);
    }
  }
  QRegion region;
  // setRects needs rectangles that do not overlap, sorted top to bottom and then left to right,
  // which is the order the scan produces.
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
}
