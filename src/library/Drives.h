#pragma once

#include <QDateTime>
#include <cstdint>
#include <vector>

// Drives: a camera cuts a drive into files of a few minutes and opens the next file as it
// closes the last, so consecutive recordings form one drive when each starts within a few
// seconds of the previous one's end. The export (a range running on into the next file) and
// the record list (drive rows) both follow these rules.

// A recording that starts within this much of the end of the previous one continues the
// same drive (the camera closes one file and opens the next without a pause).
inline constexpr int64_t kDriveGapToleranceMs = 2000;

// A recording as the drive rules see it.
struct DriveMember {
  QDateTime start;        // from the file name; invalid when the name gives none
  int64_t lengthMs = -1;  // -1: not known (not measured yet, or the file cannot be read)
  bool event = false;
};

// One drive of a card: its recordings (indexes into the members given to GroupDrives) in
// order of start, the start of the first and the time to the end of the last.
struct Drive {
  std::vector<int> members;
  QDateTime start;
  int64_t lengthMs = 0;  // 0 while no member's length is known
};

namespace drives {

// The start a RecId (YYMMDDHHMMSS) names, on the camera's clock kept as UTC; invalid when it
// is no real date and time.
QDateTime StartOfRecId(double recId);

// Whether a recording starting at `next` continues one that started at `start` and ran
// `lengthMs`: it starts later, within the tolerance of that end.
bool Continues(const QDateTime& start, int64_t lengthMs, const QDateTime& next);

// Of two recordings that both continue one of type `currentEvent`, whether `candidate`
// takes the place of `best`: the camera may write a normal and an event file of the same
// moment, and a drive goes on in a file of its own type first.
bool Prefers(bool currentEvent, bool bestEvent, bool candidateEvent);

// The drives of a card's recordings. A recording belongs to the drive it starts in (an event
// file written beside the normal file of the same moment) or continues; a recording of
// unknown length ends its drive (it may still join the drive it starts in), so drives grow
// as lengths become known. A recording without a start is a drive of its own. The drives
// come in order of start; recordings of equal start keep their order.
std::vector<Drive> GroupDrives(const std::vector<DriveMember>& members);

}  // namespace drives
