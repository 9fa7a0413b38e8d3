#pragma once

// What every benchmark shares: its figure lines, a median of runs, waiting in the event
// loop for something to happen, and the process's peak memory.
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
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

// The median of rounds as `name`, and their spread as `name_min` and `name_max`; returns the
// median.
inline double PrintMedianOfRounds(const char* name, const std::vector<double>& rounds,
                                  const char* unit) {
  const double median = Median(rounds);
  Print(name, median, unit);
  if (rounds.empty()) return median;
  const auto [least, most] = std::minmax_element(rounds.begin(), rounds.end());
  Print((std::string(name) + "_min").c_str(), *least, unit);
  Print((std::string(name) + "_max").c_str(), *most, unit);
  return median;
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

// This process's peak resident memory (since start, or since the kernel's counter was last
// reset through /proc/self/clear_refs), in megabytes; 0 where /proc cannot be read.
inline double PeakResidentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) {
      return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
  }
  return 0;
}

}  // namespace bench
