#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "app/DriveSettings.h"

// The window-free rules of playback: rate steps, the texts of the position
// and trip fields, the speed gauge image, the step targets and the output volume.
namespace PlaybackRules {

struct RateStep {
  const char* label;  // shown on the normal-speed button
  float rate;         // handed to the players
};
// "2x" and "4x" stand for 1.5 and 2.0: a player plays 0.5 .. 2.0 at most.
inline constexpr std::array<RateStep, 7> kRateSteps{{{"1/8x", 0.125f},
                                                     {"1/4x", 0.25f},
                                                     {"1/2x", 0.5f},
                                                     {"1x", 1.0f},
                                                     {"2x", 1.5f},
                                                     {"4x", 2.0f},
                                                     {"8x", 4.0f}}};
inline constexpr int kNormalRateIndex = 3;
// Slower and faster move the index only within these bounds.
inline constexpr int kSlowestCommandIndex = 1;
inline constexpr int kFastestCommandIndex = 5;

inline constexpr int kStepSeconds = 5;
inline constexpr int kGaugeImages = 88;

QString RateLabel(int rateIndex);

// "%02d:%02d / %02d:%02d": the current second and the duration as minutes and seconds.
QString TimeText(int second, int duration);
// "%02d:%02d" of one second.
QString MinutesSecondsText(int second);
// "%d km/h" of the current speed.
QString SpeedText(int kmh);
// "%.2f km " of the distance in metres; empty when there is no distance (the field then keeps
// its reset text "0 km ").
QString DistanceText(double metres);
// "%d / %d km/h " of the average and maximum speed.
QString SpeedSummaryText(int average, int maximum);
// The same three in a unit: in km as above; in miles "%d mph", "%.2f mi " and
// "%d / %d mph " (speeds rounded to whole mph), and their reset texts.
QString SpeedText(int kmh, SpeedUnit unit);
QString DistanceText(double metres, SpeedUnit unit);
QString SpeedSummaryText(int average, int maximum, SpeedUnit unit);
QString ResetSpeedText(SpeedUnit unit);
QString ResetDistanceText(SpeedUnit unit);
QString ResetSummaryText(SpeedUnit unit);
inline const QString kResetSpeedText = QStringLiteral("0 km/h");
inline const QString kResetDistanceText = QStringLiteral("0 km ");
inline const QString kResetSummaryText = QStringLiteral("0 / 0 km/h ");

// The speed gauge image of a speed: 0 for no speed, else truncate(speed / 2.5) - 1 within
// 0 .. 87.
int GaugeIndex(int kmh);

// Target of the step back and step forward commands from the current second.
int StepBackTarget(int current);
int StepForwardTarget(int current, int duration);

// The frame shown at a paused position and the positions of its neighbours, for frame steps.
// frameTicks is one frame's duration (> 0). Back never goes before 0 and forward never past
// the start of the last frame.
int64_t FrameStepTarget(int64_t positionTicks, int64_t frameTicks, int64_t durationTicks,
                        int direction);

// The application output volume for a volume setting 0 .. 100: v = truncate(volume * 655.35)
// for both channels, packed as v * 65536 + v.
uint32_t PackedVolume(int volume);

}  // namespace PlaybackRules
