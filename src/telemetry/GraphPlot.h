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

// Spanning a drive (its recordings laid end to end, lengthMs in all), the graph's x of a time
// of the drive, as the time slider places it: the drive's 720 pixels shared out evenly.
int DriveX(int64_t driveMs, int64_t lengthMs);
// Pixels a second takes on a drive of lengthMs.
float DrivePixelsPerSecond(int64_t lengthMs);

// Steps between bookmark buttons on a drive's stretch, from the usual five seconds to an hour.
inline constexpr int kDriveSteps[] = {5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600};
// The smallest of those steps whose buttons do not overlap at pixelsPerSecond (each button is
// kButtonWidth wide); 0 when not even an hour's step fits.
int DriveButtonStep(float pixelsPerSecond);
// Seconds of a recording that get a bookmark button on a drive (the recording starting at
// startMs and lasting lengthMs on a drive of driveLengthMs): every step seconds
// (DriveButtonStep) from the first step up to duration - 2, each whose button lies wholly on
// the recording's stretch and clear of the event buttons at the graph's ends. None without
// bookmark flags or for fifteen seconds or fewer, as ButtonSeconds.
std::vector<int> DriveButtonSeconds(int duration, bool hasBookmarkFlags, int64_t startMs,
                                    int64_t lengthMs, int64_t driveLengthMs);

// The previous and next event buttons stand at the graph's left and right ends, at its foot
// (below the bookmark buttons' heads and the event marks).
inline constexpr int kEventButtonWidth = 9;
inline constexpr int kEventButtonHeight = 20;
inline constexpr int kEventButtonTop = kHeight - kEventButtonHeight;

// The mark under a pixel of the graph among marks at the given x: the nearest within a mark's
// half width (and a pixel of slack) when the pixel lies in the marks' band at the top; -1 for
// none.
int MarkAt(const std::vector<int>& marksX, int x, int y);

// The tooltip of the button of a second: "%02d:%02d", or "%d %" when duration < 1.
QString ButtonTip(int second, int duration);
// "[ %02d:%02d ] question", or "[ %d % ] question" when duration < 1.
QString QuestionText(int second, int duration, const QString& question);
// The add and delete questions in the installed language.
QString AddQuestion();
QString DeleteQuestion();
// The tooltips of the previous and next event buttons.
QString PreviousEventTip();
QString NextEventTip();

}  // namespace GraphPlot
