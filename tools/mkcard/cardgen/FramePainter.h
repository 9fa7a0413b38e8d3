#pragma once

#include <cstdint>
#include <vector>

namespace cardgen {

// Draws the generator's test picture straight into 8-bit 4:2:0 planes: a moving gradient
// (tinted per camera), the recording time and frame number in large seven-segment digits,
// and the frame index strip. Drawing with code instead of fonts keeps the output identical
// on every machine.
class FramePainter {
 public:
  FramePainter(int width, int height, int cameraIndex);

  // Planes with the given line sizes; hh/mm/ss is the wall-clock time of the frame.
  void Paint(uint8_t* y, int yStride, uint8_t* u, int uStride, uint8_t* v, int vStride,
             int frameNumber, int hh, int mm, int ss) const;

 private:
  void FillRect(uint8_t* y, int yStride, int x, int y0, int w, int h, uint8_t luma) const;
  void DrawDigit(uint8_t* y, int yStride, int x, int y0, int w, int h, int digit) const;
  void DrawColon(uint8_t* y, int yStride, int x, int y0, int w, int h) const;

  int width_;
  int height_;
  int cameraIndex_;
  std::vector<uint8_t> gradient_;  // luma ramp, read at a moving offset per row
};

}  // namespace cardgen
