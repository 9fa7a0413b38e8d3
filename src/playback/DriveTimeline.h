#pragma once

#include <cstdint>
#include <vector>

#include "library/RecEntry.h"

// The drive the open recording belongs to, as playback crosses it: the run of consecutive
// rows of the list, around the open one, whose recordings continue each other (each starts
// within the drive tolerance of the previous one's end, library/Drives.h), laid end to end
// on one time line. The time slider spans it while drives are shown. A recording the camera
// split into chapter files (an action camera's) is a part per chapter; out of drive mode such
// a recording alone spans its chapters. Without windows or media.
class DriveTimeline {
 public:
  struct Part {
    int row = -1;             // place in the list's order
    int record = -1;          // index into the recording table
    int64_t startMs = 0;      // where it begins on the drive's time line
    int64_t lengthMs = 0;     // its length
    int chapter = 0;          // the chapter file of the recording it shows
    int64_t recordingMs = 0;  // where it begins in its recording (0 but for later chapters)
  };

  // The drive around `row`: rowOrder gives each row's record, lengthsMs each record's length
  // (-1 or missing: unknown; such a recording is left out, and the drive ends before it). A
  // row whose recording continues no neighbour is a drive of one part; an invalid row gives
  // none. chaptersMs: the lengths of the chapters of the row's recording when it has more
  // than one (their sum is its length).
  static DriveTimeline Around(const RecordingTable& table, const std::vector<int>& rowOrder,
                              const std::vector<int64_t>& lengthsMs, int row,
                              const std::vector<int64_t>& chaptersMs = {});
  // A recording of chapter files alone: a part per chapter.
  static DriveTimeline OfChapters(int row, int record, const std::vector<int64_t>& chaptersMs);

  // Two recordings or more: there is a drive to span.
  bool IsDrive() const { return parts_.size() >= 2; }
  const std::vector<Part>& Parts() const { return parts_; }
  int64_t LengthMs() const;
  // The part showing a row (that chapter of its recording); -1 when the drive lacks it.
  int PartOfRow(int row, int chapter = 0) const;
  // The part a time of the drive falls in (clamped to the drive) and the time into it.
  struct Place {
    int part = -1;
    int64_t offsetMs = 0;
  };
  Place Locate(int64_t driveMs) const;

 private:
  void AddRecording(int row, int record, int64_t lengthMs, const std::vector<int64_t>& chaptersMs);

  std::vector<Part> parts_;
};
