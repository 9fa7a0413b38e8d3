#pragma once

#include <QImage>
#include <QSize>
#include <vector>

#include "playback/FFmpegPtr.h"

// Turns a decoded picture into 32-bit pixels (QImage::Format_RGB32, top row first) at a
// given size, stretched, with the colour matrix and range the picture is tagged with, with the
// channel's brightness offset added to the luma as the camera decoder's picture setting did, and
// mirrored left-right when asked. One converter per thread that uses it.
class PictureConverter {
 public:
  // An empty size means the picture's own size. Returns a null image on failure.
  QImage Convert(const AVFrame* frame, QSize size, int brightness, bool mirror);

 private:
  // What the scaler was last set up for.
  struct Setup {
    int width = 0;
    int height = 0;
    AVPixelFormat format = AV_PIX_FMT_NONE;
    QSize size;
    int colorspace = -1;
    bool fullRange = false;
    bool operator==(const Setup&) const = default;
  };

  SwsPtr sws_;
  Setup setup_;
  std::vector<uint8_t> luma_;  // the brightened luma plane
};
