// Prints how long the sample-card generator takes for a small test recording and for the
// benchmark recording, as "name value unit" lines. Wall time depends on how busy the
// machine is; the CPU time (all threads) does not.
//   bench_mkcard [--small-only]

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "cardgen/CardGen.h"

namespace {

bool Measure(const char* name, const cardgen::RecordingOptions& options, const QString& path,
             double scale, const char* unit) {
  QElapsedTimer wall;
  const std::clock_t cpu0 = std::clock();
  wall.start();
  QString error;
  if (!cardgen::WriteRecording(path, options, &error)) {
    std::fprintf(stderr, "bench_mkcard: %s\n", error.toLocal8Bit().constData());
    return false;
  }
  const double wallS = static_cast<double>(wall.nsecsElapsed()) / 1e9;
  const double cpuS = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
  std::printf("%s %.3f %s\n", name, wallS * scale, unit);
  std::printf("%s_cpu %.3f %s\n", name, cpuS * scale, unit);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool smallOnly = argc > 1 && std::strcmp(argv[1], "--small-only") == 0;
  QTemporaryDir dir;
  cardgen::RecordingOptions small;
  small.video = {{160, 96, 10}, {160, 96, 10}};
  small.durationSec = 3;
  if (!Measure("mkcard_small_recording", small, dir.filePath("small.mp4"), 1000.0, "ms")) {
    return 1;
  }
  if (smallOnly) return 0;
  return Measure("mkcard_benchmark_recording", cardgen::BenchmarkRecordingOptions(),
                 dir.filePath("bench.mp4"), 1.0, "s")
             ? 0
             : 1;
}
