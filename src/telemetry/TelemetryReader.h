#pragma once

#include <cstdint>

#include "telemetry/GSensorSample.h"
#include "telemetry/GpsRecord.h"

// One G-sensor sample or GPS fix of a recording, at its time from the start of the recording.
struct TelemetryItem {
  enum class Kind { kGSensor, kGps };
  Kind kind = Kind::kGSensor;
  int64_t timeMs = 0;
  // kGSensor: x, y, z on the graph's scale (absolute tenths of g, vertical without gravity,
  // 0..255; docs/camera-formats.md tells how each layout is converted). `second` is unused.
  GSensorSample gSensor;
  // kGps: the fix, whether it counts for the trip's speed figures, and its whole km/h.
  GpsRecord gps;
};

// The telemetry of one recording in one camera's layout (our metadata track, GPMF, NMEA
// boxes, freeGPS, CAMM, sidecar files), read once from the start. Items of each kind come in
// time order. One thread at a time.
class TelemetryReader {
 public:
  virtual ~TelemetryReader() = default;
  // Short name of the layout, as listings and benchmarks show it ("recorder", "gpmf", ...).
  virtual const char* FormatName() const = 0;
  // The next item; false when there are no more (and for every later call).
  virtual bool Next(TelemetryItem* item) = 0;
  // The file holds this camera's telemetry in a variant we cannot read (enciphered, an
  // unknown layout): no items, and the viewer says so instead of showing wrong positions.
  virtual bool Unsupported() const { return false; }
};
