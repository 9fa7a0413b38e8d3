#pragma once

// Geometry of the frame index strip, shared by the painter and the reader. The strip is the
// bottom eighth of the picture, divided into kStripCells equal cells across the full width:
// white, black (the two references), kIndexBits bits of the frame number (most significant
// first, white = 1), an even parity cell and a closing black cell. Everything is relative to
// the picture size, so a stretched picture reads the same.

namespace cardgen {

inline constexpr int kIndexBits = 16;
inline constexpr int kStripCells = kIndexBits + 4;
inline constexpr int kStripHeightDivisor = 8;  // strip height = picture height / 8
inline constexpr int kLumaWhite = 235;         // video-range white and black
inline constexpr int kLumaBlack = 16;

// The chroma (U, V) of the background by camera: front bluish, rear reddish, a third camera
// greenish, a fourth purplish; further cameras take these round again.
inline constexpr int kCameraTints = 4;
inline constexpr unsigned char kCameraTint[kCameraTints][2] = {
    {150, 115}, {110, 150}, {100, 100}, {150, 150}};

}  // namespace cardgen
