/*
 * Paints synthetic video frames into the caller's 8-bit Y, U and V planes, with chroma at half
 * size, so that ReadFrameIndex and ReadCameraTint can later tell the frame and camera of a decoded
 * picture. The constructor prepares one luma ramp, and Paint copies a shifted piece of it into
 * each picture row. Paint then lays the camera tint, a dark box with the clock and frame number,
 * and last the index strip over it, later layers overwriting earlier ones. Nothing carries over
 * between calls, so frames can be painted in any order.
 */
#include "cardgen/FramePainter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "cardgen/FrameLayout.h"

namespace cardgen {
namespace {

// Segments a..g of the digits 0..9, bit 0 = a (top), clockwise, g = middle.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

constexpr int kGradientPeriod = 256;
constexpr uint8_t kTextBox = 24;  // dark box behind the digits
constexpr uint8_t kNeutralChroma = 128;

}  // namespace

FramePainter::FramePainter(int width, int height, int cameraIndex)
    : width_(width), height_(height), cameraIndex_(cameraIndex) {
  // Triangle ramp 60..190 so the digits and the strip stand out from it.
  gradient_.resize(static_cast<size_t>(width) + 2 * static_cast<size_t>(kGradientPeriod));
  for (size_t i = 0; i < gradient_.size(); ++i) {
    const int p = static_cast<int>(i % kGradientPeriod);
    // Both halves meet at equal values (p = 127 and 128 give 127, p = 255 and 0 give 0), so luma
    // runs from 60 to 187 and back without a jump between periods.
    const int tri = p < 128 ? p : 255 - p;
    gradient_[i] = static_cast<uint8_t>(60 + tri);
  }
}

void FramePainter::FillRect(uint8_t* y, int yStride, int x, int y0, int w, int h,
                            uint8_t luma) const {
  const int x1 = std::min(width_, x + w);
  const int y1 = std::min(height_, y0 + h);
  x = std::max(0, x);
  y0 = std::max(0, y0);
  // A rectangle wholly beside the picture would otherwise give memset a negative length, which
  // converts to a huge size. Rows need no such check, as the loop then does not run.
  if (x1 <= x) return;
  for (int row = y0; row < y1; ++row)
    std::memset(y + static_cast<ptrdiff_t>(row) * yStride + x, luma, x1 - x);
}

void FramePainter::DrawDigit(uint8_t* y, int yStride, int x, int y0, int w, int h,
                             int digit) const {
  const int t = std::max(1, w / 5);  // stroke thickness
  const int half = h / 2;
  // The digit is an unchecked index, so it must be 0..9. Digit 1 is 0x06: bits 1 and 2, the two
  // right-hand strokes.
  const uint8_t s = kSegments[digit];
  const uint8_t on = static_cast<uint8_t>(kLumaWhite);
  if (s & 0x01) FillRect(y, yStride, x, y0, w, t, on);                        // a
  if (s & 0x02) FillRect(y, yStride, x + w - t, y0, t, half + t / 2, on);     // b
  if (s & 0x04) FillRect(y, yStride, x + w - t, y0 + half, t, h - half, on);  // c
  if (s & 0x08) FillRect(y, yStride, x, y0 + h - t, w, t, on);                // d
  if (s & 0x10) FillRect(y, yStride, x, y0 + half, t, h - half, on);          // e
  if (s & 0x20) FillRect(y, yStride, x, y0, t, half + t / 2, on);             // f
  if (s & 0x40) FillRect(y, yStride, x, y0 + half - t / 2, w, t, on);         // g
}

void FramePainter::DrawColon(uint8_t* y, int yStride, int x, int y0, int w, int h) const {
  const int t = std::max(1, w / 5);
  const int cx = x + (w - t) / 2;
  FillRect(y, yStride, cx, y0 + h / 4, t, t, kLumaWhite);
  FillRect(y, yStride, cx, y0 + 3 * h / 4 - t, t, t, kLumaWhite);
}

void FramePainter::Paint(uint8_t* y, int yStride, uint8_t* u, int uStride, uint8_t* v, int vStride,
                         int frameNumber, int hh, int mm, int ss) const {
  // Background: a diagonal ramp moving two pixels per frame.
  const int shift = (2 * frameNumber) % kGradientPeriod;
  for (int row = 0; row < height_; ++row) {
    // Luma depends on column + row + shift, which makes the diagonals. The offset stays below 256,
    // within the ramp's spare length, provided frameNumber is not negative.
    const int offset = (row + shift) % kGradientPeriod;
    std::memcpy(y + static_cast<ptrdiff_t>(row) * yStride, gradient_.data() + offset,
                static_cast<size_t>(width_));
  }
  // Chroma: front camera bluish, rear camera reddish, a third camera greenish, a fourth
  // purplish (a file per camera: each camera's pictures tell which camera they are).
  const int cw = (width_ + 1) / 2;
  // Rounded up, so an odd last row or column still has chroma.
  const int ch = (height_ + 1) / 2;
  const uint8_t uTint = kCameraTint[cameraIndex_ % kCameraTints][0];
  const uint8_t vTint = kCameraTint[cameraIndex_ % kCameraTints][1];
  for (int row = 0; row < ch; ++row) {
    std::memset(u + static_cast<ptrdiff_t>(row) * uStride, uTint, static_cast<size_t>(cw));
    std::memset(v + static_cast<ptrdiff_t>(row) * vStride, vTint, static_cast<size_t>(cw));
  }

  // Strip and text boxes get neutral chroma so white and black stay grey on any decoder.
  const int stripTop = (height_ - height_ / kStripHeightDivisor) & ~1;
  const int textArea = stripTop;
  // The margin leaves tinted background above the box for ReadCameraTint: at 160x96 the box starts
  // at row 4 and the tint is read at row 1.
  const int margin = std::max(2, textArea / 16) & ~1;
  const int lineHeight = (textArea - 3 * margin) / 2;

  // Digits: line 1 "hh:mm:ss" (8 cells), line 2 the frame number (6 digits).
  const int cells = 8;
  // Eight cells of a digit plus a quarter-digit gap take 8 * 5/4 digit widths. At 160x96 the
  // height allows 19 and the width 15, so 15 is used.
  int digitW = std::min(lineHeight * 11 / 20, (width_ - 2 * margin) * 4 / (cells * 5));
  digitW = std::max(digitW, 3);
  const int gap = std::max(1, digitW / 4);
  const int boxW = cells * (digitW + gap) + gap;
  const int boxX = ((width_ - boxW) / 2) & ~1;
  const int boxY = margin;
  const int boxH = (2 * lineHeight + margin + 2 * gap + 1) & ~1;
  // The box may reach into the strip (at 160x96 it ends at row 86, the strip starts at 84), so the
  // strip must be painted afterwards.
  FillRect(y, yStride, boxX, boxY, boxW, boxH, kTextBox);
  for (int row = boxY / 2; row < std::min(ch, (boxY + boxH) / 2); ++row) {
    // The minimum digit width can make the box wider than a tiny picture, so its chroma span is
    // clipped here as FillRect clips the luma.
    const int cx0 = std::max(0, boxX / 2);
    const int cx1 = std::min(cw, (boxX + boxW + 1) / 2);
    std::memset(u + static_cast<ptrdiff_t>(row) * uStride + cx0, kNeutralChroma,
                static_cast<size_t>(cx1 - cx0));
    std::memset(v + static_cast<ptrdiff_t>(row) * vStride + cx0, kNeutralChroma,
                static_cast<size_t>(cx1 - cx0));
  }

  const int timeDigits[6] = {hh / 10, hh % 10, mm / 10, mm % 10, ss / 10, ss % 10};
  int x = boxX + gap;
  const int line1 = boxY + gap;
  for (int i = 0, d = 0; i < cells; ++i, x += digitW + gap) {
    if (i == 2 || i == 5) {
      DrawColon(y, yStride, x, line1, digitW, lineHeight);
    } else {
      DrawDigit(y, yStride, x, line1, digitW, lineHeight, timeDigits[d++]);
    }
  }
  const int line2 = line1 + lineHeight + margin;
  const int frameCells = 6;
  x = boxX + gap + (cells - frameCells) * (digitW + gap) / 2;
  int divisor = 100000;
  for (int i = 0; i < frameCells; ++i, x += digitW + gap, divisor /= 10) {
    // Leading zeros are kept (42 shows as 000042), and only the last six digits of a longer number
    // appear.
    DrawDigit(y, yStride, x, line2, digitW, lineHeight, (frameNumber / divisor) % 10);
  }

  // Frame index strip.
  const int stripH = height_ - stripTop;
  int parity = 0;
  for (int cell = 0; cell < kStripCells; ++cell) {
    bool white = false;
    if (cell == 0) {
      white = true;
    } else if (cell >= 2 && cell < 2 + kIndexBits) {
      // Cell 2 holds bit 15 and cell 17 bit 0, so the index wraps after 65535.
      white = ((frameNumber >> (kIndexBits - 1 - (cell - 2))) & 1) != 0;
      parity ^= white ? 1 : 0;
    } else if (cell == 2 + kIndexBits) {
      // Parity is complete only after all the bit cells: frame 7 has three white bits, so this
      // cell is white.
      white = parity != 0;
    }
    // Taking both edges from the full width leaves no gaps when it does not divide by 20: at width
    // 170 the cells are 8 or 9 pixels wide.
    const int x0 = cell * width_ / kStripCells;
    const int x1 = (cell + 1) * width_ / kStripCells;
    FillRect(y, yStride, x0, stripTop, x1 - x0, stripH,
             static_cast<uint8_t>(white ? kLumaWhite : kLumaBlack));
  }
  for (int row = stripTop / 2; row < ch; ++row) {
    std::memset(u + static_cast<ptrdiff_t>(row) * uStride, kNeutralChroma, static_cast<size_t>(cw));
    std::memset(v + static_cast<ptrdiff_t>(row) * vStride, kNeutralChroma, static_cast<size_t>(cw));
  }
}

}  // namespace cardgen
