#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "telemetry/TelemetryReader.h"

// NMEA text as cameras write it beside or inside their videos: one sentence a line,
// optionally preceded by the line's time in the recording in milliseconds ("[1234]$GPRMC,..."
// or "1234 $GPRMC,..."). Each RMC sentence becomes a GPS item: at its own prefix time when
// lines carry one, else at its UTC time counted from the first sentence's. Other sentences,
// lines that are not text and sentences with a wrong checksum give nothing. A prefix that
// is a moment (milliseconds since 1970, as some cameras write) counts from prefixOrigin, or
// from the first prefix when no origin is given.
std::vector<TelemetryItem> ReadNmeaText(std::string_view text,
                                        std::optional<int64_t> prefixOrigin = std::nullopt);

// Whether a millisecond prefix is a moment since 1970 rather than a time in the recording
// (a recording is never years long).
constexpr bool IsEpochMs(int64_t ms) { return ms >= 100'000'000'000; }
