/*
 * Maps seconds, speeds and event times to pixels on the graph, and pixels back to events. One
 * group of functions works on a single recording, the other on a whole drive, where each
 * recording's seconds are offset by its start before scaling. The functions keep no state, so
 * scale and lengths are passed in on every call.
 */
#include "telemetry/GraphPlot.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace GraphPlot {

int ValueY(int value) { return kBaseline - value - 2; }

// One unit per 5 km/h, truncated and then capped: 57 km/h gives 11.
int SpeedValue(int kmh) { return std::min(static_cast<int>(kmh * 0.2), kMaxValue); }

std::vector<int> ButtonSeconds(int duration, bool hasBookmarkFlags) {
  // Without a known duration the positions are percentages, so the axis runs to 100.
  const int count = duration < 1 ? 100 : duration;
  std::vector<int> seconds;
  if (!hasBookmarkFlags || count < kMinButtonSeconds) return seconds;
  for (int i = kStepSeconds; i <= count - 2 && i / kStepSeconds <= count / kStepSeconds;
       i += kStepSeconds) {
    seconds.push_back(i);
  }
  return seconds;
}

// Minutes don't roll over into hours: second 3725 reads "62:05".
QString ButtonTip(int second, int duration) {
  if (duration < 1) return QString::asprintf("%d %%", second);
  return QString::asprintf("%02d:%02d", second / 60, second % 60);
}

QString QuestionText(int second, int duration, const QString& question) {
  if (duration < 1) return QString::asprintf("[ %d %% ] ", second) + question;
  return QString::asprintf("[ %02d:%02d ] ", second / 60, second % 60) + question;
}

QString AddQuestion() { return QCoreApplication::translate("GraphPlot", "Add Bookmark ?"); }

QString DeleteQuestion() { return QCoreApplication::translate("GraphPlot", "Delete Bookmark ?"); }

QString PreviousEventTip() { return QCoreApplication::translate("GraphPlot", "Previous event"); }

QString NextEventTip() { return QCoreApplication::translate("GraphPlot", "Next event"); }

int EventMarkX(int64_t timeMs, float pixelsPerSecond) {
  const long x = std::lround(static_cast<double>(timeMs) / 1000.0 * pixelsPerSecond);
  return static_cast<int>(std::clamp<long>(x, 0, kWidth - 1));
}

// The marks keep the order of the events, so the index found is also the event's index.
int EventMarkAt(const std::vector<DrivingEvent>& events, float pixelsPerSecond, int x, int y) {
  std::vector<int> marksX;
  marksX.reserve(events.size());
  for (const DrivingEvent& event : events)
    marksX.push_back(EventMarkX(event.timeMs, pixelsPerSecond));
  return MarkAt(marksX, x, y);
}

int MarkAt(const std::vector<int>& marksX, int x, int y) {
  constexpr int kSlack = 1;
  if (y < 0 || y > kEventMarkHeight + kSlack) return -1;
  int found = -1;
  // Starts one past the reach, so the strict comparison below accepts a distance of exactly
  // kEventMarkHalf + kSlack; on a tie the earlier mark wins.
  int nearest = kEventMarkHalf + kSlack + 1;
  for (size_t i = 0; i < marksX.size(); ++i) {
    const int distance = std::abs(marksX[i] - x);
    if (distance < nearest) {
      nearest = distance;
      found = static_cast<int>(i);
    }
  }
  return found;
}

int DriveX(int64_t driveMs, int64_t lengthMs) {
  if (lengthMs <= 0) return 0;
  // Multiplied in 64 bits before dividing, as dividing first would truncate to 0 for any time
  // short of the end.
  return static_cast<int>(std::clamp<int64_t>(driveMs, 0, lengthMs) * kWidth / lengthMs);
}

float DrivePixelsPerSecond(int64_t lengthMs) {
  return lengthMs > 0 ? static_cast<float>(kWidth * 1000.0 / static_cast<double>(lengthMs)) : 0.0f;
}

// The first step in kDriveSteps order whose buttons don't overlap; 0 when none is wide enough,
// which callers must check before stepping by it.
int DriveButtonStep(float pixelsPerSecond) {
  for (int step : kDriveSteps) {
    if (static_cast<float>(step) * pixelsPerSecond >= static_cast<float>(kButtonWidth)) return step;
  }
  return 0;
}

std::vector<int> DriveButtonSeconds(int duration, bool hasBookmarkFlags, int64_t startMs,
                                    int64_t lengthMs, int64_t driveLengthMs) {
  std::vector<int> seconds;
  const int step = DriveButtonStep(DrivePixelsPerSecond(driveLengthMs));
  if (!hasBookmarkFlags || duration < kMinButtonSeconds || step == 0) return seconds;
  // Buttons must end within their own recording and clear of the event button's width at either
  // edge; those that don't fit are dropped, not shifted.
  const int right = std::min(DriveX(startMs + lengthMs, driveLengthMs), kWidth - kEventButtonWidth);
  for (int s = step; s <= duration - 2 && int64_t{s} * 1000 <= lengthMs; s += step) {
    const int left = DriveX(startMs + int64_t{s} * 1000, driveLengthMs) - kButtonHalf;
    if (left >= kEventButtonWidth && left + kButtonWidth <= right) seconds.push_back(s);
  }
  return seconds;
}

}  // namespace GraphPlot
