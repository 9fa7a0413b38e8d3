#pragma once

#include <QString>
#include <memory>

#include "playback/formats/Mp4Index.h"
#include "telemetry/TelemetryReader.h"

// Novatek "freeGPS": a `gps ` box in moov (version, entry count, then the file offset and
// size of each block, 32-bit big-endian) lists one block a second (FreeGpsBlock.h); block i
// is second i of the recording. Only the listed blocks are read, never the whole file.
// Null when moov has no such table. A file whose blocks are enciphered or of a layout we do
// not know gives a reader with no items that reports itself unsupported.
std::unique_ptr<TelemetryReader> ReadFreeGps(const QString& path, const Mp4Index& index);
