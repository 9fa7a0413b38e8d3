#pragma once

#include <QString>
#include <memory>

#include "telemetry/TelemetryReader.h"

class MetadataReader;

// Chooses the reader of a recording's telemetry by what the file holds, never by a codec
// tag alone (our own metadata track and an action camera's GPMF are both muxed as `gpmd`):
//  - a metadata track whose first sample starts with a GPMF DEVC container: GPMF; one whose
//    first sample is an 'M' or 'G' record: our recorder's track (never a file beside it);
//  - a `camm` track: the open camera-motion metadata;
//  - a timed-text track of NMEA sentences;
//  - a `gps ` offset table in moov: Novatek freeGPS blocks;
//  - a top-level `free` box of `sttm`/`gps `/`3gf ` boxes: NMEA text and accelerometer;
//  - a sidecar .nmea/.gps/.gpx file beside the video: that file;
//  - otherwise our recorder's track through recorderTrack (the parser's record reader; may
//    be null), read exactly as it always was.
// Only the file's index and the telemetry samples are read; no video.
std::unique_ptr<TelemetryReader> OpenTelemetryReader(const QString& path,
                                                     MetadataReader* recorderTrack);
