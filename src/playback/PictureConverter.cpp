#include "playback/PictureConverter.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <libyuv/scale.h>

#include <algorithm>
#include <cstring>

#include "playback/FrameColour.h"

namespace {
// The scaler's x86 converters write 8 pixels at a time, some paths 16; rows are padded to 16.
constexpr int kScalerPixelStep = 16;

// Planar or semi-planar YUV keeps its luma in plane 0, one byte per sample.
bool HasByteLumaPlane(AVPixelFormat format) {
  const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
  if (!desc || (desc->flags & AV_PIX_FMT_FLAG_RGB) || (desc->flags & AV_PIX_FMT_FLAG_HWACCEL)) {
    return false;
  }
  return desc->nb_components >= 3 && desc->comp[0].plane == 0 && desc->comp[0].depth == 8 &&
         desc->comp[0].step == 1;
}

// Adds the brightness offset to a luma plane, clamped, from src into dst (which may be src).
void AddToLuma(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int width,
               int height, int offset) {
  uint8_t table[256];
  for (int v = 0; v < 256; ++v) table[v] = static_cast<uint8_t>(std::clamp(v + offset, 0, 255));
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = src + static_cast<ptrdiff_t>(y) * srcStride;
    uint8_t* out = dst + static_cast<ptrdiff_t>(y) * dstStride;
    for (int x = 0; x < width; ++x) out[x] = table[in[x]];
  }
}

// Copies a 32-bit picture into another of its size, each row turned left to right.
void MirrorRows(const QImage& from, QImage* to) {
  const int width = from.width();
  for (int y = 0; y < from.height(); ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(from.constScanLine(y));
    std::reverse_copy(in, in + width, reinterpret_cast<uint32_t*>(to->scanLine(y)));
  }
}

}  // namespace

QImage PictureConverter::Convert(const AVFrame* frame, QSize size, int brightness, bool mirror,
                                 QImage target) {
  if (!frame || frame->width <= 0 || frame->height <= 0) return {};
  if (size.isEmpty()) size = QSize(frame->width, frame->height);
  if (target.size() != size || target.format() != QImage::Format_RGB32) {
    target = QImage(size, QImage::Format_RGB32);
  }
  if (target.isNull()) return {};
  // A mirrored picture is converted aside and turned round into the target.
  if (mirror && unmirrored_.size() != size) unmirrored_ = QImage(size, QImage::Format_RGB32);
  QImage& image = mirror ? unmirrored_ : target;
  if (image.isNull()) return {};
  // A picture at its own size (a capture, a report) is converted exactly by FFmpeg's scaler.
  // One scaled for a view is scaled while still YUV, where the colour planes are a quarter of
  // the luma, and only the small picture is converted: about half the work of scaling and
  // converting in one pass, and the bilinear filter shows less sparkle on sensor noise than the
  // one-pass fast filter.
  const bool scaled = size != QSize(frame->width, frame->height);
  if (!(scaled && ScaleYuvFirst(frame, brightness, &image)) &&
      !ScaleAndConvert(frame, brightness, &image)) {
    return {};
  }
  if (mirror) MirrorRows(unmirrored_, &target);
  return target;
}

bool PictureConverter::ScaleYuvFirst(const AVFrame* frame, int brightness, QImage* image) {
  const auto format = static_cast<AVPixelFormat>(frame->format);
  if (format != AV_PIX_FMT_YUV420P && format != AV_PIX_FMT_YUVJ420P) return false;
  const int width = image->width();
  const int height = image->height();
  const int chromaWidth = (width + 1) / 2;
  const int chromaHeight = (height + 1) / 2;
  const size_t lumaSize = static_cast<size_t>(width) * height;
  const size_t chromaSize = static_cast<size_t>(chromaWidth) * chromaHeight;
  scaled_.resize(lumaSize + 2 * chromaSize);
  uint8_t* y = scaled_.data();
  uint8_t* u = y + lumaSize;
  uint8_t* v = u + chromaSize;
  if (libyuv::I420Scale(frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1],
                        frame->data[2], frame->linesize[2], frame->width, frame->height, y, width,
                        u, chromaWidth, v, chromaWidth, width, height,
                        libyuv::kFilterBilinear) != 0) {
    return false;
  }
  if (brightness != 0) AddToLuma(y, width, y, width, width, height, brightness);
  const uint8_t* planes[4] = {y, u, v, nullptr};
  const int strides[4] = {width, chromaWidth, chromaWidth, 0};
  // Same size: the scaler's plain converter, which rounds as finely as the eye needs at video
  // rates and costs a fifth of the exact one.
  return Scale(frame, planes, strides, image->size(), format, SWS_BILINEAR, image);
}

bool PictureConverter::ScaleAndConvert(const AVFrame* frame, int brightness, QImage* image) {
  const auto format = static_cast<AVPixelFormat>(frame->format);
  const QSize from(frame->width, frame->height);
  const uint8_t* planes[4] = {frame->data[0], frame->data[1], frame->data[2], frame->data[3]};
  int strides[4] = {frame->linesize[0], frame->linesize[1], frame->linesize[2], frame->linesize[3]};
  if (brightness != 0 && HasByteLumaPlane(format)) {
    const int width = frame->width;
    luma_.resize(static_cast<size_t>(width) * frame->height);
    AddToLuma(frame->data[0], frame->linesize[0], luma_.data(), width, width, frame->height,
              brightness);
    planes[0] = luma_.data();
    strides[0] = width;
  }
  // A picture at its own size is converted exactly; one scaled for a view takes the fast
  // filter, which the eye does not tell apart at video rates and costs half as much.
  const int flags = image->size() != from ? SWS_FAST_BILINEAR : SWS_BILINEAR | SWS_ACCURATE_RND;
  return Scale(frame, planes, strides, from, format, flags, image);
}

bool PictureConverter::Scale(const AVFrame* colours, const uint8_t* const planes[4],
                             const int strides[4], QSize from, AVPixelFormat format, int flags,
                             QImage* image) {
  const QSize size = image->size();
  sws_.reset(sws_getCachedContext(sws_.release(), from.width(), from.height(), format, size.width(),
                                  size.height(), AV_PIX_FMT_BGRA, flags, nullptr, nullptr,
                                  nullptr));
  if (!sws_) return false;
  // The colour matrix and range the picture is tagged with; set again only when they or the
  // context's parameters change (the same parameters keep the same context), as the scaler
  // rebuilds its tables for it.
  const Setup setup{from,
                    format,
                    size,
                    flags,
                    FrameColour::Colorspace(colours),
                    FrameColour::IsFullRange(colours)};
  if (setup != setup_) {
    const int* coefficients = sws_getCoefficients(setup.colorspace);
    sws_setColorspaceDetails(sws_.get(), coefficients, setup.fullRange ? 1 : 0,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    setup_ = setup;
  }
  const int stride = static_cast<int>(image->bytesPerLine());
  if (size.width() % kScalerPixelStep == 0) {
    uint8_t* dst[4] = {image->bits(), nullptr, nullptr, nullptr};
    const int dstStrides[4] = {stride, 0, 0, 0};
    return sws_scale(sws_.get(), planes, strides, 0, from.height(), dst, dstStrides) > 0;
  }
  // The scaler's converters write whole groups of pixels: past the end of a row whose width is
  // not a multiple of the group, which after the last row is past the end of the picture.
  // Such widths (a picture fitted into a view keeps its shape, so any width occurs) are
  // converted into rows with room to spare and copied.
  const int paddedStride =
      (size.width() + kScalerPixelStep - 1) / kScalerPixelStep * kScalerPixelStep * 4;
  padded_.resize(static_cast<size_t>(paddedStride) * (size.height() + 1));
  uint8_t* dst[4] = {padded_.data(), nullptr, nullptr, nullptr};
  const int dstStrides[4] = {paddedStride, 0, 0, 0};
  if (sws_scale(sws_.get(), planes, strides, 0, from.height(), dst, dstStrides) <= 0) return false;
  const size_t rowBytes = static_cast<size_t>(size.width()) * 4;
  for (int y = 0; y < size.height(); ++y) {
    std::memcpy(image->scanLine(y), padded_.data() + static_cast<size_t>(y) * paddedStride,
                rowBytes);
  }
  return true;
}
