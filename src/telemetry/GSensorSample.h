#pragma once

// The G-sensor sample of one second: the record's bytes 4, 5 and 6, each 0..255.
struct GSensorSample {
  int second = 0;
  int x = 0;
  int y = 0;
  int z = 0;
};
