#pragma once

// What every benchmark shares: its figure lines, a median of runs, and waiting in the event
// loop for something to happen.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// One figure line, `name value unit`, flushed at once so a long run shows its progress.
inline void Print(const char* name, double value, const char* unit) {
  std::printf("%s %.4g %s\n", name, value, unit);
  std::fflush(stdout);
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs the event loop until done() or the timeout; false on timeout.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs, int pollMs = 10) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QEventLoop loop;
    QTimer::singleShot(pollMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

}  // namespace bench
