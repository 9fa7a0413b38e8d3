#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What one GPMF payload (one sample of a `gpmd` track) says about position and
// acceleration. GPMF is key-length-value: a four-character key, a type byte, a structure
// size byte and a 16-bit repeat count, the data padded to four bytes; type 0 nests
// further entries (DEVC devices holding STRM streams). A stream's SCAL divides its values,
// TYPE describes the fields of complex ('?') entries.
struct GpmfFix {
  double fraction = 0;  // the sample's place within the payload's time span, 0 <= f < 1
  double latitude = 0, longitude = 0;
  double altitudeM = 0;
  double speedMs = 0;  // over ground (2D)
  std::optional<double> courseDeg;
  std::optional<double> dilution;  // GPSP / 100 or GPS9's DOP
  int fixMode = -1;  // GPSF / GPS9: 0 none, 2 2D, 3 3D; -1 when not given, -2 unreadable
  // UTC: GPS9 gives it per sample (utcMs); GPS5 only for the payload (GPSU, baseUtcMs, to
  // which the reader adds the sample's place); the Karma's GLPI gives its system clock in
  // seconds (systemTimeS), which SYST entries map to UTC.
  std::optional<int64_t> utcMs;
  std::optional<int64_t> baseUtcMs;
  std::optional<double> systemTimeS;
};

struct GpmfAcceleration {
  double fraction = 0;
  double axes[3] = {0, 0, 0};  // m/s², in the file's order
};

struct GpmfPayload {
  std::vector<GpmfFix> fixes;
  std::vector<GpmfAcceleration> accelerations;
  // SYST pairs of this payload: system clock seconds and UTC milliseconds.
  std::vector<std::pair<double, int64_t>> systemClock;
  bool wellFormed = false;  // the payload parsed as GPMF from its first byte
};

// Never reads outside bytes; nesting deeper than a few levels, sizes past their container
// and unknown types end the level they occur in.
GpmfPayload ParseGpmfPayload(std::string_view bytes);

// Whether bytes start like a GPMF payload (a DEVC container whose size fits).
bool LooksLikeGpmf(std::string_view bytes);
