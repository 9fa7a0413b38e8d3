#pragma once

#include <QString>
#include <memory>

#include "playback/formats/Mp4Index.h"
#include "telemetry/TelemetryReader.h"

// NMEA sentences in a timed-text track (handler `text` or `sbtl`, sample entry `tx3g` or
// `text`): each sample is a 16-bit big-endian text length and the text; its RMC sentences
// stand at the sample's time. Null when the file cannot be read.
std::unique_ptr<TelemetryReader> ReadNmeaTextTrack(const QString& path, const Mp4Track& track);

// Whether a track is a timed-text track whose first sample holds an NMEA sentence.
bool IsNmeaTextTrack(const QString& path, const Mp4Track& track);
