// The G-sensor graph window offscreen over a generated recording: its bookmark buttons,
// the click that seeks, asks and stores the answer, the resume rule, its painting.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ControllerCard.h"
#include "SelectAndWait.h"
#include "library/Drives.h"
#include "library/InfoDatabase.h"
#include "library/RecordName.h"
#include "library/RecordingFiles.h"
#include "playback/OpenDrive.h"
#include "playback/PlaybackController.h"
#include "playback/VideoSurface.h"
#include "telemetry/GraphPlot.h"
#include "telemetry/window/GraphPanel.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinButton.h"

namespace {
constexpr int kSeconds = 17;  // buttons at 5, 10 and 15

struct Rig {
  Rig() {
    controller.AttachMainWindows(rear, front);
    graph.SetAsker([this](const QString& text, const QPoint&) {
      questions << text;
      return answer;
    });
  }
  std::shared_ptr<VideoSurface> front = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> rear = std::make_shared<VideoSurface>();
  PlaybackController controller;
  GraphPanel graph{&controller, 1};
  QStringList questions;
  bool answer = true;
};
}  // namespace

class GraphWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void buttonsFollowTheBookmarkFlags();
  void clickSeeksAsksStoresAndResumes();
  void paintsSpeedAndGFromTheTables();
  void pressOnAnEventMarkGoesToTheEvent();
  void spansTheDriveAndOpensAnotherRecordingsEvent();

 private:
  QStringList Stored() {
    InfoDatabase db;
    db.OpenInfoDatabase(InfoDatabasePath(folder_, table_[0]), table_[0].recId);
    return db.ReadBookmarkTexts(table_[0].recId).value_or(QStringList{QStringLiteral("error")});
  }

  QTemporaryDir dir_;
  QString folder_;
  RecordingTable table_;
};

void GraphWindowTest::initTestCase() {
  folder_ = dir_.path() + u'/';
  table_ = controller_card::WriteCard(folder_, 1, kSeconds, 1, 2);
  QCOMPARE(table_.size(), size_t(1));
}

void GraphWindowTest::buttonsFollowTheBookmarkFlags() {
  Rig rig;
  QVERIFY(rig.graph.isHidden());
  rig.controller.SetRecordings(folder_, table_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  QVERIFY(!rig.graph.isHidden());
  const std::vector<int>& x = rig.controller.Telemetry().Timeline().TimelineX();
  for (int second : {5, 10, 15}) {
    SkinButton* unset = rig.graph.BookmarkButton(second, false);
    QVERIFY(unset);
    QVERIFY(!unset->isHidden());
    QVERIFY(rig.graph.BookmarkButton(second, true)->isHidden());
    QCOMPARE(unset->geometry(), QRect(x[size_t(second)] - 6, 0, 13, 44));
    QCOMPARE(unset->ControlId(), 25000 + second / 5);
  }
  QVERIFY(!rig.graph.BookmarkButton(20, false));

  // A bookmark set elsewhere (the database through the controller) shows at once.
  QVERIFY(rig.controller.AddBookmark(15));
  QVERIFY(!rig.graph.BookmarkButton(15, true)->isHidden());
  QVERIFY(rig.controller.RemoveBookmark(15));

  // Hovering a button shows its time.
  emit rig.graph.BookmarkButton(10, false)->hoverEntered(25002);
  QCOMPARE(rig.graph.ToolTip()->Text(), QStringLiteral("00:10"));

  rig.controller.NextFile();  // past the end of the list
  QVERIFY(rig.graph.isHidden());
}

void GraphWindowTest::clickSeeksAsksStoresAndResumes() {
  Rig rig;
  rig.controller.SetRecordings(folder_, table_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  QCOMPARE(rig.controller.State(), ControlState::Playing);

  // Playing: yes adds the bookmark and playback resumes from the button's second.
  QTest::mouseClick(rig.graph.BookmarkButton(10, false), Qt::LeftButton, {}, QPoint(6, 20));
  QCOMPARE(rig.questions, QStringList{QStringLiteral("[ 00:10 ] Add Bookmark ?")});
  QCOMPARE(Stored(), QStringList{QStringLiteral("010")});
  QVERIFY(!rig.graph.BookmarkButton(10, true)->isHidden());
  QVERIFY(rig.graph.BookmarkButton(10, false)->isHidden());
  QCOMPARE(rig.controller.State(), ControlState::Playing);
  QCOMPARE(rig.controller.CurrentSecond(), 10);

  // Paused: no leaves everything, but the pictures have moved and stay paused.
  rig.controller.Pause();
  rig.answer = false;
  QTest::mouseClick(rig.graph.BookmarkButton(5, false), Qt::LeftButton, {}, QPoint(6, 20));
  QCOMPARE(rig.questions.last(), QStringLiteral("[ 00:05 ] Add Bookmark ?"));
  QCOMPARE(Stored(), QStringList{QStringLiteral("010")});
  QVERIFY(rig.graph.BookmarkButton(5, true)->isHidden());
  QCOMPARE(rig.controller.CurrentSecond(), 5);
  QCOMPARE(rig.controller.State(), ControlState::Paused);

  rig.answer = true;
  QTest::mouseClick(rig.graph.BookmarkButton(10, true), Qt::LeftButton, {}, QPoint(6, 20));
  QCOMPARE(rig.questions.last(), QStringLiteral("[ 00:10 ] Delete Bookmark ?"));
  QCOMPARE(Stored(), QStringList());
  QVERIFY(!rig.graph.BookmarkButton(10, false)->isHidden());
  QCOMPARE(rig.controller.State(), ControlState::Paused);
}

void GraphWindowTest::paintsSpeedAndGFromTheTables() {
  Rig rig;
  rig.controller.SetRecordings(folder_, table_);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.controller.Pause();
  const MetadataTimeline& t = rig.controller.Telemetry().Timeline();
  const QImage image = rig.graph.grab().toImage();
  QCOMPARE(image.size(), QSize(720, 44));
  QCOMPARE(QColor(image.pixel(1, 43)), QColor(41, 41, 41));
  int speedPoints = 0, gPoints = 0;
  for (int s = 0; s < kSeconds; ++s) {  // the last vertex lies on the right edge, outside
    const int px = t.TimelineX()[size_t(s)];
    if (s % 5 == 0 && s > 0) continue;  // under a bookmark button
    const int x = px;
    const QColor speed(
        image.pixel(x, GraphPlot::ValueY(GraphPlot::SpeedValue(t.Speeds()[size_t(s)]))));
    const QColor g(image.pixel(x, GraphPlot::ValueY(t.GValues()[size_t(s)])));
    speedPoints += speed == QColor(60, 120, 40) || speed == QColor(140, 40, 10);
    gPoints += g == QColor(140, 40, 10);
  }
  // Every vertex not under a button lies on its line (the G line is drawn last, on top).
  QCOMPARE(gPoints, kSeconds - 3);
  QCOMPARE(speedPoints, kSeconds - 3);

  const QString out = qEnvironmentVariable("ROADLOG_SCREENSHOT_DIR");
  if (!out.isEmpty()) {
    rig.controller.AddBookmark(10);
    rig.graph.grab().save(out + QStringLiteral("/graph.png"));
  }
}

void GraphWindowTest::pressOnAnEventMarkGoesToTheEvent() {
  // The simulated traffic brakes hard 17 s into the second 20 s recording of a drive.
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = controller_card::WriteCard(folder, 2, 20, 1, 10);
  QCOMPARE(table.size(), size_t(2));
  Rig rig;
  rig.controller.SetRecordings(folder, table);
  QVERIFY(controller_card::SelectAndWait(rig.controller, 1));
  rig.controller.Pause();
  const MetadataTimeline& timeline = rig.controller.Telemetry().Timeline();
  QCOMPARE(timeline.Events().size(), size_t(1));
  const DrivingEvent& braking = timeline.Events().front();
  const int x = GraphPlot::EventMarkX(braking.timeMs, timeline.PixelsPerSecond());
  rig.controller.SeekToSecond(2);
  // The event buttons show for a recording with events; only the way to an event is enabled.
  SkinButton* previous = rig.graph.EventButton(-1);
  SkinButton* next = rig.graph.EventButton(+1);
  QVERIFY(!previous->isHidden() && !next->isHidden());
  QVERIFY(!previous->isEnabled());
  QVERIFY(next->isEnabled());
  QCOMPARE(next->geometry(), QRect(711, 24, 9, 20));
  // Beside the mark, a press is the background's (it moves the window): nothing changes.
  QTest::mousePress(&rig.graph, Qt::LeftButton, {}, QPoint(x, GraphPlot::kHeight - 4));
  QCOMPARE(rig.controller.CurrentSecond(), 2);
  QTest::mouseClick(&rig.graph, Qt::LeftButton, {}, QPoint(x + 2, 2));
  QCOMPARE(rig.controller.CurrentSecond(), EventJumpSecond(braking));
  QCOMPARE(rig.controller.State(), ControlState::Paused);
  QVERIFY(!next->isEnabled());
  // The previous event button goes back to it from later on, as '[' does.
  rig.controller.SeekToSecond(19);
  QVERIFY(previous->isEnabled());
  QTest::mouseClick(previous, Qt::LeftButton);
  QCOMPARE(rig.controller.CurrentSecond(), EventJumpSecond(braking));
}

void GraphWindowTest::spansTheDriveAndOpensAnotherRecordingsEvent() {
  // A drive of three 20 s recordings (60 s: 12 pixels a second, seams at 240 and 480); the
  // simulated traffic brakes hard 17 s into the second.
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = controller_card::WriteCard(folder, 3, 20, 1, 10);
  QCOMPARE(table.size(), size_t(3));
  Rig rig;
  OpenDrive drive;
  rig.graph.SetDriveParts([&drive](int record) { return drive.PartOf(record); });
  connect(&drive, &OpenDrive::changed, &rig.graph, &GraphPanel::DrivePartsChanged);
  rig.controller.SetRecordings(folder, table);
  rig.controller.SetDriveTimeline(true);
  rig.controller.SetRecordingLengths(0, {20000, 20000, 20000});
  QVERIFY(controller_card::SelectAndWait(rig.controller, 0));
  rig.controller.Pause();
  QCOMPARE(rig.controller.Drive().Parts().size(), size_t(3));

  // The open recording lies on the first third: its seconds and its bookmark buttons there.
  QCOMPARE(rig.graph.SecondX(10), 120);
  QCOMPARE(rig.graph.BookmarkButton(5, false)->geometry(), QRect(60 - 6, 0, 13, 44));
  QVERIFY(rig.graph.BookmarkButton(15, false));
  QVERIFY(rig.graph.EventMarksX().empty());  // the others are not read yet

  // The others are read in the background: the second one's braking is marked on its stretch.
  std::vector<DriveStop> stops;
  std::vector<QString> paths;
  for (size_t i = 0; i < table.size(); ++i) {
    stops.push_back({int(i), drives::StartOfRecId(table[i].recId), 20000, false});
    paths.push_back(FilesOf(folder, table[i]).MainPath());
  }
  drive.Show(stops, paths, EventThresholds{});
  QTRY_VERIFY(drive.Telemetry().Complete());
  const DriveRecordingTelemetry* second = drive.PartOf(1);
  QVERIFY(second && !second->events.empty());
  const DrivingEvent braking = second->events.front();
  const int x = GraphPlot::DriveX(20000 + braking.timeMs, 60000);
  QVERIFY(rig.graph.EventMarksX() == std::vector<int>{x});

  // What a person sees: the open stretch lighter than the rest, the seams, the second
  // recording's lines drawn.
  const QImage image = rig.graph.grab().toImage();
  QCOMPARE(QColor(image.pixel(100, 3)), QColor(54, 54, 56));
  QCOMPARE(QColor(image.pixel(300, 3)), QColor(41, 41, 41));
  QCOMPARE(QColor(image.pixel(240, 3)), QColor(96, 96, 100));
  QCOMPARE(QColor(image.pixel(480, 3)), QColor(96, 96, 100));
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    drawn += QColor(image.pixel(300, y)) == QColor(60, 120, 40) ||
             QColor(image.pixel(300, y)) == QColor(140, 40, 10);
  QVERIFY(drawn > 0);

  // A press on that mark opens the second recording a little before the braking, paused.
  QSignalSpy loaded(&rig.controller, &PlaybackController::recordingLoaded);
  QTest::mouseClick(&rig.graph, Qt::LeftButton, {}, QPoint(x + 1, 2));
  QVERIFY(loaded.wait(5000));
  QCOMPARE(rig.controller.RecordIndex(), 1);
  QTRY_COMPARE(rig.controller.CurrentSecond(), EventJumpSecond(braking));
  QCOMPARE(rig.controller.State(), ControlState::Paused);
  // Now the middle third is the open one, with its buttons.
  QCOMPARE(rig.graph.SecondX(0), 240);
  QCOMPARE(rig.graph.BookmarkButton(5, false)->geometry().x(), 240 + 60 - 6);
}

QTEST_MAIN(GraphWindowTest)
#include "GraphWindowTest.moc"
