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

}  // namespace cardgen
