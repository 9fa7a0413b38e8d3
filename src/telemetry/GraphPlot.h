#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "telemetry/DrivingEvents.h"

// The G-sensor graph's drawing rules, without a window: where a value lies, which seconds
// get a bookmark toggle button and where, and the texts of its tooltip and questions.
namespace GraphPlot {

inline constexpr int kWidth = 720;
inline constexpr int kHeight = 44;
inline constexpr int kBaseline = 43;
inline constexpr int kMaxValue = 32;
inline constexpr int kStepSeconds = 5;  // seconds between bookmark buttons
inline constexpr int kButtonWidth = 13;
inline constexpr int kButtonHeight = 44;
inline constexpr int kButtonHalf = 6;  // a button's left edge lies this far left of its second
inline constexpr int kFirstButtonId = 25000;
// Below this many seconds (or percent steps) a recording gets no bookmark buttons.
inline constexpr int kMinButtonSeconds = 16;

// y of a value 0..32: 0 lies at 41, 32 at 9.
int ValueY(int value);
// The drawn value of a speed: a fifth of it, truncated, at most 32 (160 km/h touches the top).
int SpeedValue(int kmh);

// x of a driving event's mark: its peak's place on the timeline (pixelsPerSecond of the
// recording), inside the graph.
int EventMarkX(int64_t timeMs, float pixelsPerSecond);
// A mark is a small triangle at the top of the graph, this many pixels either side of its x
// and this tall; a press within it (a pixel of slack around) jumps to its event.
inline constexpr int kEventMarkHalf = 4;
inline constexpr int kEventMarkHeight = kEventMarkHalf + 2;
// The event whose mark lies under a pixel of the graph (the nearest when marks touch); -1 for
// none.
int EventMarkAt(const std::vector<DrivingEvent>& events, float pixelsPerSecond, int x, int y);

// Seconds that get a bookmark button: every fifth second from 5 up to count - 2, where count
// is the duration (100 percent steps when it is below 1). None without bookmark flags or for
// fifteen seconds or fewer.
std::vector<int> ButtonSeconds(int duration, bool hasBookmarkFlags);

// The tooltip of the button of a second: "%02d:%02d", or "%d %" when duration < 1.
QString ButtonTip(int second, int duration);
// "[ %02d:%02d ] question", or "[ %d % ] question" when duration < 1.
QString QuestionText(int second, int duration, const QString& question);
// The add and delete questions in the installed language.
QString AddQuestion();
QString DeleteQuestion();

}  // namespace GraphPlot
