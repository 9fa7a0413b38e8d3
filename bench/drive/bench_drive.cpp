// Prints `name value unit` lines:
//  events_1h_10hz_ms, events_1h_200hz_ms: the driving event detector over an hour of the
//    generated drive's G-sensor samples at our camera's rate (10 a second) and at an action
//    camera's (200 a second); goal under 50 ms.
//  drive_group_60_ms: a card of 60 recordings from its table to the record list's drive
//    rows: every file's length read from its movie header, the drives grouped, the rows
//    built; goal under 200 ms. The files were just written, so they are in the page cache.
//  drive_read_60_*: the telemetry of a drive of 60 one-minute recordings (an hour) read in
//    the background as the viewer does when one of them opens: _show_ms, what the window
//    thread spends starting it; _first_ms and _all_ms, until the first recording's part and
//    all of them have reached the window thread; _drawn_ms, until the whole drive's route
//    has been made ready for the maps; _window_busiest_ms, the longest the window
//    thread's event loop was kept from running meanwhile (each part folded into the drive's
//    figures and, as often as the viewer redraws the maps, the whole route made ready for
//    them); _redraw_ms, the longest of those route makings. Goal: the drive shows within
//    200 ms and the window never waits on the reading (busiest moment a frame or less).
//    Option --front WxH@FPS: the hour's recordings of that size (and a rear camera of half
//    of it), as one minute copied 60 times (encoding an hour takes long): the reading's cost
//    with a camera's index sizes; its distance is then that minute's, sixty times.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BenchFigures.h"
#include "cardgen/CardGen.h"
#include "library/DriveList.h"
#include "library/RecordName.h"
#include "map/MapDrive.h"
#include "map/RedrawPacer.h"
#include "playback/OpenDrive.h"
#include "playback/formats/Mp4Index.h"
#include "telemetry/DrivingEvents.h"

namespace {

constexpr int kRounds = 5;

std::vector<GSample> HourOfSamples(int perSecond) {
  cardgen::RecordingOptions options;
  options.durationSec = 3600;
  options.gsensorPerSecond = perSecond;
  options.gps = false;
  options.bumps = {{600000, 300, 22, 8, 5}, {1800000, 1000, 0, 8, 0}};
  std::vector<GSample> samples;
  for (const cardgen::Record& r : cardgen::MakeRecords(options)) {
    if (r.bytes.size() < 7 || r.bytes[0] != 'M') continue;
    samples.push_back({r.timeMs, static_cast<uint8_t>(r.bytes[4]), static_cast<uint8_t>(r.bytes[5]),
                       static_cast<uint8_t>(r.bytes[6])});
  }
  return samples;
}

void TimeDetector(const char* name, int perSecond) {
  const std::vector<GSample> samples = HourOfSamples(perSecond);
  std::vector<double> rounds;
  size_t found = 0;
  for (int i = 0; i < kRounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    found = FindDrivingEvents(samples, {}).size();
    rounds.push_back(timer.nsecsElapsed() / 1e6);
  }
  bench::PrintMedianOfRounds(name, rounds, "ms");
  bench::Print((std::string(name) + "_events").c_str(), static_cast<double>(found), "events");
}

// The figures of reading a drive's telemetry as the viewer does (OpenDrive), from the
// recordings' files.
void TimeDriveRead(const QStringList& paths, int seconds) {
  std::vector<DriveStop> stops;
  std::vector<QString> files;
  const QDateTime start(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  for (int i = 0; i < paths.size(); ++i) {
    stops.push_back({i, start.addSecs(static_cast<qint64>(i) * seconds), seconds * 1000, false});
    files.push_back(paths[i]);
  }
  std::vector<double> show, first, all, drawn, busiest, redraw;
  double km = 0;
  for (int round = 0; round < kRounds; ++round) {
    OpenDrive drive;
    QElapsedTimer clock;
    double firstMs = -1;
    double drawnMs = -1;
    double redrawMs = 0;
    int ticksSinceRedraw = 0;
    // As the viewer's maps redraw: at once, then at most every kDriveRedrawMs, and at once
    // when the drive is complete.
    RedrawPacer redrawDue(kDriveRedrawMs, [&] {
      QElapsedTimer made;
      made.start();
      const QString json = DriveRouteJson(MapDriveOf(drive, 0, SpeedUnit::kKilometres));
      redrawMs = std::max(redrawMs, made.nsecsElapsed() / 1e6);
      if (drawnMs < 0 && drive.Telemetry().Complete()) drawnMs = clock.nsecsElapsed() / 1e6;
      ticksSinceRedraw = 0;
      if (json.isEmpty()) std::fprintf(stderr, "bench_drive: no route\n");
    });
    QObject::connect(&drive, &OpenDrive::changed, [&] {
      if (firstMs < 0 && drive.Telemetry().read > 0) firstMs = clock.nsecsElapsed() / 1e6;
      if (drive.Telemetry().Complete()) {
        redrawDue.Flush();
      } else {
        redrawDue.Request();
      }
    });
    // The event loop's longest pause: a timer due every millisecond notes how late it runs.
    QElapsedTimer sinceTick;
    double longestGapMs = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
      sinceTick.restart();
      ++ticksSinceRedraw;
    });
    tick.start();
    sinceTick.start();
    clock.start();
    drive.Show(stops, files, EventThresholds{});
    show.push_back(clock.nsecsElapsed() / 1e6);
    if (!bench::WaitFor([&drive] { return drive.Telemetry().Complete(); }, 120000, 1)) {
      std::fprintf(stderr, "bench_drive: the drive was not read\n");
      return;
    }
    all.push_back(clock.nsecsElapsed() / 1e6);
    // The last redraw, as the maps make it after the last part, and the loop running again.
    bench::WaitFor([&] { return !redrawDue.Pending() && ticksSinceRedraw > 0; }, 2000, 1);
    tick.stop();
    first.push_back(firstMs);
    drawn.push_back(drawnMs);
    busiest.push_back(longestGapMs);
    redraw.push_back(redrawMs);
    km = drive.Telemetry().distanceKm;
  }
  bench::PrintMedianOfRounds("drive_read_60_show_ms", show, "ms");
  bench::PrintMedianOfRounds("drive_read_60_first_ms", first, "ms");
  bench::PrintMedianOfRounds("drive_read_60_all_ms", all, "ms");
  bench::PrintMedianOfRounds("drive_read_60_drawn_ms", drawn, "ms");
  bench::PrintMedianOfRounds("drive_read_60_window_busiest_ms", busiest, "ms");
  bench::PrintMedianOfRounds("drive_read_60_redraw_ms", redraw, "ms");
  bench::Print("drive_read_60_km", km, "km");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int frontWidth = 0, frontHeight = 0, frontFps = 30;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (QString::fromLocal8Bit(argv[i]) == QStringLiteral("--front"))
      std::sscanf(argv[i + 1], "%dx%d@%d", &frontWidth, &frontHeight, &frontFps);
  }
  TimeDetector("events_1h_10hz_ms", 10);
  TimeDetector("events_1h_200hz_ms", 200);

  QTemporaryDir dir;
  cardgen::CardOptions card;
  card.count = 60;
  card.eventEvery = 7;
  card.flat = true;
  card.recording.durationSec = 2;
  card.recording.video = {{64, 48, 2}};
  card.recording.audio = cardgen::AudioKind::kNone;
  QString error;
  const QStringList paths = cardgen::WriteCard(dir.path(), card, &error);
  if (paths.size() != 60) {
    std::fprintf(stderr, "bench_drive: %s\n", qPrintable(error));
    return 1;
  }
  RecordingTable table;
  for (const QString& path : paths)
    table.push_back(MakeRecEntry(QString(), QFileInfo(path).fileName()));
  std::vector<double> rounds;
  size_t drives = 0;
  for (int i = 0; i < kRounds; ++i) {
    QElapsedTimer timer;
    timer.start();
    std::vector<int64_t> lengths;
    for (const QString& path : paths) lengths.push_back(ReadMp4DurationMs(path));
    const std::vector<Drive> grouped = drives::GroupDrives(DriveMembersOf(table, lengths));
    const RecordListView view = ShowDriveList(table, grouped, {true, true, true}, true, -1, {}, 1);
    drives = view.drives.size();
    rounds.push_back(timer.nsecsElapsed() / 1e6);
  }
  bench::PrintMedianOfRounds("drive_group_60_ms", rounds, "ms");
  bench::Print("drive_group_60_drives", static_cast<double>(drives), "drives");

  // An hour's drive: 60 recordings of a minute.
  QTemporaryDir hourDir;
  card.count = 60;
  card.eventEvery = 0;
  card.recording.durationSec = 60;
  QStringList hour;
  if (frontWidth > 0 && frontHeight > 0) {
    cardgen::RecordingOptions minute = card.recording;
    minute.video = {{frontWidth, frontHeight, frontFps},
                    {frontWidth / 2, frontHeight / 2, frontFps}};
    minute.x264Preset = "ultrafast";
    const QString first = hourDir.filePath(QStringLiteral("minute00.mp4"));
    if (cardgen::WriteRecording(first, minute, &error)) hour << first;
    for (int i = 1; i < 60 && !hour.isEmpty(); ++i) {
      const QString copy =
          hourDir.filePath(QStringLiteral("minute%1.mp4").arg(i, 2, 10, QChar('0')));
      if (QFile::copy(first, copy)) hour << copy;
    }
  } else {
    hour = cardgen::WriteCard(hourDir.path(), card, &error);
  }
  if (hour.size() != 60) {
    std::fprintf(stderr, "bench_drive: %s\n", qPrintable(error));
    return 1;
  }
  TimeDriveRead(hour, 60);
  return 0;
}
