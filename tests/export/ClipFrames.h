#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Reads an exported clip back: every picture of one video stream as a grey image, and the
// length of its sound.
namespace clip_frames {

// Pictures of the video stream `ordinal` (0 front/first), in display order. Empty when the
// file cannot be decoded.
std::vector<QImage> DecodeVideo(const QString& path, int ordinal = 0);

// The time of each picture of the video stream `ordinal` as a player shows it (its edit list
// applied), in seconds, in display order. Empty when the file cannot be decoded.
std::vector<double> VideoTimes(const QString& path, int ordinal = 0);

// Seconds of sound the file plays (decoded samples over the rate); -1 without sound.
double SoundSeconds(const QString& path);

}  // namespace clip_frames
