#include "playback/PictureConverter.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <algorithm>

#include "playback/FrameColour.h"

namespace {
// Planar or semi-planar YUV keeps its luma in plane 0, one byte per sample.
bool HasByteLumaPlane(AVPixelFormat format) {
  const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
  if (!desc || (desc->flags & AV_PIX_FMT_FLAG_RGB) || (desc->flags & AV_PIX_FMT_FLAG_HWACCEL)) {
    return false;
  }
  return desc->nb_components >= 3 && desc->comp[0].plane == 0 && desc->comp[0].depth == 8 &&
         desc->comp[0].step == 1;
}
}  // namespace

QImage PictureConverter::Convert(const AVFrame* frame, QSize size, int brightness, bool mirror) {
  if (!frame || frame->width <= 0 || frame->height <= 0) return {};
  if (size.isEmpty()) size = QSize(frame->width, frame->height);
  const auto format = static_cast<AVPixelFormat>(frame->format);
  // A picture at its own size is converted exactly; one scaled for a view takes the fast
  // filter, which the eye does not tell apart at video rates and costs half as much.
  const bool scaled = size != QSize(frame->width, frame->height);
  sws_.reset(sws_getCachedContext(sws_.release(), frame->width, frame->height, format, size.width(),
                                  size.height(), AV_PIX_FMT_BGRA,
                                  scaled ? SWS_FAST_BILINEAR : SWS_BILINEAR | SWS_ACCURATE_RND,
                                  nullptr, nullptr, nullptr));
  if (!sws_) return {};
  // The colour matrix and range the picture is tagged with; set again only when they or the
  // context's parameters change (the same parameters keep the same context), as the scaler
  // rebuilds its tables for it.
  const Setup setup{frame->width,
                    frame->height,
                    format,
                    size,
                    FrameColour::Colorspace(frame),
                    FrameColour::IsFullRange(frame)};
  if (setup != setup_) {
    const int* coefficients = sws_getCoefficients(setup.colorspace);
    sws_setColorspaceDetails(sws_.get(), coefficients, setup.fullRange ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    setup_ = setup;
  }

  const uint8_t* planes[4] = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
  int strides[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2], frame->linesize[3]};
  if (brightness != 0 && HasByteLumaPlane(format)) {
    uint8_t table[256];
    for (int v = 0; v < 256; ++v)
      table[v] = static_cast<uint8_t>(std::clamp(v + brightness, 0, 255));
    const int width = frame->width;
    luma_.resize(static_cast<size_t>(width) * frame->height);
    for (int y = 0; y < frame->height; ++y) {
      const uint8_t* src = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
      uint8_t* dst = luma_.data() + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) dst[x] = table[src[x]];
    }
    planes[0] = luma_.data();
    strides[0] = width;
  }

  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
  int dstStrides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
  if (sws_scale(sws_.get(), planes, strides, 0, frame->height, dst, dstStrides) <= 0) return {};
  if (mirror) image = image.mirrored(true, false);
  return image;
}
