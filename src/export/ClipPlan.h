#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "export/ExportTime.h"
#include "library/Drives.h"

// A recording the export may use, as the card lists it.
struct DriveRecording {
  QString path;     // the recording's file, or its front camera's file
  QDateTime start;  // from the file name; the camera's clock, kept as UTC to avoid DST
  bool event = false;
  QString rearPath;  // the rear camera's own file; empty when the file holds every camera
  // An action camera's later chapter files of the recording, in order: planned as the
  // camera's next files of the drive (ExportSource joins them).
  QStringList laterChapters;
};

// What opening a recording tells the plan.
struct RecordingFacts {
  bool loadable = false;
  int64_t durationMs = 0;
  // Stream set (video sizes and rates, sound kind); recordings join into one clip only
  // when their keys are equal.
  QString streamKey;
};
using RecordingProbe = std::function<RecordingFacts(const QString& path)>;

// One recording's share of a clip: [fromMs, toMs) of the file.
struct ClipPiece {
  QString path;
  QDateTime recordingStart;
  int64_t fromMs = 0;
  int64_t toMs = 0;
  // Where the recording starts on the drive's time line (see ClipPlan).
  int64_t driveStartMs = 0;
  QString rearPath;  // the rear camera's own file, as DriveRecording::rearPath
};

struct ClipPlan {
  std::vector<ClipPiece> pieces;  // empty when the range cannot be exported (see error)
  QString error;
  // The range on the drive's time line: milliseconds from the start of the first piece's
  // recording; the wall-clock time of the range's start.
  int64_t fromMs = 0;
  int64_t toMs = 0;
  QDateTime wallFrom;

  bool Ok() const { return !pieces.empty(); }
  int64_t DurationMs() const { return toMs - fromMs; }
};

// The start time encoded in a recording file name ("YYMMDD_HHMMSS_TC.mp4"); invalid when
// the name's date or time is not a real one.
QDateTime RecordingStartFromName(const QString& fileName);

// Lays out the range [from, to) over `recordings` (sorted by start). `first` is the
// recording the times refer to; -1 means "the recording holding `from`", which then must be
// a wall-clock time. A range running past the end of a recording continues into the
// recording that follows it on the same drive. Recordings are opened through `probe` only
// as far as the plan needs them.
ClipPlan PlanClip(const std::vector<DriveRecording>& recordings, int first, const ExportTime& from,
                  const ExportTime& to, const RecordingProbe& probe);
