#pragma once

#include "library/RecordingFiles.h"

// The cameras of a recording that hold pictures, as the player counts them: the video streams
// of its one file, or its camera files that load as recordings with video (a junk or missing
// camera file is no camera). Reads each file's index, decodes nothing. Any thread.
int CountRecordingCameras(const RecordingFiles& files);
