// Prints `name value unit` lines:
//  events_1h_10hz_ms, events_1h_200hz_ms: the driving event detector over an hour of the
//    generated drive's G-sensor samples at our camera's rate (10 a second) and at an action
//    camera's (200 a second); goal under 50 ms.
//  drive_group_60_ms: a card of 60 recordings from its table to the record list's drive
//    rows: every file's length read from its movie header, the drives grouped, the rows
//    built; goal under 200 ms. The files were just written, so they are in the page cache.
#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchFigures.h"
#include "cardgen/CardGen.h"
#include "library/DriveList.h"
#include "library/RecordName.h"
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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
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
  return 0;
}
