#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

#include "library/InfoDatabase.h"
#include "library/RecEntry.h"
#include "playback/CDShowPlayer.h"
#include "playback/KeyBindings.h"
#include "playback/PlaybackRules.h"
#include "playback/RecordingOpenJob.h"
#include "playback/RecordingOpenThread.h"
#include "telemetry/RecordingTelemetry.h"

class VideoSurface;
class IMapFollower;

// What the main window runs for playback, without a widget: the main and the full-screen
// players (the windows only hand over their video surfaces), the open recording's
// information database and telemetry, the position and map timers, the control state, the
// rate, the sound, the brightness and mirroring, and the busy flag of capture and print.
// Windows call its commands and connect themselves to its signals; it never touches a
// widget. User-interface thread only: the slow part of opening a recording runs on a worker
// of its own, and the result comes back to this thread by a queued call.
class PlaybackController : public QObject {
  Q_OBJECT

 public:
  using ControlState = PlaybackRules::ControlState;

  // Why an open failed: the file could not be played, or the card's folder has gone.
  enum class LoadFailure { kLoadingError, kInvalidDrive };
  Q_ENUM(LoadFailure)

  // The position poll: the time text follows the picture within this much. Read
  // once a second, the text trailed the picture by up to a second and more.
  static constexpr int kPositionPollMs = 100;
  // The poll reports the position at least this often, changed or not.
  static constexpr int kPollsPerReport = 10;
  static constexpr int kMapFollowMs = 1000;       // how often the map follows the position
  static constexpr int kRearWindowDelayMs = 200;  // the rear window shows this long after opening
  static constexpr int kCaptureBusyMs = 3000;     // busy after a capture
  static constexpr int kPrintBusyMs = 6000;       // busy after a print

  explicit PlaybackController(QObject* parent = nullptr);
  ~PlaybackController() override;

  // Video surfaces: the main window's front view and the rear window's view; the
  // full-screen window's two views. Before the first recording is opened.
  void AttachMainWindows(std::shared_ptr<VideoSurface> rear, std::shared_ptr<VideoSurface> front);
  void AttachFullScreenWindows(std::shared_ptr<VideoSurface> rear,
                               std::shared_ptr<VideoSurface> front);
  void SetMapFollower(IMapFollower* follower);  // null: nothing follows

  // The recordings of the loaded folder (folder ends with "/") and the record index of each
  // listed row in list order. An empty table leaves the controller idle, else loading.
  void SetRecordings(const QString& folder, RecordingTable table);
  // A new list order (filter, sort): the open recording keeps playing; its row is found again.
  void SetRowOrder(std::vector<int> recordIndexes);
  // The folder command's start: stop, close everything, forget the folder; idle.
  void Unload();
  // The main graph's position in whole seconds (0 without a graph).
  int PositionSecond() const { return ReadCurrentSecond(); }

  // Open sequence and position tracking. SelectRecording enters the loading state and
  // returns at once; the files are opened on a worker, and recordingLoaded or loadFailed
  // follows. A newer selection (or Stop, Unload, a file step) drops an open still pending.
  void SelectRecording(int row);
  // Starts opening the current record: 1 begun, 0 no record to open.
  int LoadRecording();
  // Sets up the sound devices ahead of the first open (which otherwise does it, on this
  // thread, before it hands the rest to the worker).
  void PrepareAudioDevices();
  // Whether an open is on its way.
  bool IsOpening() const { return opening_ != nullptr; }
  // The end of the recording moves on to the next row; otherwise the second of the picture
  // on screen is reported when it changed (and once a second).
  void PollPosition();
  void ShowTripSummary();
  void SeekToSecond(int second);
  void FollowMap(int second);

  // Commands.
  void Play();
  void Pause();
  void TogglePlay();  // Space: pause while playing, else play
  void Stop();
  void PreviousFile();
  void NextFile();
  void StepBack();
  void StepForward();
  // One frame back (-1) or forward (+1) while paused; nothing while playing.
  void StepFrame(int direction);
  void PreviousBookmark();
  void NextBookmark();
  void Slower();
  void Faster();
  void NormalSpeed();
  void Mute();
  void Unmute();
  // Volume setting 0..100; switches the sound on with it.
  void SetVolume(int volume);
  // Brightness setting 0..100, applied to every picture of both players.
  void SetBrightness(int brightness);
  // Camera 1 front, 2 rear. Nothing while full screen is shown; camera 2 of a one-stream
  // recording is not flipped.
  void ToggleMirror(int camera);
  void SetMirror(int camera, bool on);
  // Seeks both players to a second (the time slider's release): no pause, no state change.
  void SeekSlider(int second);

  // A key's command, from whichever window has the keyboard focus. Full screen's Enter asks
  // the full-screen window for the other camera (fullScreenCameraSwitchRequested).
  void RunKeyCommand(KeyCommand command);

  // Full screen (the full-screen window shows and hides itself on fullScreenChanged); either
  // way, playback runs after the switch. Full screen stays on when playback moves on to the
  // next recording by itself, and ends with a recording the user leaves or past the list.
  void ToggleFullScreen();
  bool IsFullScreen() const { return fullScreen_; }

  // Bookmarks of the open recording: the database row and the flag. False when nothing
  // changed (no recording, database error).
  bool AddBookmark(int second);
  bool RemoveBookmark(int second);

  // Modal interruption: pause when playing, remember it; resume afterwards.
  void BeginInterruption();
  void EndInterruption();
  // Capture and print: false while busy; otherwise busy for ms.
  bool StartBusy(int ms);
  bool IsBusy() const { return busy_; }

  // State.
  ControlState State() const { return state_; }
  // Main graph state: 0 running, 1 paused, 2 stopped, 3 built, -1 no graph.
  int GraphState() const;
  bool IsOpen() const;
  // A file is loaded in the main player (open, whatever its graph state).
  bool HasRecording() const;
  int CurrentRow() const { return currentRow_; }
  int RecordIndex() const { return recordIndex_; }
  int Duration() const { return duration_; }
  int CurrentSecond() const { return currentSecond_; }
  int RateIndex() const { return rateIndex_; }
  bool SoundOn() const { return soundOn_; }
  int Volume() const { return volume_; }
  int Brightness() const { return brightness_; }
  bool Mirror(int camera) const { return camera == 2 ? mirrorRear_ : mirrorFront_; }
  int VideoStreamCount() const;
  QString Memo() const { return memo_; }
  bool MemoRead() const { return memoRead_; }
  QString Folder() const { return folder_; }
  const RecordingTable& Recordings() const { return table_; }
  // Whether a recording has a memo or bookmarks, as the list marks it.
  void SetRecordingNoted(int recordIndex, bool noted);
  const std::vector<int>& RowOrder() const { return rowOrder_; }
  const RecordingTelemetry& Telemetry() const { return telemetry_; }
  CDShowPlayer& MainPlayer() { return main_; }
  CDShowPlayer& FullScreenPlayer() { return full_; }
  InfoDatabase& Database() { return *database_; }

 signals:
  void controlStateChanged(int state);
  // A recording opened in both players and started; its row and "%s.mp4" name.
  void recordingLoaded(int row, const QString& fileName);
  void loadFailed(PlaybackController::LoadFailure failure);
  // Playback moving on by itself came to a recording that cannot be played (its "%s.mp4"
  // name) and goes on with the next one.
  void recordingSkipped(const QString& fileName);
  // An open began on the worker (true), or it ended: loaded, failed or dropped (false).
  void openingChanged(bool opening);
  // Previous or next file (the command, or the end of a recording) goes on to a row.
  void steppedToRow(int row);
  // The open recording's row (for the list's highlight); -1 for none.
  void currentRowChanged(int row);
  // The card went away: the recordings are forgotten and the list must be emptied.
  void recordingsLost();
  // The current second moved (poll, seek, step); duration -1 while nothing is open.
  void positionChanged(int second, int duration);
  void tripSummaryChanged();
  void bookmarksChanged();
  void memoChanged(const QString& memo);
  void rateChanged(int rateIndex);
  void soundChanged(bool on, int volume);
  void brightnessChanged(int brightness);
  void mirrorChanged(int camera, bool on);
  void busyChanged(bool busy);
  void fullScreenChanged(bool shown);
  // Enter in full screen with a two-camera recording: show the other camera.
  void fullScreenCameraSwitchRequested();
  // 200 ms after a two-stream recording opened: time to show the rear window.
  void rearWindowDue();
  // The telemetry is read and the trip shown: the graph and the maps may show.
  void telemetryShown(bool hasGraphData);

 private:
  // An open on its way: its number and the flag that makes its reading give up.
  struct PendingOpen {
    int generation = 0;
    std::shared_ptr<std::atomic<bool>> cancel;
    bool automatic = false;  // playback moving on by itself, not the user's choice
  };

  // The previous (-1) or next (+1) row of the list, or the loading state past its ends.
  // automatic: playback moves on by itself (end of a recording, an unplayable one skipped).
  void StepFile(int direction, bool automatic = false);
  // Opens a row of the list: SelectRecording, or playback moving on by itself (automatic),
  // which keeps full screen on and skips a recording that cannot be opened.
  void OpenRow(int row, bool automatic);
  RecordingOpenJob MakeOpenJob() const;
  // Starts the open of the current record on the worker.
  void BeginOpen();
  // Back on this thread: adopts what was opened, or reports the failure.
  void FinishOpen(int generation, std::unique_ptr<OpenedRecording> opened);
  void ReportOpenFailure();
  // Drops the open on its way, if any; true when there was one.
  bool CancelOpen();
  // Tells the windows when opening began or ended, once per change, after a command has
  // run (a selection that drops a pending open for a new one is no change).
  void TellOpening();
  void SetControlState(ControlState state);
  // keepFullScreen: an automatic step to the next recording, which full screen stays on for.
  void CloseBothPlayers(bool keepFullScreen = false);
  void SeekBoth(int64_t ticks);
  void ApplyRate();
  void ApplyVolume();
  void ApplyPicture(CDShowPlayer& player);
  int ReadCurrentSecond() const;
  // The second of the picture on screen (the clock's when no picture is drawn); -1 while a
  // seek's picture is still coming.
  int ReadShownSecond() const;
  void LeaveFullScreen();
  void ChangePosition(int second);
  bool CardPresent() const;

  CDShowPlayer main_;
  CDShowPlayer full_;
  bool fullAttached_ = false;
  std::unique_ptr<InfoDatabase> database_ = std::make_unique<InfoDatabase>();
  RecordingTelemetry telemetry_;
  IMapFollower* follower_ = nullptr;

  QTimer positionTimer_;
  QTimer mapTimer_;
  QTimer rearTimer_;
  QTimer busyTimer_;

  QString folder_;
  RecordingTable table_;
  std::vector<int> rowOrder_;

  ControlState state_ = ControlState::kIdle;
  int currentRow_ = -1;
  int recordIndex_ = -1;
  int duration_ = -1;
  int currentSecond_ = 0;
  int rateIndex_ = PlaybackRules::kNormalRateIndex;
  bool soundOn_ = true;
  int volume_ = 50;
  int brightness_ = 50;
  bool mirrorFront_ = false;
  bool mirrorRear_ = false;
  bool busy_ = false;
  int lastPlayState_ = -1;
  int64_t lastSeekTicks_ = 0;
  bool fullScreen_ = false;
  int pollsSinceReport_ = 0;
  QString memo_;
  bool memoRead_ = false;

  bool audioDevicesReady_ = false;
  int openGeneration_ = 0;
  std::unique_ptr<PendingOpen> opening_;
  bool openingTold_ = false;
  // Opens run one after another, so a dropped open is done with before the next.
  std::unique_ptr<RecordingOpenThread> opener_ = std::make_unique<RecordingOpenThread>(
      [this](int generation, std::unique_ptr<OpenedRecording> opened) {
        FinishOpen(generation, std::move(opened));
      });
};
