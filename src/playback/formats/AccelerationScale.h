#pragma once

#include <cstdint>
#include <vector>

#include "telemetry/TelemetryReader.h"

// One accelerometer sample of another camera, in m/s² along the camera's three axes.
struct Acceleration {
  int64_t timeMs = 0;
  double axes[3] = {0, 0, 0};
};

// Converts a recording's accelerations to the scale of our camera's G-sensor records, so the
// graph and the report read them alike: the recording's mean of each axis is taken away
// (gravity and the mount's tilt), what is left is made absolute and counted in tenths of g
// (9.80665 m/s²), rounded, at most 255. The axis whose mean is largest (the one gravity pulls
// along) becomes Z, the vertical; the other two keep their order as X and Y.
std::vector<TelemetryItem> ToGraphScale(const std::vector<Acceleration>& samples);
