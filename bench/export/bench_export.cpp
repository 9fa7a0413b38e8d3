// Prints, as "name value unit" lines, what exporting a clip costs next to doing the same
// with the ffmpeg program, on the 60 s benchmark recording (1920x1080 front and 1280x720
// rear at 30 fps, AAC sound):
//  - an exact 20 s side-by-side clip with overlay against the ffmpeg command running the
//    same filter graph and encoder settings (goal: at most 1.1 times its time);
//  - --copy of the whole recording against a plain file copy (goal: at most 2 times).
//
//   bench_export [RECORDING [copy]]   (without a recording, one is generated in a temp
//                                       folder; "copy" runs the copy comparison only)
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "cardgen/CardGen.h"
#include "export/ClipExporter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 3;          // median of three runs of each
constexpr int kCopyRuns = 15;     // the copies take milliseconds: more runs, alternated
constexpr int kClipFromSec = 20;  // the exact clip: seconds 20 to 40
constexpr int kClipSeconds = 20;
// The sound chain of the exporter (ExactClipWriter.cpp), for the ffmpeg command.
constexpr const char* kAudioChain =
    "aresample=async=1:min_hard_comp=0.010:first_pts=0,aformat=sample_fmts=fltp";

double MedianMs(const std::function<bool()>& run, int runs = kRuns) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    if (!run()) return -1;
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void PrintPair(const char* name, double oursMs, const char* otherName, double otherMs) {
  std::printf("%s_time %.1f ms\n", name, oursMs);
  std::printf("%s_time %.1f ms\n", otherName, otherMs);
  std::printf("%s_ratio %.3f x\n", name, oursMs / otherMs);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const bool copyOnly = argc > 2 && QByteArray(argv[2]) == "copy";
  if (path.isEmpty()) {
    path = dir.filePath(QStringLiteral("240315_142530_I2.mp4"));
    const auto start = Clock::now();
    QString error;
    if (!cardgen::WriteRecording(path, cardgen::BenchmarkRecordingOptions(), &error)) {
      std::fprintf(stderr, "bench_export: cannot write the recording: %s\n", qPrintable(error));
      return 1;
    }
    std::printf("card_build_time %.0f ms\n",
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (ffmpeg.isEmpty()) {
    std::fprintf(stderr, "bench_export: the ffmpeg program is needed for the comparison\n");
    return 1;
  }
  const RecordingFacts facts = ProbeRecording(path);
  const std::vector<DriveRecording> recordings{
      {path, RecordingStartFromName(QFileInfo(path).fileName()), false}};
  auto plan = [&](int fromSec, int toSec) {
    return PlanClip(recordings, 0, ExportTime{false, fromSec * 1000LL},
                    ExportTime{false, toSec * 1000LL}, ProbeRecording);
  };

  ExportResult result;
  if (!copyOnly) {
    // Exact side-by-side clip with overlay.
    ExportSettings exact;
    exact.layout = ExportLayout::kSideBySide;
    exact.overlay = true;
    const QString ours = dir.filePath(QStringLiteral("exact.mp4"));
    const ClipPlan clip = plan(kClipFromSec, kClipFromSec + kClipSeconds);
    const double exportMs = MedianMs([&] {
      ClipExporter exporter;
      result = exporter.Export(clip, exact, ours);
      return result.Ok();
    });
    if (exportMs < 0) {
      std::fprintf(stderr, "bench_export: export failed: %s\n", qPrintable(result.error));
      return 1;
    }

    // The same graph for ffmpeg; its frames carry no overlay metadata, so the texts fall back
    // to samples of the same length.
    OverlayFont font{DefaultOverlayFont(), QStringLiteral("2024-03-15 14:25:50"),
                     QStringLiteral("57 km/h"),
                     QStringLiteral("37.49788\u00B0 N  127.02742\u00B0 E")};
    QString graph =
        PlanLayout(ExportLayout::kSideBySide, {1920, 1080}, PictureSize{1280, 720}, true, font)
            .graph;
    graph.replace(QStringLiteral("[front]"), QStringLiteral("[0:v:0]"));
    graph.replace(QStringLiteral("[rear]"), QStringLiteral("[0:v:1]"));
    graph += QStringLiteral(";[0:a:0]%1[aout]").arg(QLatin1String(kAudioChain));
    const QString theirs = dir.filePath(QStringLiteral("ffmpeg.mp4"));
    const QStringList args{QStringLiteral("-nostdin"),
                           QStringLiteral("-v"),
                           QStringLiteral("error"),
                           QStringLiteral("-y"),
                           QStringLiteral("-ss"),
                           QString::number(kClipFromSec),
                           QStringLiteral("-i"),
                           path,
                           QStringLiteral("-t"),
                           QString::number(kClipSeconds),
                           QStringLiteral("-filter_complex"),
                           graph,
                           QStringLiteral("-map"),
                           QStringLiteral("[out]"),
                           QStringLiteral("-map"),
                           QStringLiteral("[aout]"),
                           QStringLiteral("-c:v"),
                           QStringLiteral("libx264"),
                           QStringLiteral("-preset"),
                           QStringLiteral("veryfast"),
                           QStringLiteral("-crf"),
                           QStringLiteral("20"),
                           QStringLiteral("-g"),
                           QStringLiteral("60"),
                           QStringLiteral("-c:a"),
                           QStringLiteral("aac"),
                           QStringLiteral("-b:a"),
                           QStringLiteral("64k"),
                           QStringLiteral("-movflags"),
                           QStringLiteral("+faststart"),
                           theirs};
    QString ffmpegError;
    const double ffmpegMs = MedianMs([&] {
      QProcess p;
      p.start(ffmpeg, args);
      const bool ok =
          p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
      if (!ok) ffmpegError = QString::fromLocal8Bit(p.readAllStandardError());
      return ok;
    });
    if (ffmpegMs < 0) {
      std::fprintf(stderr, "bench_export: ffmpeg failed: %s\n", qPrintable(ffmpegError));
      return 1;
    }
    std::printf("export_exact_frames %lld frames\n", static_cast<long long>(result.videoFrames));
    std::printf("export_exact_size %dx%d px\n", result.width, result.height);
    PrintPair("export_exact_side_by_side_overlay_20s", exportMs, "ffmpeg_same_graph_20s", ffmpegMs);
    std::printf("export_exact_speed %.1f fps\n", result.videoFrames * 1000.0 / exportMs);
  }

  // Copy of the whole recording against a plain file copy (both from the page cache).
  const QString copied = dir.filePath(QStringLiteral("copy.mp4"));
  const int wholeSec = static_cast<int>((facts.durationMs + 999) / 1000);
  const ClipPlan whole = plan(0, wholeSec);
  auto copyRun = [&] {
    ClipExporter exporter;
    ExportSettings copy;
    copy.copy = true;
    result = exporter.Export(whole, copy, copied);
    return result.Ok();
  };
  const QString plain = dir.filePath(QStringLiteral("plain.mp4"));
  auto plainRun = [&] {
    QFile::remove(plain);
    return QFile::copy(path, plain);
  };
  // Both are short: alternate them many times so both meet the same load of the machine.
  double copyMs = 0, plainMs = 0;
  std::vector<double> copyTimes, plainTimes;
  for (int i = 0; i < kCopyRuns && copyMs >= 0 && plainMs >= 0; ++i) {
    copyMs = MedianMs(copyRun, 1);
    plainMs = MedianMs(plainRun, 1);
    copyTimes.push_back(copyMs);
    plainTimes.push_back(plainMs);
  }
  if (copyMs >= 0 && plainMs >= 0) {
    std::sort(copyTimes.begin(), copyTimes.end());
    std::sort(plainTimes.begin(), plainTimes.end());
    copyMs = copyTimes[copyTimes.size() / 2];
    plainMs = plainTimes[plainTimes.size() / 2];
  }
  if (copyMs < 0 || plainMs < 0) {
    std::fprintf(stderr, "bench_export: copy failed: %s\n", qPrintable(result.error));
    return 1;
  }
  std::printf("recording_size %.1f MB\n", QFileInfo(path).size() / 1e6);
  PrintPair("export_copy_whole_recording", copyMs, "plain_file_copy", plainMs);
  return 0;
}
