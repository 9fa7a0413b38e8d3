/*
 * Turns playback values into display texts, a gauge image index, step targets and a packed volume,
 * with no state kept between calls. Texts with a unit hand kilometres to the overload without one,
 * so both give the same string, and convert to miles only otherwise. Step targets are only
 * computed here; the caller does the seeking.
 */
#include "playback/PlaybackRules.h"

#include <cmath>

#include <algorithm>

namespace PlaybackRules {

QString RateLabel(int rateIndex) {
  const int index = std::clamp(rateIndex, 0, static_cast<int>(kRateSteps.size()) - 1);
  return QString::fromLatin1(kRateSteps[static_cast<size_t>(index)].label);
}

QString MinutesSecondsText(int second) {
  // Minutes do not roll over into hours: 3725 gives "62:05".
  return QString::asprintf("%02d:%02d", second / 60, second % 60);
}

QString TimeText(int second, int duration) {
  return MinutesSecondsText(second) + QStringLiteral(" / ") + MinutesSecondsText(duration);
}

QString SpeedText(int kmh) { return QString::asprintf("%d km/h", kmh); }

QString DistanceText(double metres) {
  // Negated so that NaN also counts as no distance.
  if (!(metres > 0.0)) return QString();
  return QString::asprintf("%.2f km ", metres / 1000.0);
}

QString SpeedSummaryText(int average, int maximum) {
  return QString::asprintf("%d / %d km/h ", average, maximum);
}

namespace {
int Mph(double kmh) { return static_cast<int>(std::lround(InUnit(kmh, SpeedUnit::kMiles))); }
}  // namespace

QString SpeedText(int kmh, SpeedUnit unit) {
  if (unit == SpeedUnit::kKilometres) return SpeedText(kmh);
  return QString::asprintf("%d mph", Mph(kmh));
}

QString DistanceText(double metres, SpeedUnit unit) {
  if (unit == SpeedUnit::kKilometres || !(metres > 0.0)) return DistanceText(metres);
  return QString::asprintf("%.2f mi ", InUnit(metres / 1000.0, SpeedUnit::kMiles));
}

QString SpeedSummaryText(int average, int maximum, SpeedUnit unit) {
  if (unit == SpeedUnit::kKilometres) return SpeedSummaryText(average, maximum);
  return QString::asprintf("%d / %d mph ", Mph(average), Mph(maximum));
}

QString ResetSpeedText(SpeedUnit unit) {
  return unit == SpeedUnit::kKilometres ? kResetSpeedText : QStringLiteral("0 mph");
}

QString ResetDistanceText(SpeedUnit unit) {
  return unit == SpeedUnit::kKilometres ? kResetDistanceText : QStringLiteral("0 mi ");
}

QString ResetSummaryText(SpeedUnit unit) {
  return unit == SpeedUnit::kKilometres ? kResetSummaryText : QStringLiteral("0 / 0 mph ");
}

int GaugeIndex(int kmh) {
  if (kmh <= 0) return 0;
  // 100 km/h gives 40 - 1 = 39. Speeds of 1 to 4 km/h end at 0, and 220 km/h or more stays at 87.
  return std::clamp(static_cast<int>(kmh / 2.5) - 1, 0, kGaugeImages - 1);
}

int StepBackTarget(int current) { return std::max(current - kStepSeconds, 0); }

int StepForwardTarget(int current, int duration) {
  return std::min(current + kStepSeconds, duration);
}

int64_t FrameStepTarget(int64_t positionTicks, int64_t frameTicks, int64_t durationTicks,
                        int direction) {
  if (frameTicks <= 0) return positionTicks;
  // The picture on screen at a position is the last frame that started at or before it.
  const int64_t shown = std::max<int64_t>(positionTicks, 0) / frameTicks;
  // Targets fall on frame starts: with 400000-tick frames, position 1000000 is in frame 2, so
  // forward gives 1200000 and back 400000. A direction of 0 steps forward.
  const int64_t target = (shown + (direction < 0 ? -1 : 1)) * frameTicks;
  // The - 1 keeps a duration of whole frames from adding a frame that starts at the end: 4000000
  // ticks give frame 9, at 3600000.
  const int64_t lastFrame = std::max<int64_t>((durationTicks - 1) / frameTicks, 0) * frameTicks;
  return std::clamp<int64_t>(target, 0, lastFrame);
}

uint32_t PackedVolume(int volume) {
  // Volume 50 gives 32767 in each half. The clamp keeps v within 16 bits, so the halves never
  // overlap.
  const auto v = static_cast<uint32_t>(std::clamp(volume, 0, 100) * 655.35);
  return v * 65536u + v;
}

}  // namespace PlaybackRules
