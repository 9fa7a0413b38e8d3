#include "telemetry/GraphPlot.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace GraphPlot {

int ValueY(int value) { return kBaseline - value - 2; }

int SpeedValue(int kmh) { return std::min(static_cast<int>(kmh * 0.2), kMaxValue); }

std::vector<int> ButtonSeconds(int duration, bool hasBookmarkFlags) {
  const int count = duration < 1 ? 100 : duration;
  std::vector<int> seconds;
  if (!hasBookmarkFlags || count < kMinButtonSeconds) return seconds;
  for (int i = kStepSeconds; i <= count - 2 && i / kStepSeconds <= count / kStepSeconds;
       i += kStepSeconds) {
    seconds.push_back(i);
  }
  return seconds;
}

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

int EventMarkX(int64_t timeMs, float pixelsPerSecond) {
  const long x = std::lround(static_cast<double>(timeMs) / 1000.0 * pixelsPerSecond);
  return static_cast<int>(std::clamp<long>(x, 0, kWidth - 1));
}

int EventMarkAt(const std::vector<DrivingEvent>& events, float pixelsPerSecond, int x, int y) {
  constexpr int kSlack = 1;
  if (y < 0 || y > kEventMarkHeight + kSlack) return -1;
  int found = -1;
  int nearest = kEventMarkHalf + kSlack + 1;
  for (size_t i = 0; i < events.size(); ++i) {
    const int distance = std::abs(EventMarkX(events[i].timeMs, pixelsPerSecond) - x);
    if (distance < nearest) {
      nearest = distance;
      found = static_cast<int>(i);
    }
  }
  return found;
}

}  // namespace GraphPlot
