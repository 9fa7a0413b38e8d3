#pragma once

#include "playback/FFmpegPtr.h"
#include "playback/YuvPicture.h"

// Hands a decoded picture to a view that converts to RGB itself: 8-bit planar 4:2:0 pictures
// (what camera decoders give) are passed on by reference without touching a pixel; any other
// format is converted once to 8-bit 4:2:0 at its own size, keeping its range.
// One converter per thread that uses it.
class YuvPictureConverter {
 public:
  // A null picture on failure. Brightness and mirror are left at their defaults.
  YuvPicture Convert(const AVFrame* frame);

 private:
  SwsPtr sws_;
};
