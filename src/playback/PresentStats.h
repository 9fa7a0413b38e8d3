#pragma once

#include <cstdint>

// Counters of the pictures of one engine, read by the benchmark.
struct PresentStats {
  int64_t shown = 0;
  int64_t late = 0;     // shown after the next picture was already due
  int64_t dropped = 0;  // skipped because the next picture was already due
};
