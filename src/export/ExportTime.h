#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A time given to the export: seconds into the recording ("12", "12.5") or a wall-clock time
// of the drive ("14:25:40", "14:25:40.5"), as the recording's name gives its start.
struct ExportTime {
  bool wallClock = false;
  // Seconds form: milliseconds into the recording. Wall-clock form: milliseconds since
  // midnight.
  int64_t ms = 0;
};

// nullopt when the text is neither form (negative seconds, minutes or seconds above 59,
// hours above 23, stray characters).
std::optional<ExportTime> ParseExportTime(const QString& text);

// "14:25:40" or "14:25:40.500" for milliseconds since midnight (wrapped into one day).
QString WallClockText(int64_t msOfDay);
