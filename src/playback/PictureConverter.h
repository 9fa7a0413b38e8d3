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
  // An empty size means the picture's own size. Returns a null image on failure. A target of
  // that size and format (a buffer the display reads in place) receives the picture and is
  // returned; otherwise the converter makes a new image.
  QImage Convert(const AVFrame* frame, QSize size, int brightness, bool mirror, QImage target = {});

 private:
  // A 4:2:0 picture scaled for a view: scaled while still YUV, then the small picture
  // converted. False for other formats.
  bool ScaleYuvFirst(const AVFrame* frame, int brightness, QImage* image);
  // Any format, any size, in one pass of FFmpeg's scaler.
  bool ScaleAndConvert(const AVFrame* frame, int brightness, QImage* image);
  // Converts planes of the given size and format into the image with the colour matrix and
  // range the frame is tagged with, scaling when the sizes differ.
  bool Scale(const AVFrame* colours, const uint8_t* const planes[4], const int strides[4],
             QSize from, AVPixelFormat format, int flags, QImage* image);

  // What the scaler was last set up for.
  struct Setup {
    QSize from;
    AVPixelFormat format = AV_PIX_FMT_NONE;
    QSize size;
    int flags = 0;
    int colorspace = -1;
    bool fullRange = false;
    bool operator==(const Setup&) const = default;
  };

  SwsPtr sws_;
  QImage unmirrored_;  // a mirrored picture before it is turned round
  Setup setup_;
  std::vector<uint8_t> luma_;    // the brightened luma plane
  std::vector<uint8_t> scaled_;  // the Y, U and V planes at the view's size
  std::vector<uint8_t> padded_;  // converted rows with room for the scaler's overrun
};
