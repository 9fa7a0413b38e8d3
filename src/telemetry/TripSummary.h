#pragma once

#include "telemetry/GpsFix.h"

class MetadataTimeline;

// The figures of one recording's drive, as a listing or a track export shows them.
struct TripSummary {
  int durationSeconds = 0;
  double distanceKm = 0.0;
  int averageSpeedKmh = 0;
  int maximumSpeedKmh = 0;
  int validFixes = 0;
  GpsFix firstFix;  // first and last valid position; not valid when the drive had none
  GpsFix lastFix;
};

TripSummary SummarizeTrip(const MetadataTimeline& timeline);
