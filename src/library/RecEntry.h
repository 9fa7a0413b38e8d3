#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Recording types, as the list filters and list icons know them.
inline constexpr uint8_t kRecTypeNormal = 0;
inline constexpr uint8_t kRecTypeEvent = 1;
inline constexpr uint8_t kRecTypeUser = 2;
inline constexpr int kRecTypeCount = 3;

// One row of the recording table: where a recording lives and who it is.
struct RecEntry {
  QString folderPrefix;  // sub-folder relative to the recording folder, ending in "/"; or empty
  QString stem;          // the file name without ".mp4" (16 characters)
  double recId = 0;      // YYMMDDHHMMSS as a number
  uint8_t type = kRecTypeNormal;
  bool noted = false;  // has a memo or bookmarks (the list shows a mark)
};

// The recording table: every recording of the recording folder in ascending RecId order;
// recordings with equal RecId keep the order in which the scan met them.
using RecordingTable = std::vector<RecEntry>;
