/*
 * Turns a decoded frame into a YuvPicture whose planes stay valid through a shared owner. A frame
 * already in planar 4:2:0 is only referenced, while others go through a scaler context that is
 * kept between calls. Both ways end in one AVFrame, from which the pointers, range and matrix
 * weights are read.
 */
#include "playback/YuvPictureConverter.h"

#include "playback/FrameColour.h"

namespace {
bool IsPlanar420(const AVFrame* frame) {
  // Negative line sizes mean rows stored bottom-up; such a frame takes the scaler path, which
  // writes a new buffer.
  return (frame->format == AV_PIX_FMT_YUV420P || frame->format == AV_PIX_FMT_YUVJ420P) &&
         frame->linesize[0] > 0 && frame->linesize[1] > 0 && frame->linesize[2] > 0;
}

std::shared_ptr<const void> Own(FramePtr frame) {
  // av_frame_free needs the address of a non-const pointer, hence the cast and the local variable.
  // It runs when the last copy of the picture goes.
  return std::shared_ptr<const AVFrame>(frame.release(), [](const AVFrame* p) {
    auto* owned = const_cast<AVFrame*>(p);
    av_frame_free(&owned);
  });
}
}  // namespace

YuvPicture YuvPictureConverter::Convert(const AVFrame* frame) {
  if (!frame || frame->width <= 0 || frame->height <= 0) return {};
  FramePtr planar;
  if (IsPlanar420(frame)) {
    planar.reset(av_frame_clone(frame));
  } else {
    const bool full = FrameColour::IsFullRange(frame);
    // sws_getCachedContext returns the old context if the parameters match and otherwise frees it,
    // so ownership is released to it first and the result taken back.
    sws_.reset(sws_getCachedContext(sws_.release(), frame->width, frame->height,
                                    static_cast<AVPixelFormat>(frame->format), frame->width,
                                    frame->height, AV_PIX_FMT_YUV420P,
                                    SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
    if (!sws_) return {};
    // Same range in and out: the view converts with the picture's own range.
    const int* coefficients = sws_getCoefficients(FrameColour::Colorspace(frame));
    sws_setColorspaceDetails(sws_.get(), coefficients, full ? 1 : 0, coefficients, full ? 1 : 0, 0,
                             1 << 16, 1 << 16);
    planar.reset(av_frame_alloc());
    if (!planar) return {};
    // av_frame_get_buffer works out the plane sizes from the format, width and height, so they
    // must be set before it.
    planar->format = AV_PIX_FMT_YUV420P;
    planar->width = frame->width;
    planar->height = frame->height;
    // A new buffer each time: the view may still paint the previous picture.
    if (av_frame_get_buffer(planar.get(), 0) < 0) return {};
    if (sws_scale(sws_.get(), frame->data, frame->linesize, 0, frame->height, planar->data,
                  planar->linesize) <= 0) {
      return {};
    }
    // The scaler does not fill in these fields, and the range and weights are read from this frame
    // below.
    planar->colorspace = frame->colorspace;
    planar->color_range = full ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
  }
  if (!planar) return {};

  YuvPicture picture;
  for (int i = 0; i < 3; ++i) {
    picture.planes[i] = planar->data[i];
    picture.strides[i] = planar->linesize[i];
  }
  picture.width = planar->width;
  picture.height = planar->height;
  picture.fullRange = FrameColour::IsFullRange(planar.get());
  FrameColour::MatrixWeights(planar.get(), &picture.kr, &picture.kb);
  // Comes last because the move empties planar; the plane pointers remain valid since the frame
  // itself lives on in the owner.
  picture.owner = Own(std::move(planar));
  return picture;
}
