#include <QColor>
#include <algorithm>

#include "cardgen/CardGen.h"
#include "cardgen/FrameLayout.h"

namespace cardgen {
namespace {

// Smallest difference between the white and the black reference cell that still counts as
// a readable strip; a picture darkened or brightened a lot keeps more than this.
constexpr int kMinContrast = 40;

// Mean grey level of a box around the relative point (fx, fy) spanning a third of a cell.
int SampleCell(const QImage& image, double fx, double fy, double cellW, double cellH) {
  const int w = image.width();
  const int h = image.height();
  const int halfW = std::max(0, static_cast<int>(cellW * w / 6));
  const int halfH = std::max(0, static_cast<int>(cellH * h / 6));
  const int cx = std::clamp(static_cast<int>(fx * w), 0, w - 1);
  const int cy = std::clamp(static_cast<int>(fy * h), 0, h - 1);
  long sum = 0;
  long n = 0;
  for (int y = std::max(0, cy - halfH); y <= std::min(h - 1, cy + halfH); ++y) {
    for (int x = std::max(0, cx - halfW); x <= std::min(w - 1, cx + halfW); ++x) {
      sum += qGray(image.pixel(x, y));
      ++n;
    }
  }
  return n > 0 ? static_cast<int>(sum / n) : 0;
}

}  // namespace

int ReadFrameIndex(const QImage& frame, bool mirrored) {
  if (frame.isNull() || frame.width() < kStripCells || frame.height() < kStripHeightDivisor) {
    return -1;
  }
  const double cellW = 1.0 / kStripCells;
  const double cellH = 1.0 / kStripHeightDivisor;
  const double fy = 1.0 - cellH / 2;
  int levels[kStripCells];
  for (int cell = 0; cell < kStripCells; ++cell) {
    double fx = (cell + 0.5) * cellW;
    if (mirrored) fx = 1.0 - fx;
    levels[cell] = SampleCell(frame, fx, fy, cellW, cellH);
  }
  const int white = levels[0];
  const int black = levels[1];
  if (white - black < kMinContrast) return -1;
  const int threshold = (white + black) / 2;
  int value = 0;
  int parity = 0;
  for (int bit = 0; bit < kIndexBits; ++bit) {
    const int one = levels[2 + bit] > threshold ? 1 : 0;
    value = (value << 1) | one;
    parity ^= one;
  }
  const int parityCell = levels[2 + kIndexBits] > threshold ? 1 : 0;
  const bool closingBlack = levels[kStripCells - 1] <= threshold;
  if (parityCell != parity || !closingBlack) return -1;
  return value;
}

int ReadCameraTint(const QImage& frame) {
  if (frame.isNull()) return -1;
  // The background above the text box (whose top margin is at least 2 pixels, or 1/16 of
  // the picture above the strip).
  const int x = std::min(frame.width() - 1, std::max(1, frame.width() / 32));
  const int y = std::min(frame.height() - 1, frame.height() / 64);
  const QColor c = frame.pixelColor(x, y);
  const double u = -0.169 * c.red() - 0.331 * c.green() + 0.5 * c.blue() + 128;
  const double v = 0.5 * c.red() - 0.419 * c.green() - 0.081 * c.blue() + 128;
  // Video-range chroma is scaled by 224/255 in full-range RGB: compare offsets from grey.
  constexpr double kScale = 255.0 / 224.0;
  int best = -1;
  double bestDistance = 12 * 12;  // nearer than this to a tint, or no tint
  for (int i = 0; i < kCameraTints; ++i) {
    const double du = u - 128 - (kCameraTint[i][0] - 128) * kScale;
    const double dv = v - 128 - (kCameraTint[i][1] - 128) * kScale;
    if (du * du + dv * dv < bestDistance) {
      bestDistance = du * du + dv * dv;
      best = i;
    }
  }
  return best;
}

}  // namespace cardgen
