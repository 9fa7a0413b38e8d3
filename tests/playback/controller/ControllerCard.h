#pragma once

#include <QString>
#include <QStringList>

#include "library/RecEntry.h"

namespace controller_card {

inline constexpr int kFps = 10;
inline constexpr int kSeconds = 2;

// A small card in `dir` ("/"-terminated): `count` recordings of kSeconds with a front and a
// rear stream at kFps, no sound, driven south and west of the equator and Greenwich.
// Returns the table a scan of it gives; empty on failure.
RecordingTable WriteCard(const QString& dir, int count, QStringList* paths = nullptr);

// The same with other lengths, stream counts and frame rates (tiny pictures, no sound).
RecordingTable WriteCard(const QString& dir, int count, int seconds, int streams, int fps,
                         QStringList* paths = nullptr);

// One drive of `count` recordings of `seconds`, one front stream at `fps`, whose pictures are
// numbered from the start of the drive: the frame index runs on across the files.
RecordingTable WriteDriveCard(const QString& dir, int count, int seconds, int fps);

}  // namespace controller_card
