#pragma once

#include <QImage>
#include <QString>

#include "library/RecordingFiles.h"

// The pictures of both cameras at a second of a recording, decoded by the playback engine
// at the cameras' own sizes, as the viewer's frame grab gives them.
struct GrabbedFrames {
  QImage front;
  QImage rear;  // null with one camera
  int videoStreams = 0;
  qint64 durationMs = 0;
};

// Opens the recording (one file, or a file per camera: the rear picture is then the second
// camera's), seeks exactly to the second and waits (at most timeoutMs) for the pictures.
// Returns false with the reason in *error. Needs a running Qt application.
bool GrabFramesAt(const RecordingFiles& recording, int second, int widthFront, int heightFront,
                  int widthRear, int heightRear, GrabbedFrames* frames, QString* error,
                  int timeoutMs = 20000);
