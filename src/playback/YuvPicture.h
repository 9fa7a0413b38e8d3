#pragma once

#include <cstdint>
#include <memory>

// A decoded picture as three 8-bit planes, 4:2:0 (chroma planes half the width and height,
// rounded up), for a view that converts to RGB itself. Holds a reference to the decoder's
// buffers, so the planes stay valid as long as a copy of the picture lives.
struct YuvPicture {
  std::shared_ptr<const void> owner;  // keeps the planes alive
  const uint8_t* planes[3] = {nullptr, nullptr, nullptr};
  int strides[3] = {0, 0, 0};
  int width = 0;  // luma size in pixels
  int height = 0;
  // Width over height as the picture is meant to be seen (sample aspect ratio applied); 0 for
  // square pixels, width / height.
  double aspect = 0.0;
  // Colour matrix weights of red and blue (BT.601: 0.299 and 0.114) and whether the samples
  // use the full 0..255 range instead of 16..235 (chroma 16..240).
  float kr = 0.299f;
  float kb = 0.114f;
  bool fullRange = false;
  // The channel's picture settings: an offset added to every luma sample (clamped to
  // 0..255) and a left-right mirror.
  int brightness = 0;
  bool mirror = false;

  bool IsNull() const { return owner == nullptr || width <= 0 || height <= 0; }
};
