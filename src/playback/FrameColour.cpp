#include "playback/FrameColour.h"

namespace FrameColour {

int Colorspace(const AVFrame* frame) {
  // sws_getCoefficients falls back to BT.601 for numbers it has no table for.
  return frame->colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : frame->colorspace;
}

bool IsFullRange(const AVFrame* frame) {
  if (frame->color_range == AVCOL_RANGE_JPEG) return true;
  switch (frame->format) {
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUVJ422P:
    case AV_PIX_FMT_YUVJ444P:
    case AV_PIX_FMT_YUVJ440P:
    case AV_PIX_FMT_YUVJ411P:
      return true;
    default:
      return false;
  }
}

void MatrixWeights(const AVFrame* frame, float* kr, float* kb) {
  // The scaler's table holds, in 16.16 fixed point, the red-from-Cr and blue-from-Cb factors
  // for limited-range chroma: 2 (1 - Kr) * 255 / 224 and 2 (1 - Kb) * 255 / 224.
  const int* table = sws_getCoefficients(Colorspace(frame));
  constexpr double kScale = 224.0 / (2.0 * 255.0 * 65536.0);
  *kr = static_cast<float>(1.0 - table[0] * kScale);
  *kb = static_cast<float>(1.0 - table[1] * kScale);
}

}  // namespace FrameColour
