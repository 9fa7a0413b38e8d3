// Playing a drive across its files. A drive of 21 recordings (20 seams), front and rear
// camera at 30 pictures a second, whose pictures are numbered from the start of the drive, is
// played from its first recording to the end through the playback controller, with shown
// video surfaces and no display; every picture handed to the front view is read back by its
// number. Prints `name value unit` lines:
//  seam_gap_median_ms, seam_gap_worst_ms: from the last picture of one recording to the first
//    of the next, as the view is given them; goal at most 1.5 frame intervals
//    (seam_gap_worst_intervals), against frame_interval_ms within a recording.
//  frames_lost_at_seams: last or first pictures of a recording never shown (goal 0);
//    frames_lost: pictures of the drive never shown, seams or not;
//    frames_lost_after_seams: those of them among the first 10 pictures of a recording
//    (the drive's first included), where a recording's start can cost pictures; lost_frames
//    lists the numbers of the pictures lost (at most 40), for a look at where they fall.
//  open_ahead_cpu_percent: the processor time of the thread that opens the next recording
//    ahead (reading, probing, decoders, notes, telemetry) against the whole process's while
//    the drive plays; goal under 5 %. open_behind_cpu_percent: the same for the thread that
//    opens the previous recording at its start (for the previous-file command), and
//    open_ahead_behind_cpu_percent both together. The recordings' lengths are known, as the
//    viewer's measuring gives them.
//  drive_view_open_60_ms: a drive of 60 recordings, their lengths known: from choosing its
//    first recording to the time slider spanning the drive (the recording opened on the
//    worker, the drive's time line laid out); goal under 200 ms. Median of 5.
// Options: --front WxH (default 1280x720; the rear is half of it), --files N (default 21),
// --tone: the drive's sound is a steady tone running on across its files (roadlog-mkcard
// --tone), and the timing of the drive view's open is left out; seam_sound.sh plays it so on
// a sound device it records, to measure the sound at the seams.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <mutex>

#include "BenchFigures.h"
#include "cardgen/CardGen.h"
#include "library/RecordFolderScanner.h"
#include "playback/PlaybackController.h"
#include "playback/VideoSurface.h"

namespace {

constexpr int kFps = 30;
constexpr int kFileSeconds = 2;
constexpr int kNoise = 8;  // camera-like sensor noise, so decoding costs what it does on a card

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processor seconds of this process's threads called `name`, from /proc.
double ThreadCpuSeconds(const QString& name) {
  double seconds = 0;
  const long ticks = sysconf(_SC_CLK_TCK);
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString base = QStringLiteral("/proc/self/task/") + task;
    QFile comm(base + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name.toUtf8()) continue;
    QFile stat(base + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray line = stat.readAll();
    // Fields after the name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 12) seconds += (fields[11].toDouble() + fields[12].toDouble()) / ticks;
  }
  return seconds;
}

// One drive of `count` recordings in `folder`, as the scan lists it; empty when it could not
// be written.
RecordingTable WriteDrive(const QString& folder, int count, const cardgen::RecordingOptions& rec) {
  cardgen::CardOptions card;
  card.count = count;
  card.eventEvery = 0;
  card.flat = true;
  card.recording = rec;
  if (cardgen::WriteCard(folder, card).size() != count) return {};
  RecordFolderScanner scanner(RecordFolderScanner::Options{.maintain = false});
  return scanner.ScanRecordFolder(folder);
}

// Chooses the first of 60 short recordings of one drive and times until the drive spans them.
void TimeDriveViewOpen() {
  constexpr int kDriveFiles = 60;
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  cardgen::RecordingOptions rec;
  rec.durationSec = 1;
  rec.video = {{320, 192, 10}};
  rec.audio = cardgen::AudioKind::kNone;
  const RecordingTable table = WriteDrive(folder, kDriveFiles, rec);
  if (table.size() != kDriveFiles) return;
  auto front = std::make_shared<VideoSurface>();
  front->SetVisible(true);
  front->SetTargetSize(QSize(640, 360));
  std::vector<double> rounds;
  for (int round = 0; round < 5; ++round) {
    PlaybackController controller;
    controller.AttachMainWindows(nullptr, front);
    controller.SetRecordings(folder, table);
    controller.SetDriveTimeline(true);
    controller.SetRecordingLengths(0, std::vector<int64_t>(kDriveFiles, 1000));
    QElapsedTimer timer;
    timer.start();
    controller.SelectRecording(0);
    if (!bench::WaitFor([&] { return controller.Drive().Parts().size() == kDriveFiles; }, 10000,
                        1)) {
      return;
    }
    rounds.push_back(timer.nsecsElapsed() / 1e6);
  }
  bench::PrintMedianOfRounds("drive_view_open_60_ms", rounds, "ms");
}

struct Shown {
  int64_t ns = 0;
  int index = -1;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int width = 1280, height = 720, files = 21;
  bool tone = false;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QStringLiteral("--tone")) {
      tone = true;
    } else if (arg == QStringLiteral("--front") && i + 1 < argc) {
      std::sscanf(argv[++i], "%dx%d", &width, &height);
    } else if (arg == QStringLiteral("--files") && i + 1 < argc) {
      files = std::max(2, std::atoi(argv[++i]));
    }
  }

  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  cardgen::RecordingOptions rec;
  rec.durationSec = kFileSeconds;
  rec.video = {{width, height, kFps, kNoise}, {width / 2, height / 2, kFps, kNoise}};
  rec.driveFrameIndex = true;
  rec.driveTone = tone;
  const RecordingTable table = WriteDrive(folder, files, rec);
  if (table.size() != static_cast<size_t>(files)) {
    std::fprintf(stderr, "bench_seams: the drive could not be written\n");
    return 1;
  }

  auto front = std::make_shared<VideoSurface>();
  auto rear = std::make_shared<VideoSurface>();
  for (const auto& surface : {front, rear}) surface->SetVisible(true);
  front->SetTargetSize(QSize(640, 360));
  rear->SetTargetSize(QSize(320, 180));
  std::mutex mutex;
  std::vector<Shown> shown;
  QElapsedTimer clock;
  clock.start();
  front->SetFrameCallback([&] {
    const int index = cardgen::ReadFrameIndex(front->Image());
    std::lock_guard lock(mutex);
    if (shown.empty() || shown.back().index != index)
      shown.push_back({clock.nsecsElapsed(), index});
  });

  PlaybackController controller;
  controller.AttachMainWindows(rear, front);
  controller.SetRecordings(folder, table);
  controller.SetRecordingLengths(0,
                                 std::vector<int64_t>(table.size(), int64_t{kFileSeconds} * 1000));
  const double cpu0 = ProcessCpuSeconds();
  controller.SelectRecording(0);
  const int playMs = files * kFileSeconds * 1000;
  if (!bench::WaitFor([&] { return controller.CurrentRow() == static_cast<int>(table.size()) - 1; },
                      playMs + 30000) ||
      !bench::WaitFor([&] { return controller.CurrentRow() == -1; }, 30000)) {
    std::fprintf(stderr, "bench_seams: the drive did not play to its end\n");
    return 1;
  }
  const double cpu = ProcessCpuSeconds() - cpu0;
  const double aheadCpu = ThreadCpuSeconds(QStringLiteral("rl-open-ahead"));
  const double behindCpu = ThreadCpuSeconds(QStringLiteral("rl-open-behind"));

  std::lock_guard lock(mutex);
  const int framesPerFile = kFps * kFileSeconds;
  const int total = files * framesPerFile;
  std::vector<double> gaps;
  std::vector<double> intervals;
  int lostAtSeams = 0;
  for (int seam = 1; seam < files; ++seam) {
    const int last = seam * framesPerFile - 1;
    const auto a =
        std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.index == last; });
    const auto b = std::find_if(shown.begin(), shown.end(),
                                [&](const Shown& s) { return s.index == last + 1; });
    lostAtSeams += (a == shown.end()) + (b == shown.end());
    if (a != shown.end() && b != shown.end()) gaps.push_back((b->ns - a->ns) / 1e6);
  }
  for (size_t i = 1; i < shown.size(); ++i) {
    const bool seam = shown[i].index % framesPerFile == 0;
    if (!seam && shown[i].index == shown[i - 1].index + 1)
      intervals.push_back((shown[i].ns - shown[i - 1].ns) / 1e6);
  }
  std::vector<int> distinct;
  for (const Shown& s : shown) {
    if (s.index >= 0 && s.index < total) distinct.push_back(s.index);
  }
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

  std::vector<int> lost;
  int lostAfterSeams = 0;
  for (int index = 0, next = 0; index < total; ++index) {
    while (next < static_cast<int>(distinct.size()) && distinct[next] < index) ++next;
    if (next < static_cast<int>(distinct.size()) && distinct[next] == index) continue;
    lost.push_back(index);
    lostAfterSeams += index % framesPerFile < 10;
  }

  const double interval = bench::Median(intervals);
  const double worst = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
  bench::Print("seams", static_cast<double>(gaps.size()), "seams");
  bench::Print("frame_interval_ms", interval, "ms");
  bench::Print("seam_gap_median_ms", bench::Median(gaps), "ms");
  bench::Print("seam_gap_worst_ms", worst, "ms");
  bench::Print("seam_gap_worst_intervals", interval > 0 ? worst / interval : 0, "intervals");
  bench::Print("frames_lost_at_seams", lostAtSeams, "frames");
  bench::Print("frames_lost", total - static_cast<double>(distinct.size()), "frames");
  bench::Print("frames_lost_after_seams", lostAfterSeams, "frames");
  if (!lost.empty()) {
    std::printf("lost_frames");
    for (size_t i = 0; i < lost.size() && i < 40; ++i) std::printf(" %d", lost[i]);
    std::printf("\n");
  }
  bench::Print("play_cpu_s", cpu, "s");
  bench::Print("open_ahead_cpu_s", aheadCpu, "s");
  bench::Print("open_ahead_cpu_percent", cpu > 0 ? 100 * aheadCpu / cpu : 0, "%");
  bench::Print("open_behind_cpu_percent", cpu > 0 ? 100 * behindCpu / cpu : 0, "%");
  bench::Print("open_ahead_behind_cpu_percent", cpu > 0 ? 100 * (aheadCpu + behindCpu) / cpu : 0,
               "%");
  if (!tone) TimeDriveViewOpen();
  return 0;
}
