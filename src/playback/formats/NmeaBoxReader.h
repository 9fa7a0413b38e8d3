#pragma once

#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "playback/formats/Mp4Index.h"
#include "telemetry/TelemetryReader.h"

// NMEA text kept in the file by a common two-channel dashcam line: a top-level `free` box
// holding small boxes of its own: `sttm` (the recording's start, milliseconds since 1970,
// 64-bit big-endian), `gps ` (NMEA lines "[milliseconds since 1970]$GPRMC,...", NUL-padded)
// and `3gf ` (10-byte accelerometer records: time in the recording in ms as 32-bit
// big-endian, then X, Y, Z as 16-bit signed big-endian counts of 0.1 m/s², ended by a time
// of 0xffffffff). Null when the file has no such box.
std::unique_ptr<TelemetryReader> ReadNmeaBox(const QString& path, const Mp4Index& index);

// The G-sensor items of `3gf ` records (the box's payload, or a `.3gf` file beside a video).
std::vector<TelemetryItem> Read3gfRecords(std::string_view records);
