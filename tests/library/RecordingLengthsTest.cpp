// Recording lengths read from the movie header of real recordings, on the worker, and the
// drives they form.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "cardgen/CardGen.h"
#include "library/Drives.h"
#include "library/RecordingLengths.h"
#include "playback/formats/Mp4Index.h"

namespace {

// Writes a fresh card of three 2-second recordings without sound for each test. GoogleTest builds
// a new fixture object per test, so files added or cut by one test do not reach the next, and the
// temporary folder goes away with the fixture.
class RecordingLengthsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    cardgen::CardOptions card;
    card.count = 3;
    card.eventEvery = 0;
    card.flat = true;
    card.recording.durationSec = 2;
    card.recording.audio = cardgen::AudioKind::kNone;
    QString error;
    paths_ = cardgen::WriteCard(dir_.path(), card, &error);
    // A fatal failure in SetUp keeps the test body from running, so the bodies may index paths_
    // from 0 to 2.
    ASSERT_EQ(paths_.size(), 3) << error.toStdString();
  }

  QTemporaryDir dir_;
  QStringList paths_;
};

TEST_F(RecordingLengthsTest, ReadsTheMovieHeaderOfEveryLayout) {
  for (bool indexFirst : {false, true}) {
    cardgen::RecordingOptions options;
    options.durationSec = 3;
    options.indexFirst = indexFirst;
    const QString path = dir_.filePath(QStringLiteral("layout.mp4"));
    ASSERT_TRUE(cardgen::WriteRecording(path, options));
    EXPECT_NEAR(ReadMp4DurationMs(path), 3000, 100) << indexFirst;
  }
  // Not a movie, cut before its index, missing, a folder.
  QFile junk(dir_.filePath(QStringLiteral("junk.mp4")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  QFile cut(dir_.filePath(QStringLiteral("cut.mp4")));
  // The cut is made on a copy, so paths_[0] stays whole.
  ASSERT_TRUE(QFile::copy(paths_[0], cut.fileName()));
  ASSERT_TRUE(cut.resize(cut.size() / 2));
  for (const QString& path :
       {junk.fileName(), cut.fileName(), dir_.filePath("none.mp4"), dir_.path()}) {
    EXPECT_EQ(ReadMp4DurationMs(path), -1) << path.toStdString();
  }
}

TEST_F(RecordingLengthsTest, MeasuresOnTheWorkerAndTheCardFormsOneDrive) {
  std::vector<QStringList> paths;
  for (const QString& path : paths_) paths.push_back({path});
  // The gone file goes in second place, so the card's recordings end up at 0, 2 and 3, and the two
  // chapter entries below land at 4 and 5.
  paths.insert(paths.begin() + 1, {dir_.filePath(QStringLiteral("gone.mp4"))});
  // A recording of two chapter files runs for both; one with a chapter gone is not known.
  paths.push_back({paths_[0], paths_[1]});
  paths.push_back({paths_[0], dir_.filePath(QStringLiteral("gone.mp4"))});
  RecordingLengths lengths;
  // -2 is neither a length nor the -1 of an unknown one, so an entry that no batch reported stands
  // out.
  std::vector<int64_t> measured(paths.size(), -2);
  QObject::connect(&lengths, &RecordingLengths::measured,
                   [&](int first, const std::vector<int64_t>& batch) {
                     // first is the place of the batch's first entry in the started list: with
                     // first 3, a batch of two fills 3 and 4.
                     for (size_t i = 0; i < batch.size(); ++i) measured[first + i] = batch[i];
                   });
  QSignalSpy finished(&lengths, &RecordingLengths::finished);
  lengths.Start(paths);
  ASSERT_TRUE(finished.wait(10000));
  EXPECT_FALSE(lengths.IsRunning());
  EXPECT_EQ(measured[1], -1);
  EXPECT_NEAR(measured[4], 4000, 200);
  EXPECT_EQ(measured[5], -1);
  std::vector<DriveMember> members;
  for (int i : {0, 2, 3}) {
    EXPECT_NEAR(measured[i], 2000, 100) << i;
    // The size is read before the push, so the starts are 14:25:30, :32 and :34, each about where
    // the recording before it ends.
    members.push_back({QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC)
                           .addSecs(2 * static_cast<int>(members.size())),
                       measured[i], false});
  }
  ASSERT_EQ(drives::GroupDrives(members).size(), 1u);
}

TEST_F(RecordingLengthsTest, StartingAgainDropsTheRunningMeasure) {
  RecordingLengths lengths;
  QSignalSpy measured(&lengths, &RecordingLengths::measured);
  QSignalSpy finished(&lengths, &RecordingLengths::finished);
  lengths.Start(std::vector<QStringList>(200, {paths_[0]}));
  lengths.Start({{paths_[1]}});
  ASSERT_TRUE(finished.wait(10000));
  // Delivers what the dropped run may still have queued, so that the counts below would show it.
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.count(), 1);
  ASSERT_EQ(measured.count(), 1);
  EXPECT_EQ(measured[0][1].value<std::vector<int64_t>>().size(), 1u);
}

}  // namespace

int main(int argc, char** argv) {
  // QSignalSpy::wait and queued signals need an application object, so it must exist before the
  // tests run.
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
