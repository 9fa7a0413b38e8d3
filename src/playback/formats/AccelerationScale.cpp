/*
 * Turns raw three-axis samples into G-sensor items in two passes. The first averages the axes over
 * the finite samples and picks the vertical one; the second subtracts those means and converts the
 * remainder. Both the means and the axis choice depend on the whole set, so a recording must be
 * passed in one call, not in pieces.
 */
#include "playback/formats/AccelerationScale.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kStandardGravity = 9.80665;  // m/s² per g
constexpr double kTenthsPerG = 10.0;
constexpr int kLargestByte = 255;

int TenthsOfG(double metresPerSecond2) {
  const double tenths = std::abs(metresPerSecond2) / kStandardGravity * kTenthsPerG;
  // A sample left out of the mean for a NaN or infinite axis still gets an item; the bad axis
  // reads 0 there.
  if (!std::isfinite(tenths)) return 0;
  // Capping before rounding keeps the integer conversion in range; 4.9 m/s² gives 4.997 and so 5.
  return static_cast<int>(std::lround(std::min(tenths, double{kLargestByte})));
}
}  // namespace

std::vector<TelemetryItem> ToGraphScale(const std::vector<Acceleration>& samples) {
  std::vector<TelemetryItem> items;
  if (samples.empty()) return items;
  double mean[3] = {0, 0, 0};
  size_t counted = 0;
  for (const Acceleration& a : samples) {
    if (!std::isfinite(a.axes[0]) || !std::isfinite(a.axes[1]) || !std::isfinite(a.axes[2]))
      continue;
    for (int i = 0; i < 3; ++i) mean[i] += a.axes[i];
    ++counted;
  }
  if (counted > 0)
    for (double& m : mean) m /= static_cast<double>(counted);
  int vertical = 0;
  for (int i = 1; i < 3; ++i)
    if (std::abs(mean[i]) > std::abs(mean[vertical])) vertical = i;
  int horizontal[2];
  for (int i = 0, h = 0; i < 3; ++i)
    if (i != vertical) horizontal[h++] = i;

  items.reserve(samples.size());
  for (const Acceleration& a : samples) {
    TelemetryItem item;
    item.kind = TelemetryItem::Kind::kGSensor;
    item.timeMs = a.timeMs;
    item.gSensor.x = TenthsOfG(a.axes[horizontal[0]] - mean[horizontal[0]]);
    item.gSensor.y = TenthsOfG(a.axes[horizontal[1]] - mean[horizontal[1]]);
    item.gSensor.z = TenthsOfG(a.axes[vertical] - mean[vertical]);
    items.push_back(item);
  }
  return items;
}
