// Prints, as "name value unit" lines, what opening a 60 s recording's telemetry costs in each
// camera layout the viewer reads: the file's index, the chooser and the reading pass, no video
// decoded. Generated recordings (160x96 video, the benchmark drive) in every layout the card
// generator writes, and the real GPMF sample (12 s) when the source tree has it.
//
//   bench_telemetry_formats
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "cardgen/CardGen.h"
#include "playback/RecordingTelemetry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 9;  // the reading is short: take the median of several

double MedianOpenMs(const QString& path, QString* format, int* fixes) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    RecordingTelemetry telemetry;
    if (!telemetry.Open(path)) return -1;
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    *format = telemetry.Format();
    *fixes = telemetry.Trip().validFixes;
  }
  std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
  return times[kRuns / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  struct Case {
    const char* name;
    cardgen::TelemetryLayout layout;
  };
  std::vector<std::pair<QString, QString>> files;
  for (const Case& c : {Case{"recorder", cardgen::TelemetryLayout::kRecorder},
                        Case{"gpmf", cardgen::TelemetryLayout::kGpmf},
                        Case{"camm", cardgen::TelemetryLayout::kCamm},
                        Case{"nmea-text", cardgen::TelemetryLayout::kNmeaText},
                        Case{"freegps", cardgen::TelemetryLayout::kFreeGps},
                        Case{"nmea-box", cardgen::TelemetryLayout::kNmeaBox},
                        Case{"nmea-sidecar", cardgen::TelemetryLayout::kNmeaSidecar},
                        Case{"gpx-sidecar", cardgen::TelemetryLayout::kGpxSidecar}}) {
    cardgen::RecordingOptions options;
    options.durationSec = 60;
    options.video = {{160, 96, 5}};
    options.audio = cardgen::AudioKind::kNone;
    options.layout = c.layout;
    const QString path = dir.filePath(QStringLiteral("%1.mp4").arg(QLatin1String(c.name)));
    QString error;
    if (!cardgen::WriteRecording(path, options, &error)) {
      std::fprintf(stderr, "cannot write %s: %s\n", c.name, qPrintable(error));
      return 1;
    }
    files.emplace_back(QLatin1String(c.name), path);
  }
  const QString karma = QStringLiteral(ROADLOG_SOURCE_DIR "/tests/data/gopro/karma.mp4");
  if (QFileInfo::exists(karma)) files.emplace_back(QStringLiteral("gpmf-karma-12s"), karma);

  for (const auto& [name, path] : files) {
    QString format;
    int fixes = 0;
    const double ms = MedianOpenMs(path, &format, &fixes);
    std::printf("telemetry_open_%s %.2f ms (reader %s, %d seconds with a fix)\n", qPrintable(name),
                ms, qPrintable(format), fixes);
  }
  return 0;
}
