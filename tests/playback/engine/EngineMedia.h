#pragma once

#include <QString>

#include "cardgen/CardGen.h"

// Tiny recordings for the engine tests, made by the sample-card generator.
namespace engine_media {

inline constexpr int kFps = 30;
inline constexpr int kSeconds = 3;

// A recording with `videos` streams (160x96 front, 128x64 rear, 30 fps, 3 s).
cardgen::RecordingOptions Options(int videos, cardgen::AudioKind audio, bool bFrames = false);

// Copies every stream of `source` into `target` and adds the first video stream once more,
// giving a file with one more video stream than the generator writes. Empty on success,
// else the reason.
QString AddVideoStreamCopy(const QString& source, const QString& target);

}  // namespace engine_media
