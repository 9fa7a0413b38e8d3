#pragma once

#include "playback/FFmpegPtr.h"

namespace frames {

// A decoded picture with smooth ramps in every plane (luma over the whole 0..255 range, so a
// brightness offset meets both clamps), different left and right, top and bottom. 8-bit
// planar YUV, 4:2:0 or 4:4:4.
inline FramePtr Ramps(AVPixelFormat format, AVColorSpace space, AVColorRange range, int width,
                      int height) {
  FramePtr frame(av_frame_alloc());
  frame->format = format;
  frame->width = width;
  frame->height = height;
  frame->colorspace = space;
  frame->color_range = range;
  if (av_frame_get_buffer(frame.get(), 0) < 0) return {};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      frame->data[0][y * frame->linesize[0] + x] =
          static_cast<uint8_t>(255 * x / (width - 1) * 3 / 4 + 63 * y / (height - 1));
    }
  }
  const bool subsampled = format != AV_PIX_FMT_YUV444P;
  const int cw = subsampled ? (width + 1) / 2 : width;
  const int ch = subsampled ? (height + 1) / 2 : height;
  for (int y = 0; y < ch; ++y) {
    for (int x = 0; x < cw; ++x) {
      frame->data[1][y * frame->linesize[1] + x] = static_cast<uint8_t>(40 + 176 * y / (ch - 1));
      frame->data[2][y * frame->linesize[2] + x] = static_cast<uint8_t>(216 - 176 * x / (cw - 1));
    }
  }
  return frame;
}

}  // namespace frames
