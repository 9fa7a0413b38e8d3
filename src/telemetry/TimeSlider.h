#pragma once

#include <vector>

// The time slider's pixel-to-second rule: the second a pixel of the slider stands for is the
// first second j whose timeline x plus half a second's width reaches the pixel, at most
// duration - 1 (0 for recordings shorter than two seconds).
int TimeSliderSecond(int x, const std::vector<int>& timelineX, float pixelsPerSecond, int duration);
