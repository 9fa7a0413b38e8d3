/*
 * Condenses a filled timeline into one drive's totals, finding both ends of the track in one pass
 * over the fixes.
 */
#include "telemetry/TripSummary.h"

#include <algorithm>

#include "telemetry/MetadataTimeline.h"

TripSummary SummarizeTrip(const MetadataTimeline& timeline) {
  TripSummary summary;
  // Before the first pass the duration is -1.
  summary.durationSeconds = std::max(timeline.Duration(), 0);
  summary.distanceKm = timeline.DistanceMetres() / 1000.0;
  summary.averageSpeedKmh = timeline.AverageSpeed();
  summary.maximumSpeedKmh = timeline.MaximumSpeed();
  for (const GpsFix& fix : timeline.GpsFixes()) {
    if (!fix.valid) continue;
    // The old count is compared, so only the first valid fix gets in.
    if (summary.validFixes++ == 0) summary.firstFix = fix;
    summary.lastFix = fix;
  }
  return summary;
}
