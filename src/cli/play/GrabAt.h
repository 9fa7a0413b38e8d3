#pragma once

#include <QString>

#include "library/RecordingFiles.h"

// Headless still: opens the recording, seeks exactly to `seconds` (a time past the end gives
// the last picture), saves the front picture to outPath and, with a second camera, the rear
// picture to outPath with ".rear" before the extension; a recording kept as a file per camera
// may have more, saved as ".camera3", ".camera4", ... Each camera's picture is the first of
// its own file at or after the second. The pictures are written in the format the extension
// names, or as PNG when it names none Qt can write ("pic", and its "pic.rear"). Returns the
// process exit code (0 saved, 1 failed) and says why on stderr.
int GrabAt(const RecordingFiles& files, double seconds, const QString& outPath);

// The still of camera `camera` (0 front, 1 rear, 2 the third, ...):
// "pic.png" -> "pic.png", "pic.rear.png", "pic.camera3.png"; "pic" -> "pic.rear".
QString CameraStillPath(const QString& outPath, int camera);
