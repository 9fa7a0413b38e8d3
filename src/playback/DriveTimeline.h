#pragma once

#include <cstdint>
#include <vector>

#include "library/RecEntry.h"

// The drive the open recording belongs to, as playback crosses it: the run of consecutive
// rows of the list, around the open one, whose recordings continue each other (each starts
// within the drive tolerance of the previous one's end, library/Drives.h), laid end to end
// on one time line. The time slider spans it while drives are shown. Without windows or media.
class DriveTimeline {
 public:
  struct Part {
    int row = -1;          // place in the list's order
    int record = -1;       // index into the recording table
    int64_t startMs = 0;   // where it begins on the drive's time line
    int64_t lengthMs = 0;  // its length
  };

  // The drive around `row`: rowOrder gives each row's record, lengthsMs each record's length
  // (-1 or missing: unknown; such a recording is left out, and the drive ends before it). A
  // row whose recording continues no neighbour is a drive of one part; an invalid row gives
  // none.
  static DriveTimeline Around(const RecordingTable& table, const std::vector<int>& rowOrder,
                              const std::vector<int64_t>& lengthsMs, int row);

  // Two recordings or more: there is a drive to span.
  bool IsDrive() const { return parts_.size() >= 2; }
  const std::vector<Part>& Parts() const { return parts_; }
  int64_t LengthMs() const;
  // The part showing a row; -1 when the row is not in this drive.
  int PartOfRow(int row) const;
  // The part a time of the drive falls in (clamped to the drive) and the time into it.
  struct Place {
    int part = -1;
    int64_t offsetMs = 0;
  };
  Place Locate(int64_t driveMs) const;

 private:
  std::vector<Part> parts_;
};
