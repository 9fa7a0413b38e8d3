#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// What FFmpeg's own libraries need for the same work as the player, as the yardstick.
namespace reference {

// Decodes every video and audio packet of the file (no conversion, no display) with the
// decoder settings the player uses. False on failure.
bool DecodeAll(const QString& path);

// The software floor of showing the file: DecodeAll plus one scale-and-convert of every
// picture of the first two video streams to 32-bit RGB at the given sizes, with FFmpeg's
// own scaler (fast bilinear, as the player's converter). False on failure.
bool DecodeAndConvert(const QString& path, const std::vector<std::pair<int, int>>& sizes);

// Opens the file and decodes the first picture of every video stream; wall seconds.
double OpenToFirstFrame(const QString& path);

// Seeks back to the keyframe before `second` and decodes every video stream to its first
// frame at or after it; wall seconds.
double DecodeToSecond(const QString& path, int second);

}  // namespace reference
