/*
 * Counts cameras by parsing the files: a single file gives its number of video streams, while
 * among several files each one with video counts once, however many streams it holds.
 */
#include "playback/RecordingCameras.h"

#include "playback/RecordingParser.h"

int CountRecordingCameras(const RecordingFiles& files) {
  if (files.cameras.empty()) return 0;
  if (files.SingleFile()) {
    RecordingParser parser;
    return parser.Load(files.MainPath()) == 0 ? static_cast<int>(parser.VideoStreams().size()) : 0;
  }
  int cameras = 0;
  for (const CameraFile& camera : files.cameras) {
    RecordingParser parser;
    if (parser.Load(camera.path) == 0 && !parser.VideoStreams().empty()) ++cameras;
  }
  return cameras;
}
