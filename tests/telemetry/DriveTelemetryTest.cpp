// A drive's telemetry read from generated recordings on the worker and folded into the
// drive's distance, speeds and events: against one recording of the whole drive, with a
// file that cannot be read, with recordings that do not join, and a reading dropped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <map>

#include "cardgen/CardGen.h"
#include "playback/DriveTelemetryReader.h"
#include "playback/OpenDrive.h"
#include "playback/RecordingTelemetry.h"
#include "playback/formats/Mp4Index.h"
#include "telemetry/DriveTelemetry.h"

namespace {

constexpr int kCount = 4;
constexpr int kSeconds = 6;
constexpr int kWaitMs = 20000;

const QDateTime kStart(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);

class DriveTelemetryTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    ASSERT_TRUE(dir_->isValid());
    cardgen::CardOptions card;
    card.count = kCount;
    card.eventEvery = 3;  // the third is an event recording, with a jolt half-way
    card.flat = true;
    card.recording.durationSec = kSeconds;
    card.recording.audio = cardgen::AudioKind::kNone;
    QString error;
    const QStringList paths = cardgen::WriteCard(dir_->path(), card, &error);
    ASSERT_EQ(paths.size(), kCount) << error.toStdString();
    paths_ = new QStringList(paths);
    // The same drive as one recording.
    cardgen::RecordingOptions whole = card.recording;
    whole.durationSec = kCount * kSeconds;
    ASSERT_TRUE(cardgen::WriteRecording(dir_->filePath(QStringLiteral("whole.mp4")), whole));
    QFile junk(dir_->filePath(QStringLiteral("junk.mp4")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
  }
  static void TearDownTestSuite() {
    delete paths_;
    delete dir_;
  }

  static std::vector<DriveTelemetryReader::Item> Items() {
    std::vector<DriveTelemetryReader::Item> items;
    for (int i = 0; i < kCount; ++i) items.push_back({i, (*paths_)[i]});
    return items;
  }
  static std::vector<DriveStop> Stops() {
    std::vector<DriveStop> stops;
    for (int i = 0; i < kCount; ++i) {
      stops.push_back({i, kStart.addSecs(i * kSeconds), ReadMp4DurationMs((*paths_)[i]), i == 2});
    }
    return stops;
  }
  // Reads the items on the worker; the parts by record index.
  static std::map<int, DriveRecordingTelemetry> Read(
      const std::vector<DriveTelemetryReader::Item>& items) {
    DriveTelemetryReader reader;
    std::map<int, DriveRecordingTelemetry> parts;
    QObject::connect(
        &reader, &DriveTelemetryReader::recordingRead,
        [&](const DriveRecordingTelemetry& part, int, int) { parts[part.recordIndex] = part; });
    QSignalSpy finished(&reader, &DriveTelemetryReader::finished);
    reader.Start(items, EventThresholds{});
    EXPECT_TRUE(finished.wait(kWaitMs));
    return parts;
  }
  static DriveTelemetry Fold(const std::vector<DriveStop>& stops,
                             const std::map<int, DriveRecordingTelemetry>& parts) {
    std::vector<const DriveRecordingTelemetry*> pointers;
    for (const DriveStop& stop : stops) {
      const auto it = parts.find(stop.recordIndex);
      pointers.push_back(it == parts.end() ? nullptr : &it->second);
    }
    return FoldDrive(stops, pointers);
  }

  static QTemporaryDir* dir_;
  static QStringList* paths_;
};

QTemporaryDir* DriveTelemetryTest::dir_ = nullptr;
QStringList* DriveTelemetryTest::paths_ = nullptr;

TEST_F(DriveTelemetryTest, ReadsOneRecordingAtATimeAndTheDriveMatchesOneLongRecording) {
  DriveTelemetryReader reader;
  std::vector<std::pair<int, int>> progress;
  std::map<int, DriveRecordingTelemetry> parts;
  QObject::connect(&reader, &DriveTelemetryReader::recordingRead,
                   [&](const DriveRecordingTelemetry& part, int done, int total) {
                     progress.push_back({done, total});
                     parts[part.recordIndex] = part;
                   });
  QSignalSpy finished(&reader, &DriveTelemetryReader::finished);
  reader.Start(Items(), EventThresholds{});
  EXPECT_TRUE(reader.IsRunning());
  ASSERT_TRUE(finished.wait(kWaitMs));
  EXPECT_FALSE(reader.IsRunning());
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));

  const DriveTelemetry drive = Fold(Stops(), parts);
  EXPECT_TRUE(drive.Complete());
  EXPECT_EQ(drive.skipped, 0);
  RecordingTelemetry whole;
  ASSERT_TRUE(whole.Open(dir_->filePath(QStringLiteral("whole.mp4"))));
  const TripSummary& trip = whole.Trip();
  ASSERT_GT(trip.distanceKm, 0.05);
  // The recordings' own distances, and the steps between them that one recording also has.
  double own = 0;
  for (const auto& [index, part] : parts) {
    RecordingTelemetry single;
    ASSERT_TRUE(single.Open((*paths_)[index]));
    EXPECT_DOUBLE_EQ(part.distanceMetres, single.Timeline().DistanceMetres()) << index;
    own += part.distanceMetres / 1000.0;
  }
  EXPECT_GT(drive.distanceKm, own);
  EXPECT_NEAR(drive.distanceKm, trip.distanceKm, trip.distanceKm * 0.01);
  EXPECT_NEAR(drive.averageSpeedKmh, trip.averageSpeedKmh, 1);
  EXPECT_EQ(drive.maximumSpeedKmh, trip.maximumSpeedKmh);
  // The event recording's jolt, in its recording.
  ASSERT_FALSE(drive.events.empty());
  bool impact = false;
  for (const DriveEventMark& mark : drive.events) {
    impact = impact || (mark.member == 2 && mark.event.kind == DrivingEventKind::kImpact);
  }
  EXPECT_TRUE(impact);
}

// A recording that cannot be read, one that starts after a pause, or one that only repeats
// a moment: the drive counts what joins and nothing across a break.
TEST_F(DriveTelemetryTest, SkipsWhatCannotBeReadAndJoinsOnlyRecordingsThatContinue) {
  std::vector<DriveTelemetryReader::Item> items = Items();
  items.push_back({kCount, dir_->filePath(QStringLiteral("junk.mp4"))});
  const std::map<int, DriveRecordingTelemetry> parts = Read(items);
  ASSERT_EQ(parts.size(), size_t(kCount + 1));
  EXPECT_FALSE(parts.at(kCount).read);

  const std::vector<DriveStop> stops = Stops();
  const std::vector<DriveStop> firstHalf(stops.begin(), stops.begin() + 2);
  const std::vector<DriveStop> secondHalf(stops.begin() + 2, stops.end());
  const double halves = Fold(firstHalf, parts).distanceKm + Fold(secondHalf, parts).distanceKm;
  const double joined = Fold(stops, parts).distanceKm;
  EXPECT_GT(joined, halves);  // the step from the second recording into the third

  const DriveStop junk{kCount, stops[1].start.addSecs(kSeconds), kSeconds * 1000, false};
  std::vector<DriveStop> broken = firstHalf;
  broken.push_back(junk);
  for (DriveStop stop : secondHalf) {
    stop.start = stop.start.addSecs(kSeconds);
    broken.push_back(stop);
  }
  std::vector<DriveStop> paused = stops;
  for (size_t i = 2; i < paused.size(); ++i) paused[i].start = paused[i].start.addSecs(60);
  std::vector<DriveStop> repeated = stops;
  repeated.insert(repeated.begin() + 1, DriveStop{2, stops[1].start, 1000, true});
  const struct {
    const char* name;
    std::vector<DriveStop> stops;
    double distanceKm;
    int skipped;
  } cases[] = {{"a file that cannot be read", broken, halves, 1},
               {"a pause of a minute", paused, halves, 0},
               {"an event file repeating a moment", repeated, joined, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DriveTelemetry drive = Fold(c.stops, parts);
    EXPECT_TRUE(drive.Complete());
    EXPECT_EQ(drive.skipped, c.skipped);
    EXPECT_NEAR(drive.distanceKm, c.distanceKm, 1e-9);
  }
  // Not read yet: the drive is not complete and nothing joins across the gap.
  std::map<int, DriveRecordingTelemetry> some = parts;
  some.erase(1);
  const DriveTelemetry partial = Fold(stops, some);
  EXPECT_FALSE(partial.Complete());
  EXPECT_EQ(partial.read, kCount - 1);
}

TEST_F(DriveTelemetryTest, AnotherStartDropsTheReadingAndDestroyingStopsIt) {
  DriveTelemetryReader reader;
  std::vector<int> read;
  QObject::connect(
      &reader, &DriveTelemetryReader::recordingRead,
      [&](const DriveRecordingTelemetry& part, int, int) { read.push_back(part.recordIndex); });
  QSignalSpy finished(&reader, &DriveTelemetryReader::finished);
  reader.Start(Items(), EventThresholds{});
  reader.Start({{kCount - 1, (*paths_)[kCount - 1]}}, EventThresholds{});
  ASSERT_TRUE(finished.wait(kWaitMs));
  EXPECT_EQ(read, std::vector<int>{kCount - 1});
  EXPECT_EQ(finished.size(), 1);

  reader.Start(Items(), EventThresholds{});
  reader.Cancel();
  EXPECT_FALSE(reader.IsRunning());
  // A reader going away while its worker reads waits for that file only.
  auto dropped = std::make_unique<DriveTelemetryReader>();
  dropped->Start(Items(), EventThresholds{});
  dropped.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(read, std::vector<int>{kCount - 1});
}

// The open recording's drive: read once for the folder, its distance kept by the start of its
// first recording, forgotten with the folder.
TEST_F(DriveTelemetryTest, OpenDriveReadsADriveOnceAndKeepsItsDistance) {
  OpenDrive drive;
  QSignalSpy changed(&drive, &OpenDrive::changed);
  QSignalSpy known(&drive, &OpenDrive::distanceKnown);
  std::vector<QString> files(paths_->begin(), paths_->begin() + kCount);
  drive.Show(Stops(), files, EventThresholds{});
  EXPECT_TRUE(drive.IsReading());
  ASSERT_TRUE(known.wait(kWaitMs));
  const qint64 key = kStart.toMSecsSinceEpoch();
  EXPECT_EQ(known[0][0].toLongLong(), key);
  ASSERT_TRUE(drive.DistanceKm(key).has_value());
  EXPECT_DOUBLE_EQ(*drive.DistanceKm(key), drive.Telemetry().distanceKm);
  EXPECT_EQ(changed.size(), kCount + 1);  // shown, then each recording read
  for (int i = 0; i < kCount; ++i) EXPECT_NE(drive.PartOf(i), nullptr) << i;
  const MapDrive map = MapDriveOf(drive, 1, SpeedUnit::kKilometres);
  EXPECT_EQ(map.openMember, 1);
  EXPECT_EQ(map.recordings.size(), size_t(kCount));
  EXPECT_TRUE(map.note.startsWith(u"Drive "));

  // The same drive again reads nothing; a part of it (a recording alone) neither.
  drive.Show(Stops(), files, EventThresholds{});
  EXPECT_FALSE(drive.IsReading());
  drive.Clear();
  EXPECT_TRUE(drive.Stops().empty());
  EXPECT_EQ(MapDriveOf(drive, 1, SpeedUnit::kKilometres).recordings.size(), 0u);
  const std::vector<DriveStop> stops = Stops();
  const std::vector<DriveStop> firstTwo(stops.begin(), stops.begin() + 2);
  drive.Show(firstTwo, files, EventThresholds{});
  EXPECT_FALSE(drive.IsReading());
  EXPECT_TRUE(drive.Telemetry().Complete());

  drive.Reset();
  EXPECT_FALSE(drive.DistanceKm(key).has_value());
  EXPECT_EQ(drive.PartOf(0), nullptr);
}

}  // namespace

// The reader hands its results over through the event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
