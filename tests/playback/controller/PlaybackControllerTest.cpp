// The playback controller over real recordings from the sample-card generator, with plain
// video surfaces and no display: open sequence, position tracking, seeks, commands by state.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <mutex>

#include "ControllerCard.h"
#include "SelectAndWait.h"
#include "cardgen/CardGen.h"
#include "library/InfoDatabase.h"
#include "library/RecordFolderScanner.h"
#include "library/RecordName.h"
#include "library/UserNotesStore.h"
#include "map/IMapFollower.h"
#include "playback/ApplicationVolume.h"
#include "playback/MediaTime.h"
#include "playback/PlaybackController.h"
#include "playback/VideoSurface.h"

using controller_card::kFps;
using controller_card::kSeconds;

namespace {
constexpr int kSettleMs = 5000;

struct RecordingFollower : IMapFollower {
  void MoveTo(double latitude, double longitude) override {
    moves.push_back({latitude, longitude});
  }
  std::vector<std::pair<double, double>> moves;
};

// Every picture a view is given, by the number burnt into it (a picture given again once).
class ShownPictures {
 public:
  explicit ShownPictures(std::shared_ptr<VideoSurface> surface) : surface_(std::move(surface)) {
    surface_->SetFrameCallback([this] {
      const int index = cardgen::ReadFrameIndex(surface_->Image());
      std::lock_guard lock(mutex_);
      if (numbers_.empty() || numbers_.back() != index) numbers_.push_back(index);
    });
  }
  ~ShownPictures() { surface_->SetFrameCallback(nullptr); }
  void Clear() {
    std::lock_guard lock(mutex_);
    numbers_.clear();
  }
  std::vector<int> Numbers() {
    std::lock_guard lock(mutex_);
    return numbers_;
  }

 private:
  std::shared_ptr<VideoSurface> surface_;
  std::mutex mutex_;
  std::vector<int> numbers_;
};

// Whether the picture shown after `last` is the one that follows it.
bool FollowedByNext(const std::vector<int>& shown, int last) {
  const auto at = std::find(shown.begin(), shown.end(), last);
  return at != shown.end() && at + 1 != shown.end() && *(at + 1) == last + 1;
}

// A controller with shown surfaces for the main window and hidden ones for full screen.
struct Rig {
  Rig() {
    for (const auto& surface : {front, rear}) {
      surface->SetTargetSize(QSize(160, 96));
      surface->SetVisible(true);
    }
    controller.AttachMainWindows(rear, front);
    controller.AttachFullScreenWindows(fullRear, fullFront);
    controller.SetMapFollower(&follower);
  }
  int FrontIndex() {
    const QImage image = controller.MainPlayer().Grab(Camera::kFront);
    return image.isNull() ? -1 : cardgen::ReadFrameIndex(image);
  }
  bool Select(int row) { return controller_card::SelectAndWait(controller, row, kSettleMs); }
  bool Settle() {
    const Player& player = controller.MainPlayer();
    return player.IsLoaded() &&
           QTest::qWaitFor([&player] { return player.IsPictureSettled(); }, kSettleMs);
  }
  std::shared_ptr<VideoSurface> front = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> rear = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> fullFront = std::make_shared<VideoSurface>();
  std::shared_ptr<VideoSurface> fullRear = std::make_shared<VideoSurface>();
  RecordingFollower follower;
  PlaybackController controller;
};

ControlState StateOf(const PlaybackController& c) { return c.State(); }
}  // namespace

class PlaybackControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void selectOpensBothPlayersReadsTelemetryAndPlays();
  void selectingThePlayingRowDoesNothing();
  void seekToSecondPausesOnTheExactFrameAndFollowsTheMap();
  void selectRecordingAtOpensAnotherRowPausedAtTheSecond();
  void frameStepsMoveOneFrameWhilePaused();
  void stepsStopAtTheEdges();
  void commandsByState_data();
  void commandsByState();
  void speedStepsSetLabelsRatesAndSound();
  void bookmarksAreStoredInTheInformationDatabase();
  void anotherCamerasBookmarksStayOffItsCard();
  void playsToTheEndOfTheListInOrder();
  void playsOnIntoTheNextRecordingOfADriveWithoutAGap();
  void driveTimeLineSeeksIntoTheRecordingThere();
  void driveGoesOnIntoAFileOfOtherCamerasAndSizes();
  void chaptersOfARecordingPlayOnItsTimeLineOneAfterTheOther();
  void eventKeysGoOnIntoTheDrivesOtherRecordings();
  void timeTextShowsTheSecondOfThePictureOnScreen();
  void movingOnByItselfSkipsAnUnplayableRecordingAndKeepsFullScreen();
  void keyCommandsRunTheirCommands();
  void eventKeysJumpToTheDrivingEventsWithTheThresholdsGiven();
  void failedOpenKeepsTheListAndMissingCardEmptiesIt();
  void newerSelectionsAndStopDropAPendingOpen();
  void destroyedWhileOpening();
  void interruptionResumesOnlyWhatWasPlaying();
  void busyRefusesUntilItsTimeIsUp();

 private:
  QString folder_;
  RecordingTable table_;
  QStringList paths_;
  QTemporaryDir dir_;
};

void PlaybackControllerTest::initTestCase() {
  QVERIFY(dir_.isValid());
  folder_ = dir_.path() + u'/';
  table_ = controller_card::WriteCard(folder_, 3, &paths_);
  QCOMPARE(table_.size(), size_t(3));
}

void PlaybackControllerTest::selectOpensBothPlayersReadsTelemetryAndPlays() {
  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy states(&c, &PlaybackController::controlStateChanged);
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  QSignalSpy trip(&c, &PlaybackController::tripSummaryChanged);
  QSignalSpy positions(&c, &PlaybackController::positionChanged);
  QSignalSpy rearDue(&c, &PlaybackController::rearWindowDue);
  c.SetRecordings(folder_, table_);
  QCOMPARE(StateOf(c), ControlState::Loading);

  c.SelectRecording(1);
  // The open runs on a worker: the call returns in the loading state with the row current.
  QCOMPARE(StateOf(c), ControlState::Loading);
  QCOMPARE(c.CurrentRow(), 1);
  QVERIFY(c.IsOpening());
  QVERIFY(loaded.wait(kSettleMs));
  QCOMPARE(loaded.size(), 1);
  QCOMPARE(loaded.at(0).at(0).toInt(), 1);
  QCOMPARE(loaded.at(0).at(1).toString(), FileNameLabel(table_[1]));
  QCOMPARE(StateOf(c), ControlState::Playing);
  QCOMPARE(states.last().at(0).value<ControlState>(), ControlState::Playing);
  QCOMPARE(c.Duration(), kSeconds);
  QCOMPARE(positions.last(), (QList<QVariant>{0, kSeconds}));
  QVERIFY(trip.size() >= 1);
  QCOMPARE(c.Telemetry().Timeline().Duration(), kSeconds);
  QVERIFY(c.Telemetry().Trip().validFixes > 0);
  QVERIFY(c.Telemetry().Trip().firstFix.latitude < 0);
  QCOMPARE(c.MainPlayer().CurrentState(), Player::State::kRunning);
  QCOMPARE(c.FullScreenPlayer().CurrentState(), Player::State::kRunning);
  QCOMPARE(c.FullScreenPlayer().Path(), paths_[1]);
  // The main player sounds; the full-screen one plays silently and, hidden, decodes nothing.
  QVERIFY(c.MainPlayer().WithSound());
  QVERIFY(!c.FullScreenPlayer().WithSound());
  QVERIFY(rearDue.wait(1000));
  QVERIFY(rig.Settle());
  QVERIFY(rig.FrontIndex() >= 0);
  QVERIFY(rig.fullFront->Image().isNull());

  // The poll reports the second once a second while playing.
  positions.clear();
  QVERIFY(positions.wait(1500));
  QCOMPARE(positions.last().at(1).toInt(), kSeconds);
}

void PlaybackControllerTest::selectingThePlayingRowDoesNothing() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(0));
  QSignalSpy states(&c, &PlaybackController::controlStateChanged);
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  c.SelectRecording(0);
  // An open would have begun before the call returned: none did, and the file plays on.
  QVERIFY(!c.IsOpening());
  QCOMPARE(states.size(), 0);
  QCOMPARE(loaded.size(), 0);
  QCOMPARE(c.MainPlayer().CurrentState(), Player::State::kRunning);
}

void PlaybackControllerTest::seekToSecondPausesOnTheExactFrameAndFollowsTheMap() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(0));
  QSignalSpy positions(&c, &PlaybackController::positionChanged);
  rig.follower.moves.clear();
  c.SeekToSecond(1);
  QCOMPARE(StateOf(c), ControlState::Paused);
  QCOMPARE(c.FullScreenPlayer().CurrentState(), Player::State::kPaused);
  QCOMPARE(positions.last(), (QList<QVariant>{1, kSeconds}));
  QVERIFY(rig.Settle());
  QCOMPARE(rig.FrontIndex(), kFps);
  // South and west of the equator and Greenwich: a valid fix moves the map all the same.
  QCOMPARE(rig.follower.moves.size(), size_t(1));
  QVERIFY(rig.follower.moves[0].first < 0 && rig.follower.moves[0].second < 0);
  const GpsFix& fix = c.Telemetry().Timeline().GpsFixes()[1];
  QCOMPARE(rig.follower.moves[0], std::make_pair(fix.latitude, fix.longitude));
}

// A click on the map's drive: another recording opens at a second, paused as before.
void PlaybackControllerTest::selectRecordingAtOpensAnotherRowPausedAtTheSecond() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder_, table_);
  c.SetRowOrder({2, 0});
  QVERIFY(rig.Select(1));  // record 0
  c.Pause();
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  c.SelectRecordingAt(0, 1);  // record 2
  QVERIFY(QTest::qWaitFor([&c] { return !c.IsOpening(); }, kSettleMs));
  QCOMPARE(loaded.size(), 1);
  QCOMPARE(c.RecordIndex(), 2);
  QCOMPARE(StateOf(c), ControlState::Paused);
  QCOMPARE(c.CurrentSecond(), 1);
  QVERIFY(rig.Settle());
  QCOMPARE(rig.FrontIndex(), kFps);
  // The open row: a seek, no open.
  c.SelectRecordingAt(0, 0);
  QVERIFY(!c.IsOpening());
  QCOMPARE(loaded.size(), 1);
  QCOMPARE(c.CurrentSecond(), 0);
}

void PlaybackControllerTest::frameStepsMoveOneFrameWhilePaused() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(0));
  c.StepFrame(+1);  // ignored while playing
  QCOMPARE(StateOf(c), ControlState::Playing);
  c.SeekToSecond(1);
  QVERIFY(rig.Settle());
  const struct {
    int direction, frame;
  } steps[] = {{+1, kFps + 1}, {+1, kFps + 2}, {-1, kFps + 1}, {-1, kFps}, {-1, kFps - 1}};
  for (const auto& step : steps) {
    c.StepFrame(step.direction);
    QVERIFY(rig.Settle());
    QCOMPARE(rig.FrontIndex(), step.frame);
  }
  QCOMPARE(StateOf(c), ControlState::Paused);
  QCOMPARE(c.CurrentSecond(), 0);
}

void PlaybackControllerTest::stepsStopAtTheEdges() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(0));
  c.Pause();
  c.StepBack();
  QCOMPARE(c.CurrentSecond(), 0);
  c.StepForward();
  QCOMPARE(c.CurrentSecond(), kSeconds);  // 0 + 5 lowered to the duration
  QCOMPARE(StateOf(c), ControlState::Paused);
  QVERIFY(rig.Settle());
  QCOMPARE(rig.FrontIndex(), kFps * kSeconds - 1);
  c.StepBack();
  QCOMPARE(c.CurrentSecond(), 0);
  QVERIFY(rig.Settle());
  QCOMPARE(rig.FrontIndex(), 0);
}

// Each command from each control state: the state it leaves and the row then current.
void PlaybackControllerTest::commandsByState_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("fullScreen");
  const int idle = 0, playing = 3, paused = 4, loading = 5;
  const struct {
    const char* command;
    int to[4];    // from idle, loading, playing, paused
    int rows[4];  // current row afterwards (playing and paused start on row 1)
    bool fullScreen[4];
  } table[] = {
      {"play", {idle, loading, playing, playing}, {-1, -1, 1, 1}, {}},
      {"pause", {idle, loading, paused, paused}, {-1, -1, 1, 1}, {}},
      {"space", {idle, loading, paused, playing}, {-1, -1, 1, 1}, {}},
      {"stop", {idle, loading, paused, paused}, {-1, -1, 1, 1}, {}},
      {"next", {idle, loading, playing, playing}, {-1, -1, 2, 2}, {}},
      {"previous", {idle, loading, playing, playing}, {-1, -1, 0, 0}, {}},
      {"stepForward", {idle, loading, playing, paused}, {-1, -1, 1, 1}, {}},
      {"seek", {idle, loading, paused, paused}, {-1, -1, 1, 1}, {}},
      {"fullScreen", {idle, loading, playing, playing}, {-1, -1, 1, 1}, {false, false, true, true}},
      {"leaveFullScreenPaused", {idle, loading, playing, playing}, {-1, -1, 1, 1}, {}},
  };
  const int froms[] = {idle, loading, playing, paused};
  for (const auto& row : table) {
    for (int i = 0; i < 4; ++i) {
      QTest::addRow("%s from %d", row.command, froms[i])
          << froms[i] << QString::fromLatin1(row.command) << row.to[i] << row.rows[i]
          << row.fullScreen[i];
    }
  }
}

void PlaybackControllerTest::commandsByState() {
  QFETCH(int, from);
  QFETCH(QString, command);
  QFETCH(int, to);
  QFETCH(int, row);
  QFETCH(bool, fullScreen);
  Rig rig;
  PlaybackController& c = rig.controller;
  if (from != 0) c.SetRecordings(folder_, table_);
  if (from == 3 || from == 4) QVERIFY(rig.Select(1));
  if (from == 4) c.Pause();
  QCOMPARE(int(c.State()), from);

  const std::map<QString, std::function<void()>> commands{
      {QStringLiteral("play"), [&] { c.Play(); }},
      {QStringLiteral("pause"), [&] { c.Pause(); }},
      {QStringLiteral("space"), [&] { c.TogglePlay(); }},
      {QStringLiteral("stop"), [&] { c.Stop(); }},
      {QStringLiteral("next"), [&] { c.NextFile(); }},
      {QStringLiteral("previous"), [&] { c.PreviousFile(); }},
      {QStringLiteral("stepForward"), [&] { c.StepForward(); }},
      {QStringLiteral("seek"), [&] { c.SeekToSecond(1); }},
      {QStringLiteral("fullScreen"), [&] { c.ToggleFullScreen(); }},
      {QStringLiteral("leaveFullScreenPaused"),
       [&] {
         c.ToggleFullScreen();
         c.Pause();
         c.ToggleFullScreen();
       }},
  };
  commands.at(command)();
  QVERIFY(QTest::qWaitFor([&c] { return !c.IsOpening(); }, kSettleMs));
  QCOMPARE(int(c.State()), to);
  QCOMPARE(c.CurrentRow(), row);
  QCOMPARE(c.IsFullScreen(), fullScreen);
  if (to == 3) QCOMPARE(c.MainPlayer().CurrentState(), Player::State::kRunning);
}

void PlaybackControllerTest::speedStepsSetLabelsRatesAndSound() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetVolume(80);
  const uint32_t loud = PlaybackRules::PackedVolume(80);
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(0));
  QCOMPARE(ApplicationVolume::Get(), loud);
  const struct {
    void (PlaybackController::*command)();
    const char* label;
    float graphRate;
    bool sound;
  } steps[] = {
      {&PlaybackController::Slower, "1/2x", 0.5f, false},
      {&PlaybackController::Slower, "1/4x", 0.5f, false},  // the graph plays 0.5 at least
      {&PlaybackController::Slower, "1/4x", 0.5f, false},  // no further than 1/4x
      {&PlaybackController::NormalSpeed, "1x", 1.0f, true},
      {&PlaybackController::Faster, "2x", 1.5f, false},
      {&PlaybackController::Faster, "4x", 2.0f, false},
      {&PlaybackController::Faster, "4x", 2.0f, false},
      {&PlaybackController::Slower, "2x", 1.5f, false},
      {&PlaybackController::Slower, "1x", 1.0f, true},
  };
  for (const auto& step : steps) {
    (c.*step.command)();
    QCOMPARE(PlaybackRules::RateLabel(c.RateIndex()), QString::fromLatin1(step.label));
    QCOMPARE(c.MainPlayer().Rate(), step.graphRate);
    QCOMPARE(c.FullScreenPlayer().Rate(), step.graphRate);
    QCOMPARE(ApplicationVolume::Get(), step.sound ? loud : 0u);
    QCOMPARE(c.MainPlayer().CurrentState(), Player::State::kRunning);
  }
  // Muted, a return to 1x stays silent; a volume change unmutes.
  c.Mute();
  c.Slower();
  c.Faster();
  QCOMPARE(ApplicationVolume::Get(), 0u);
  QVERIFY(!c.SoundOn());
  c.SetVolume(30);
  QVERIFY(c.SoundOn());
  QCOMPARE(ApplicationVolume::Get(), PlaybackRules::PackedVolume(30));
}

void PlaybackControllerTest::bookmarksAreStoredInTheInformationDatabase() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(2));
  QSignalSpy changed(&c, &PlaybackController::bookmarksChanged);
  QVERIFY(c.AddBookmark(1));
  QCOMPARE(changed.size(), 1);
  QCOMPARE(c.Telemetry().Timeline().BookmarkFlags()[1], uint8_t(1));

  InfoDatabase other;
  other.OpenInfoDatabase(InfoDatabasePath(folder_, table_[2]), table_[2].recId);
  QCOMPARE(other.ReadBookmarkTexts(table_[2].recId), QStringList{QStringLiteral("001")});

  // Reopening the recording reads the bookmark back into the flags.
  c.NextFile();  // past the end: nothing open
  QVERIFY(rig.Select(2));
  QCOMPARE(c.Telemetry().Timeline().BookmarkFlags()[1], uint8_t(1));
  QVERIFY(c.RemoveBookmark(1));
  QCOMPARE(c.Telemetry().Timeline().BookmarkFlags()[1], uint8_t(0));
  QCOMPARE(other.ReadBookmarkTexts(table_[2].recId), QStringList());
  QVERIFY(!c.AddBookmark(kSeconds));  // no such second: nothing is stored
  QCOMPARE(other.ReadBookmarkTexts(table_[2].recId), QStringList());
}

namespace {
// Every file under a folder with its bytes' hash, and every folder.
QStringList TreeOf(const QString& root) {
  QStringList tree;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    QByteArray hash = "dir";
    if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly))
      hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
    tree.append(path + u' ' + QString::fromLatin1(hash));
  }
  tree.sort();
  return tree;
}
}  // namespace

void PlaybackControllerTest::anotherCamerasBookmarksStayOffItsCard() {
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir card;
  cardgen::CardOptions options;
  options.count = 2;
  options.recording.durationSec = kSeconds;
  options.recording.video = {{64, 64, 10}, {64, 64, 10}};
  options.recording.audio = cardgen::AudioKind::kNone;
  QVERIFY(!cardgen::WriteLayoutCard(card.path(), cardgen::CardLayoutKind::kDatedRecord, options)
               .isEmpty());
  const QString folder = card.path() + u'/';
  const QStringList before = TreeOf(folder);
  RecordFolderScanner scanner;
  const RecordingTable table = scanner.ScanRecordFolder(folder);
  QCOMPARE(table.size(), size_t(2));
  {
    Rig rig;
    PlaybackController& c = rig.controller;
    c.SetRecordings(folder, table);
    QVERIFY(rig.Select(1));
    QVERIFY(c.AddBookmark(1));
    QVERIFY(c.Database().SaveMemo(NotesRowKey(table[1]), QStringLiteral("kept at home")));
    c.NextFile();
  }
  QCOMPARE(TreeOf(folder), before);
  InfoDatabase store;
  QCOMPARE(store.OpenInfoDatabase(UserNotesStorePath(), NotesRowKey(table[1])),
           QStringLiteral("kept at home"));
  QCOMPARE(store.ReadBookmarkTexts(NotesRowKey(table[1])), QStringList{QStringLiteral("001")});
  store.Close();
  QFile::remove(UserNotesStorePath());
  QStandardPaths::setTestModeEnabled(false);
}

void PlaybackControllerTest::playsToTheEndOfTheListInOrder() {
  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy rows(&c, &PlaybackController::currentRowChanged);
  QSignalSpy steps(&c, &PlaybackController::steppedToRow);
  c.SetRecordings(folder_, table_);
  c.SetRowOrder({2, 0, 1});  // the list sorted another way: its order is the playing order
  c.Faster();
  c.Faster();  // 2.0x
  c.SelectRecording(0);
  QVERIFY(QTest::qWaitFor(
      [&] { return c.State() == ControlState::Loading && c.CurrentRow() == -1; }, 15000));
  QList<int> seen;
  for (const QList<QVariant>& args : rows) seen.append(args.at(0).toInt());
  // Each row gets the loading reset and then its own selection.
  QCOMPARE(seen, (QList<int>{0, 1, 2, -1}));
  // The end of a recording is a step to the next row, as the next-file command is.
  QCOMPARE(steps.size(), 2);
  QCOMPARE(steps.at(1).at(0).toInt(), 2);
  QCOMPARE(c.CurrentRow(), -1);
  QVERIFY(!c.HasRecording());
  QCOMPARE(c.Recordings().size(), size_t(3));  // the list stays
}

void PlaybackControllerTest::playsOnIntoTheNextRecordingOfADriveWithoutAGap() {
  constexpr int kDriveFps = 10;
  constexpr int kFileSeconds = 2;
  constexpr int kFrames = kDriveFps * kFileSeconds;
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = controller_card::WriteDriveCard(folder, 3, kFileSeconds, kDriveFps);
  QCOMPARE(table.size(), size_t(3));
  Rig rig;
  PlaybackController& c = rig.controller;
  ShownPictures pictures(rig.front);
  QSignalSpy states(&c, &PlaybackController::controlStateChanged);
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  c.SetRecordings(folder, table);

  // Sorted newest first, the next row is an earlier recording: nothing is opened ahead.
  c.SetRowOrder({2, 1, 0});
  QVERIFY(rig.Select(0));
  QVERIFY(!c.AheadOpener().IsOpening());
  QCOMPARE(c.RecordOpenedAhead(), -1);

  c.SetRowOrder({0, 1, 2});
  QVERIFY(rig.Select(0));
  states.clear();
  loaded.clear();
  pictures.Clear();
  // While the first recording plays, the second is opened ahead.
  QVERIFY(QTest::qWaitFor([&] { return c.RecordOpenedAhead() == 1; }, kSettleMs));
  QVERIFY(QTest::qWaitFor([&] { return c.CurrentRow() == -1; }, 20000));
  QCOMPARE(loaded.size(), 2);
  // Into the next recording straight from playing: no loading in between, until the list ends.
  QVERIFY(!states.isEmpty());
  for (int i = 0; i + 1 < states.size(); ++i) {
    QCOMPARE(states.at(i).at(0).value<ControlState>(), ControlState::Playing);
  }
  QCOMPARE(states.last().at(0).value<ControlState>(), ControlState::Loading);
  // The numbers only grow (no picture of the previous recording after the next one's), and
  // at each seam the last picture of one recording is followed by the first of the next.
  const std::vector<int> shown = pictures.Numbers();
  QVERIFY(std::is_sorted(shown.begin(), shown.end()));
  QCOMPARE(shown.back(), 3 * kFrames - 1);
  for (int seam = 1; seam < 3; ++seam) {
    QVERIFY2(FollowedByNext(shown, seam * kFrames - 1),
             qPrintable(QStringLiteral("seam %1").arg(seam)));
  }

  // The next-file command takes the recording opened ahead: it plays at once.
  QVERIFY(rig.Select(0));
  QVERIFY(QTest::qWaitFor([&] { return c.RecordOpenedAhead() == 1; }, kSettleMs));
  c.NextFile();
  QCOMPARE(c.CurrentRow(), 1);
  QVERIFY(!c.IsOpening());
  QCOMPARE(c.State(), ControlState::Playing);
  QCOMPARE(QFileInfo(c.MainPlayer().Path()).completeBaseName(), table[1].stem);
  // The previous file too, once its length tells that this recording continues it: opened
  // at its start while this one plays, it plays at once.
  QCOMPARE(c.RecordOpenedBehind(), -1);
  c.SetRecordingLengths(0, {2000, 2000, 2000});
  QVERIFY(rig.Select(2));
  QVERIFY(rig.Select(1));
  QVERIFY(QTest::qWaitFor([&] { return c.RecordOpenedBehind() == 0; }, kSettleMs));
  c.PreviousFile();
  QCOMPARE(c.CurrentRow(), 0);
  QVERIFY(!c.IsOpening());
  QCOMPARE(c.State(), ControlState::Playing);
  QCOMPARE(QFileInfo(c.MainPlayer().Path()).completeBaseName(), table[0].stem);
  QVERIFY(rig.Settle());
  QVERIFY2(rig.FrontIndex() < kDriveFps, qPrintable(QString::number(rig.FrontIndex())));
}

void PlaybackControllerTest::driveTimeLineSeeksIntoTheRecordingThere() {
  constexpr int kDriveFps = 10;
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = controller_card::WriteDriveCard(folder, 3, 2, kDriveFps);
  QCOMPARE(table.size(), size_t(3));
  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy driveChanged(&c, &PlaybackController::driveChanged);
  c.SetRecordings(folder, table);
  c.SetRowOrder({0, 1, 2});
  QVERIFY(rig.Select(0));
  QVERIFY(!c.Drive().IsDrive());  // drive mode is off
  c.SetDriveTimeline(true);
  // The other recordings' lengths are not known yet: the open one is a drive of its own.
  QVERIFY(!c.Drive().IsDrive());
  c.SetRecordingLengths(0, {2000, 2000, 2000});
  QVERIFY(c.Drive().IsDrive());
  QCOMPARE(c.Drive().LengthMs(), int64_t{6000});
  QVERIFY(driveChanged.size() >= 2);
  c.Pause();

  // Into the third recording, one second in: it opens there at the exact picture.
  c.SeekDrive(5);
  QVERIFY(QTest::qWaitFor([&] { return c.CurrentRow() == 2 && !c.IsOpening(); }, kSettleMs));
  QVERIFY(rig.Settle());
  c.Pause();
  QVERIFY(rig.Settle());
  const int frame = rig.FrontIndex();
  QVERIFY2(frame >= 5 * kDriveFps && frame < 5 * kDriveFps + kDriveFps / 2,
           qPrintable(QString::number(frame)));
  QVERIFY(c.DriveSecond() >= 5);
  QCOMPARE(c.Drive().Parts().size(), size_t(3));

  // Back to the drive's start, and within the open recording a plain seek.
  c.SeekDrive(0);
  QVERIFY(QTest::qWaitFor([&] { return c.CurrentRow() == 0 && !c.IsOpening(); }, kSettleMs));
  c.Pause();
  QVERIFY(rig.Settle());
  QVERIFY2(rig.FrontIndex() < kDriveFps / 2, qPrintable(QString::number(rig.FrontIndex())));
  c.SeekDrive(1);
  QCOMPARE(c.CurrentRow(), 0);
  QVERIFY(rig.Settle());
  QCOMPARE(rig.FrontIndex(), kDriveFps);
  QCOMPARE(c.DriveSecond(), 1);

  c.SetDriveTimeline(false);
  QVERIFY(!c.Drive().IsDrive());
}

void PlaybackControllerTest::chaptersOfARecordingPlayOnItsTimeLineOneAfterTheOther() {
  // Two action-camera recordings of two 2 s chapter files each, the pictures numbered on
  // through the chapters.
  constexpr int kChapterFps = 10;
  constexpr int kChapterFrames = 2 * kChapterFps;
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  cardgen::CardOptions card;
  card.count = 2;
  card.eventEvery = 0;
  card.recording.durationSec = 2;
  card.recording.video = {{96, 64, kChapterFps}};
  card.recording.audio = cardgen::AudioKind::kNone;
  card.recording.driveFrameIndex = true;
  QVERIFY(!cardgen::WriteLayoutCard(folder, cardgen::CardLayoutKind::kActionCam, card).isEmpty());
  const RecordingTable table =
      RecordFolderScanner(RecordFolderScanner::Options{.maintain = false}).ScanRecordFolder(folder);
  QCOMPARE(table.size(), size_t(2));
  Rig rig;
  PlaybackController& c = rig.controller;
  ShownPictures pictures(rig.front);
  QSignalSpy states(&c, &PlaybackController::controlStateChanged);
  QSignalSpy rows(&c, &PlaybackController::currentRowChanged);
  c.SetRecordings(folder, table);
  c.SetRowOrder({0, 1});
  QVERIFY(rig.Select(0));
  // Out of drive mode too, the time line spans the recording's chapters.
  QVERIFY(c.Drive().IsDrive());
  QCOMPARE(c.Drive().Parts().size(), size_t(2));
  QCOMPARE(c.Drive().Parts()[1].chapter, 1);
  QCOMPARE(c.Drive().LengthMs(), int64_t{4000});
  pictures.Clear();
  states.clear();
  rows.clear();
  // The first chapter plays on into the second, opened ahead: the same row, no loading state,
  // and the next picture after the last of the first chapter.
  QVERIFY(QTest::qWaitFor([&] { return c.RecordOpenedAhead() == 0; }, kSettleMs));
  QVERIFY(QTest::qWaitFor([&] { return c.DriveSecond() >= 3; }, 10000));
  QCOMPARE(c.CurrentRow(), 0);
  QVERIFY(rows.isEmpty());
  for (const QList<QVariant>& state : states) {
    QCOMPARE(state.at(0).value<ControlState>(), ControlState::Playing);
  }
  QVERIFY(QFileInfo(c.MainPlayer().Path()).fileName().startsWith(u"GX02"));
  const std::vector<int> shown = pictures.Numbers();
  QVERIFY(std::is_sorted(shown.begin(), shown.end()));
  QVERIFY(FollowedByNext(shown, kChapterFrames - 1));

  // Seeks on the time line open the chapter there at the exact picture, paused stays paused.
  c.Pause();
  const struct { int second, chapter; } seeks[] = {{1, 0}, {3, 1}, {2, 1}, {0, 0}};
  for (const auto& seek : seeks) {
    c.SeekDrive(seek.second);
    QVERIFY(QTest::qWaitFor([&] { return !c.IsOpening(); }, kSettleMs));
    QVERIFY(rig.Settle());
    QCOMPARE(c.CurrentRow(), 0);
    QCOMPARE(c.State(), ControlState::Paused);
    QCOMPARE(c.DriveSecond(), seek.second);
    QCOMPARE(rig.FrontIndex(), seek.second * kChapterFps);
    QCOMPARE(QFileInfo(c.MainPlayer().Path()).fileName().mid(2, 2),
             QString::asprintf("%02d", seek.chapter + 1));
  }

  // A bookmark in the second chapter belongs to the recording's second 3, not the first's 1.
  c.SeekDrive(3);
  QVERIFY(QTest::qWaitFor([&] { return !c.IsOpening(); }, kSettleMs));
  QVERIFY(c.Telemetry().Timeline().HasBookmarkFlags());
  QVERIFY(c.AddBookmark(1));
  c.SeekDrive(1);
  QVERIFY(QTest::qWaitFor([&] { return !c.IsOpening(); }, kSettleMs));
  QCOMPARE(int(c.Telemetry().Timeline().BookmarkFlags()[1]), 0);
  c.SeekDrive(2);
  QVERIFY(QTest::qWaitFor([&] { return !c.IsOpening(); }, kSettleMs));
  QCOMPARE(int(c.Telemetry().Timeline().BookmarkFlags()[1]), 1);
  QVERIFY(c.RemoveBookmark(1));

  // In drive mode the open recording's chapters are parts of its drive (the next video starts
  // where this one ends); a seek there opens the other recording in the chapter of the time.
  c.SetDriveTimeline(true);
  c.SetRecordingLengths(0, {4000, 4000});
  QCOMPARE(c.Drive().Parts().size(), size_t(3));
  QCOMPARE(c.Drive().LengthMs(), int64_t{8000});
  QCOMPARE(c.DriveSecond(), 2);
  c.SeekDrive(7);
  QVERIFY(QTest::qWaitFor([&] { return c.CurrentRow() == 1 && !c.IsOpening(); }, kSettleMs));
  QVERIFY(rig.Settle());
  QCOMPARE(c.Drive().Parts().size(), size_t(3));
  QCOMPARE(c.DriveSecond(), 7);
  QCOMPARE(rig.FrontIndex(), 7 * kChapterFps);
}

void PlaybackControllerTest::driveGoesOnIntoAFileOfOtherCamerasAndSizes() {
  // The camera's settings changed between two files of a drive: the first has a front and a
  // rear stream, the second only a larger front one.
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const QDateTime start(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  cardgen::RecordingOptions first;
  first.durationSec = 2;
  first.video = {{160, 96, kFps}, {128, 64, kFps}};
  first.audio = cardgen::AudioKind::kNone;
  first.start = start;
  cardgen::RecordingOptions second = first;
  second.video = {{320, 192, kFps}};
  second.start = start.addSecs(2);
  second.driveOffsetSec = 2;
  for (const cardgen::RecordingOptions* o : {&first, &second}) {
    const QString name =
        cardgen::RecordingFileName(o->start, false, static_cast<int>(o->video.size()));
    QVERIFY(cardgen::WriteRecording(folder + name, *o));
  }
  RecordFolderScanner scanner(RecordFolderScanner::Options{.maintain = false});
  const RecordingTable table = scanner.ScanRecordFolder(folder);
  QCOMPARE(table.size(), size_t(2));
  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy states(&c, &PlaybackController::controlStateChanged);
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  c.SetRecordings(folder, table);
  QVERIFY(rig.Select(0));
  QCOMPARE(c.VideoStreamCount(), 2);
  QVERIFY(QTest::qWaitFor([&] { return c.RecordOpenedAhead() == 1; }, kSettleMs));
  states.clear();
  QVERIFY(QTest::qWaitFor([&] { return loaded.size() == 2; }, kSettleMs));
  // Straight on into it, with one camera now: nothing drawn on the rear view any more.
  QCOMPARE(c.CurrentRow(), 1);
  QCOMPARE(c.VideoStreamCount(), 1);
  QVERIFY(!c.MainPlayer().DrawsRearCamera());
  QVERIFY(states.isEmpty() || states.first().at(0).value<ControlState>() == ControlState::Playing);
  QVERIFY(rig.Settle());
  QCOMPARE(c.MainPlayer().Grab(Camera::kFront).size(), QSize(320, 192));
}

void PlaybackControllerTest::eventKeysGoOnIntoTheDrivesOtherRecordings() {
  constexpr int kDriveFps = 10;
  constexpr int kFileSeconds = 4;
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = controller_card::WriteDriveCard(folder, 3, kFileSeconds, kDriveFps);
  QCOMPARE(table.size(), size_t(3));
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetEventThresholds({10.0, 10.0, 10.0, 3000});  // the recordings find none of their own
  c.SetRecordings(folder, table);
  c.SetRowOrder({0, 1, 2});
  QVERIFY(rig.Select(0));
  QVERIFY(c.Telemetry().Timeline().Events().empty());
  c.Pause();
  DrivingEvent braking;
  braking.kind = DrivingEventKind::kHardBraking;
  braking.timeMs = braking.startMs = braking.endMs = 3000;
  // The drive as read so far: an event in its third recording only.
  c.SetDriveEvents({0, 1, 2}, {{2, braking}});
  const auto frameAt = [&](int row) {
    return QTest::qWaitFor([&] { return c.CurrentRow() == row && !c.IsOpening(); }, kSettleMs) &&
                   rig.Settle()
               ? rig.FrontIndex()
               : -1;
  };
  // ']' passes over the second recording and opens the third 2 s before the peak, paused.
  c.RunKeyCommand(KeyCommand::kNextEvent);
  QCOMPARE(frameAt(2), 2 * kFileSeconds * kDriveFps + kDriveFps);
  QCOMPARE(c.State(), ControlState::Paused);
  // Nothing further on; '[' goes back to the first recording's event once it is known.
  c.RunKeyCommand(KeyCommand::kNextEvent);
  QCOMPARE(c.CurrentRow(), 2);
  QVERIFY(!c.IsOpening());
  c.SetDriveEvents({0, 1, 2}, {{0, braking}, {2, braking}});
  c.RunKeyCommand(KeyCommand::kPreviousEvent);
  QCOMPARE(frameAt(0), kDriveFps);
  // A recording the list does not show is passed over.
  c.SetRowOrder({0, 1});
  c.RunKeyCommand(KeyCommand::kNextEvent);
  QCOMPARE(c.CurrentRow(), 0);
  QVERIFY(!c.IsOpening());
}

void PlaybackControllerTest::timeTextShowsTheSecondOfThePictureOnScreen() {
  // 30 pictures a second, so the picture's second is known to a thirtieth.
  constexpr int kFastFps = 30;
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  const RecordingTable table = controller_card::WriteCard(folder, 1, 3, 1, kFastFps);
  QCOMPARE(table.size(), size_t(1));
  Rig rig;
  PlaybackController& c = rig.controller;
  int shownSecond = -1;
  connect(&c, &PlaybackController::positionChanged, &c,
          [&shownSecond](int second, int duration) { shownSecond = duration < 0 ? -1 : second; });
  c.SetRecordings(folder, table);
  QVERIFY(rig.Select(0));
  // A pause and a resume in the middle of a second, as a user makes them.
  QTest::qWait(450);
  c.TogglePlay();
  c.TogglePlay();
  // Sample the text's second and the picture's frame number while it plays: they agree,
  // except just after the picture crossed into the next second (a quarter of a second).
  constexpr int kMaxLagFrames = kFastFps / 4;
  int samples = 0;
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 2500 && c.State() == ControlState::Playing) {
    QTest::qWait(20);
    const int frame = rig.FrontIndex();
    if (frame < 0 || shownSecond < 0) continue;
    ++samples;
    const int pictureSecond = frame / kFastFps;
    if (pictureSecond == shownSecond) continue;
    QVERIFY2(pictureSecond == shownSecond + 1 && frame % kFastFps <= kMaxLagFrames,
             qPrintable(QStringLiteral("frame %1 shown as second %2").arg(frame).arg(shownSecond)));
  }
  QVERIFY(samples > 20);
}

void PlaybackControllerTest::movingOnByItselfSkipsAnUnplayableRecordingAndKeepsFullScreen() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QStringList paths;
  const RecordingTable table = controller_card::WriteCard(folder, 3, &paths);
  QCOMPARE(table.size(), size_t(3));
  QFile junk(paths[1]);
  QVERIFY(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
  junk.write(QByteArray(64 * 1024, '\x5a'));
  junk.close();

  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy failed(&c, &PlaybackController::loadFailed);
  QSignalSpy skipped(&c, &PlaybackController::recordingSkipped);
  QSignalSpy full(&c, &PlaybackController::fullScreenChanged);
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  c.SetRecordings(folder, table);
  QVERIFY(rig.Select(0));
  c.ToggleFullScreen();
  QVERIFY(c.IsFullScreen());
  QVERIFY(QTest::qWaitFor([&] { return loaded.size() == 2; }, 10000));
  QCOMPARE(loaded.at(1).at(0).toInt(), 2);
  QCOMPARE(skipped.size(), 1);
  QCOMPARE(skipped.at(0).at(0).toString(), FileNameLabel(table[1]));
  QCOMPARE(failed.size(), 0);
  QCOMPARE(full.size(), 1);  // entered once, never left on the way
  QVERIFY(c.IsFullScreen());
  QCOMPARE(c.FullScreenPlayer().Path(), paths[2]);
  QCOMPARE(StateOf(c), ControlState::Playing);

  // Past the end of the list full screen ends with the playback.
  QVERIFY(QTest::qWaitFor([&] { return c.CurrentRow() == -1; }, 10000));
  QVERIFY(!c.IsFullScreen());
  QCOMPARE(full.last().at(0).toBool(), false);

  // The user's own choice of the broken recording is still told in a box.
  QVERIFY(rig.Select(0));
  c.ToggleFullScreen();
  c.SelectRecording(1);
  QVERIFY(failed.wait(kSettleMs));
  QCOMPARE(skipped.size(), 1);
  QVERIFY(!c.IsFullScreen());
}

void PlaybackControllerTest::keyCommandsRunTheirCommands() {
  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy switches(&c, &PlaybackController::fullScreenCameraSwitchRequested);
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(0));
  c.RunKeyCommand(KeyCommand::kPlayPause);
  QCOMPARE(StateOf(c), ControlState::Paused);
  QVERIFY(rig.Settle());
  const int frame = rig.FrontIndex();
  c.RunKeyCommand(KeyCommand::kFrameForward);
  QVERIFY(rig.Settle());
  QCOMPARE(rig.FrontIndex(), frame + 1);
  c.RunKeyCommand(KeyCommand::kFrameBack);
  QVERIFY(rig.Settle());
  QCOMPARE(rig.FrontIndex(), frame);
  c.RunKeyCommand(KeyCommand::kMirrorFront);
  c.RunKeyCommand(KeyCommand::kMirrorRear);
  QVERIFY(c.Mirror(Camera::kFront) && c.Mirror(Camera::kRear));
  c.RunKeyCommand(KeyCommand::kPlayPause);
  QCOMPARE(StateOf(c), ControlState::Playing);
  // Enter goes full screen, then asks for the other camera; Esc leaves.
  c.RunKeyCommand(KeyCommand::kFullScreen);
  QVERIFY(c.IsFullScreen());
  QCOMPARE(switches.size(), 0);
  c.RunKeyCommand(KeyCommand::kFullScreen);
  QCOMPARE(switches.size(), 1);
  c.RunKeyCommand(KeyCommand::kMirrorFront);  // no mirroring while full screen shows
  QVERIFY(c.Mirror(Camera::kFront));
  c.RunKeyCommand(KeyCommand::kLeaveFullScreen);
  QVERIFY(!c.IsFullScreen());
  c.RunKeyCommand(KeyCommand::kLeaveFullScreen);
  QVERIFY(!c.IsFullScreen());
}

void PlaybackControllerTest::eventKeysJumpToTheDrivingEventsWithTheThresholdsGiven() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  cardgen::RecordingOptions options;
  options.durationSec = 12;
  options.video = {{64, 48, 5}};
  options.audio = cardgen::AudioKind::kNone;
  options.bumps = {{4000, 300, 25, 5, 5}, {9000, 300, 25, 5, 5}};  // two collisions
  QVERIFY(cardgen::WriteRecording(folder + QStringLiteral("240315_142530_I1.mp4"), options));
  QVERIFY(cardgen::WriteRecording(folder + QStringLiteral("240315_143000_I1.mp4"), options));
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder, RecordFolderScanner(RecordFolderScanner::Options{.maintain = false})
                              .ScanRecordFolder(folder));
  QVERIFY(rig.Select(0));
  QCOMPARE(c.Telemetry().Timeline().Events().size(), size_t{2});
  c.Pause();
  // Each jump lands 2 s before the event's peak; past the last and before the first, nothing.
  const struct {
    KeyCommand key;
    int second;
  } steps[] = {{KeyCommand::kNextEvent, 2},
               {KeyCommand::kNextEvent, 7},
               {KeyCommand::kNextEvent, 7},
               {KeyCommand::kPreviousEvent, 2},
               {KeyCommand::kPreviousEvent, 2}};
  for (const auto& step : steps) {
    c.RunKeyCommand(step.key);
    QCOMPARE(c.PositionSecond(), step.second);
  }
  // Thresholds no jolt reaches: the next recording opened (the same jolts) has no events.
  EventThresholds high;
  high.impactG = 9;
  high.speedChangeG = 9;
  high.turnG = 9;
  c.SetEventThresholds(high);
  QVERIFY(rig.Select(1));
  QVERIFY(c.Telemetry().Timeline().Events().empty());
}

void PlaybackControllerTest::failedOpenKeepsTheListAndMissingCardEmptiesIt() {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  QStringList paths;
  const RecordingTable table = controller_card::WriteCard(folder, 3, &paths);
  QCOMPARE(table.size(), size_t(3));
  QVERIFY(QFile::remove(paths[0]));
  QFile junk(paths[2]);  // named like a recording, but not media
  QVERIFY(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
  junk.write(QByteArray(4096, 'x'));
  junk.close();

  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy failed(&c, &PlaybackController::loadFailed);
  QSignalSpy lost(&c, &PlaybackController::recordingsLost);
  c.SetRecordings(folder, table);
  for (const int row : {0, 2}) {  // missing, then junk
    QVERIFY(rig.Select(1));
    QCOMPARE(StateOf(c), ControlState::Playing);
    failed.clear();
    c.SelectRecording(row);
    QVERIFY(failed.wait(kSettleMs));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).value<PlaybackController::LoadFailure>(),
             PlaybackController::LoadFailure::kLoadingError);
    QCOMPARE(StateOf(c), ControlState::Loading);
    QCOMPARE(c.CurrentRow(), -1);
    QVERIFY(!c.HasRecording());
    QCOMPARE(c.Recordings().size(), size_t(3));
    QCOMPARE(c.Duration(), -1);
  }

  QVERIFY(QDir(folder).removeRecursively());  // the card pulled out
  failed.clear();
  c.SelectRecording(1);
  QVERIFY(failed.wait(kSettleMs));
  QCOMPARE(failed.at(0).at(0).value<PlaybackController::LoadFailure>(),
           PlaybackController::LoadFailure::kInvalidDrive);
  QCOMPARE(lost.size(), 1);
  QVERIFY(c.Recordings().empty());
  QCOMPARE(StateOf(c), ControlState::Loading);
}

// Quick selections: only the last one plays; what an earlier one opened is released unused
// (the sanitizer run catches a leak or a late write). Commands that need an open recording
// do nothing meanwhile.
void PlaybackControllerTest::newerSelectionsAndStopDropAPendingOpen() {
  Rig rig;
  PlaybackController& c = rig.controller;
  QSignalSpy loaded(&c, &PlaybackController::recordingLoaded);
  QSignalSpy failed(&c, &PlaybackController::loadFailed);
  QSignalSpy opening(&c, &PlaybackController::openingChanged);
  const auto openingSteps = [&opening] {
    QList<bool> steps;
    for (const QList<QVariant>& signal : opening) steps << signal.at(0).toBool();
    opening.clear();
    return steps;
  };
  c.SetRecordings(folder_, table_);
  c.SelectRecording(0);
  c.SelectRecording(2);
  c.SelectRecording(2);  // the row on its way: nothing new
  c.Play();
  c.TogglePlay();
  c.StepForward();
  c.SeekToSecond(1);
  c.ToggleFullScreen();
  QCOMPARE(StateOf(c), ControlState::Loading);
  QVERIFY(!c.IsFullScreen());
  QVERIFY(loaded.wait(kSettleMs));
  // Every open begun has come back (the dropped one's result released unused): no late
  // result can load anything any more.
  QVERIFY(QTest::qWaitFor([&c] { return c.Opener().ResultsOnTheWay() == 0; }, kSettleMs));
  QCOMPARE(loaded.size(), 1);
  QCOMPARE(loaded.at(0).at(0).toInt(), 2);
  QCOMPARE(openingSteps(), QList<bool>({true, false}));  // one open, however often superseded
  QCOMPARE(c.CurrentRow(), 2);
  QCOMPARE(c.MainPlayer().Path(), paths_[2]);
  QCOMPARE(c.FullScreenPlayer().Path(), paths_[2]);
  QCOMPARE(StateOf(c), ControlState::Playing);
  QVERIFY(rig.Settle());
  QVERIFY(rig.FrontIndex() >= 0);

  // The next file while the one after it opens: the step counts from the row on its way.
  c.NextFile();  // row 2 is the last: past the end
  QCOMPARE(c.CurrentRow(), -1);
  c.SelectRecording(0);
  c.NextFile();
  QCOMPARE(c.CurrentRow(), 1);
  QVERIFY(QTest::qWaitFor([&c] { return !c.IsOpening(); }, kSettleMs));
  QCOMPARE(c.MainPlayer().Path(), paths_[1]);

  // Stop and unload while opening: nothing plays, and the row can be chosen again.
  loaded.clear();
  opening.clear();
  for (const auto& cancel : std::vector<std::function<void()>>{[&c] { c.Stop(); },
                                                               [&] {
                                                                 c.Unload();
                                                                 c.SetRecordings(folder_, table_);
                                                               }}) {
    c.SelectRecording(0);
    cancel();
    QVERIFY(!c.IsOpening());
    QCOMPARE(c.CurrentRow(), -1);
    QCOMPARE(openingSteps(), QList<bool>({true, false}));
    QVERIFY(QTest::qWaitFor([&c] { return c.Opener().ResultsOnTheWay() == 0; }, kSettleMs));
    QCOMPARE(loaded.size(), 0);
    QCOMPARE(StateOf(c), ControlState::Loading);
    QVERIFY(!c.HasRecording());
  }
  QVERIFY(rig.Select(0));
  QCOMPARE(failed.size(), 0);
}

// The window closes while an open is on its way: the controller goes without waiting for a
// result that no one takes, and nothing it opened outlives it.
void PlaybackControllerTest::destroyedWhileOpening() {
  for (int delayMs : {0, 5, 20}) {
    Rig rig;
    rig.controller.SetRecordings(folder_, table_);
    rig.controller.SelectRecording(1);
    QTest::qWait(delayMs);
  }
}

void PlaybackControllerTest::interruptionResumesOnlyWhatWasPlaying() {
  Rig rig;
  PlaybackController& c = rig.controller;
  c.SetRecordings(folder_, table_);
  QVERIFY(rig.Select(0));
  c.BeginInterruption();
  QCOMPARE(StateOf(c), ControlState::Paused);
  c.EndInterruption();
  QCOMPARE(StateOf(c), ControlState::Playing);
  c.Pause();
  c.BeginInterruption();
  c.EndInterruption();
  QCOMPARE(StateOf(c), ControlState::Paused);
}

void PlaybackControllerTest::busyRefusesUntilItsTimeIsUp() {
  PlaybackController c;
  QSignalSpy busy(&c, &PlaybackController::busyChanged);
  QVERIFY(c.StartBusy(50));
  QVERIFY(!c.StartBusy(50));
  QVERIFY(c.IsBusy());
  QVERIFY(busy.wait(1000));
  QVERIFY(!c.IsBusy());
  QCOMPARE(busy.size(), 2);
  QVERIFY(c.StartBusy(50));
}

QTEST_MAIN(PlaybackControllerTest)
#include "PlaybackControllerTest.moc"
