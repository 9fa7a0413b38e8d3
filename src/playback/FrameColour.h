#pragma once

#include "playback/FFmpegPtr.h"

// How a decoded picture's samples map to colours, as the picture's own tags say: its colour
// matrix (an FFmpeg colour space number, unknown ones read as BT.601) and its range.
namespace FrameColour {
// The colour space number that sws_getCoefficients takes.
int Colorspace(const AVFrame* frame);
// Full range (0..255) rather than limited (16..235): tagged so, or a "J" pixel format.
bool IsFullRange(const AVFrame* frame);
// The red and blue weights of the colour matrix the scaler uses for this picture, so a
// shader converts with the same matrix as the scaler.
void MatrixWeights(const AVFrame* frame, float* kr, float* kb);
}  // namespace FrameColour
