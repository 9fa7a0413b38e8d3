#pragma once

#include <string_view>
#include <vector>

#include "telemetry/TelemetryReader.h"

// NMEA text as cameras write it beside or inside their videos: one sentence a line,
// optionally preceded by the line's time in the recording in milliseconds ("[1234]$GPRMC,..."
// or "1234 $GPRMC,..."). Each RMC sentence becomes a GPS item: at its own prefix time when
// lines carry one, else at its UTC time counted from the first sentence's. Other sentences,
// lines that are not text and sentences with a wrong checksum give nothing.
std::vector<TelemetryItem> ReadNmeaText(std::string_view text);
