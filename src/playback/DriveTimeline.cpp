/*
 * Builds the time line as a flat list of parts, each beginning where the one before it ends.
 * Around finds the first and last row of the run and OfChapters takes a single recording; both
 * append through AddRecording, which reads the current length as the next start. PartOfRow and
 * Locate then search that list by row or by time. Parts must therefore be added in playing order.
 */
#include "playback/DriveTimeline.h"

#include <algorithm>

#include "library/Drives.h"

DriveTimeline DriveTimeline::Around(const RecordingTable& table, const std::vector<int>& rowOrder,
                                    const std::vector<int64_t>& lengthsMs, int row,
                                    const std::vector<int64_t>& chaptersMs) {
  DriveTimeline drive;
  const int rows = static_cast<int>(rowOrder.size());
  // Gives -1 for a row outside the list or a record outside the table, so the walks below stop at
  // both ends of the list without bounds checks of their own.
  const auto recordOf = [&](int r) {
    const int record = r >= 0 && r < rows ? rowOrder[static_cast<size_t>(r)] : -1;
    return record >= 0 && static_cast<size_t>(record) < table.size() ? record : -1;
  };
  const auto lengthOf = [&](int record) {
    return static_cast<size_t>(record) < lengthsMs.size() ? lengthsMs[static_cast<size_t>(record)]
                                                          : int64_t{-1};
  };
  // Whether the recording of row b carries on where row a's ends.
  const auto continues = [&](int a, int b) {
    const int ra = recordOf(a), rb = recordOf(b);
    if (ra < 0 || rb < 0) return false;
    return drives::Continues(drives::StartOfRecId(table[static_cast<size_t>(ra)].recId),
                             lengthOf(ra),
                             drives::StartOfRecId(table[static_cast<size_t>(rb)].recId));
  };
  if (recordOf(row) < 0) return drive;
  int first = row;
  while (continues(first - 1, first)) --first;
  // A recording joins only with its length known (the open one always has its own).
  int last = row;
  while (continues(last, last + 1) && lengthOf(recordOf(last + 1)) >= 0) ++last;
  for (int r = first; r <= last; ++r) {
    const int record = recordOf(r);
    // Just the open row can be split into chapters; every other recording becomes one part with
    // chapter 0.
    drive.AddRecording(r, record, lengthOf(record), r == row ? chaptersMs : std::vector<int64_t>());
  }
  return drive;
}

DriveTimeline DriveTimeline::OfChapters(int row, int record,
                                        const std::vector<int64_t>& chaptersMs) {
  DriveTimeline chapters;
  // The -1 length is never read, since two or more chapters bring their own lengths. With fewer,
  // the result stays empty.
  if (chaptersMs.size() >= 2) chapters.AddRecording(row, record, -1, chaptersMs);
  return chapters;
}

void DriveTimeline::AddRecording(int row, int record, int64_t lengthMs,
                                 const std::vector<int64_t>& chaptersMs) {
  // Taken before anything is appended. With 100000 ms already laid out, chapters of 60000 and
  // 30000 start at 100000 and 160000, and at 0 and 60000 in their recording.
  const int64_t at = LengthMs();
  if (chaptersMs.size() < 2) {
    parts_.push_back({row, record, at, std::max<int64_t>(lengthMs, 0)});
    return;
  }
  int64_t into = 0;
  for (size_t c = 0; c < chaptersMs.size(); ++c) {
    const int64_t length = std::max<int64_t>(chaptersMs[c], 0);
    parts_.push_back({row, record, at + into, length, static_cast<int>(c), into});
    into += length;
  }
}

int64_t DriveTimeline::LengthMs() const {
  return parts_.empty() ? 0 : parts_.back().startMs + parts_.back().lengthMs;
}

int DriveTimeline::PartOfRow(int row, int chapter) const {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].row == row && parts_[i].chapter == chapter) return static_cast<int>(i);
  }
  return -1;
}

DriveTimeline::Place DriveTimeline::Locate(int64_t driveMs) const {
  if (parts_.empty()) return {};
  // For parts of 60000 and 30000 ms, 60000 gives part 1 at offset 0, and 95000 is clamped to
  // 90000, the end of part 1.
  driveMs = std::clamp<int64_t>(driveMs, 0, LengthMs());
  // The last part that begins at or before the time: a seam belongs to the part it opens.
  size_t i = parts_.size() - 1;
  while (i > 0 && parts_[i].startMs > driveMs) --i;
  return {static_cast<int>(i), std::min(driveMs - parts_[i].startMs, parts_[i].lengthMs)};
}
