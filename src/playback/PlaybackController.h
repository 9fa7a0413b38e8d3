#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "library/RecEntry.h"
#include "playback/Camera.h"
#include "playback/ControlState.h"
#include "playback/DriveTimeline.h"
#include "playback/KeyBindings.h"
#include "playback/LoadedRecording.h"
#include "playback/PlaybackTransport.h"
#include "playback/Player.h"
#include "playback/RateAndSound.h"
#include "playback/RearCameraSwitch.h"
#include "playback/RecordingAhead.h"
#include "playback/RecordingListCursor.h"
#include "playback/RecordingOpener.h"
#include "telemetry/DrivingEvents.h"

class VideoSurface;
class IMapFollower;

// What the main window runs for playback, without a widget. It composes the list cursor
// (which row is current), the recording opener (opens on a worker), the transport of the
// main and full-screen players, the rate and sound rules, and the loaded recording's
// database and telemetry; it holds the position and map timers, the control state, full
// screen and the busy flag of capture and print, and tells the windows by its signals.
// Windows call its commands and connect themselves to its signals; it never touches a
// widget. User-interface thread only.
class PlaybackController : public QObject {
  Q_OBJECT

 public:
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
  void SetMapFollower(IMapFollower* follower) { follower_ = follower; }  // null: nothing follows

  // The recordings of the loaded folder (folder ends with "/") and the record index of each
  // listed row in list order. An empty table leaves the controller idle, else loading.
  void SetRecordings(const QString& folder, RecordingTable table);
  // A new list order (filter, sort): the open recording keeps playing; its row is found again.
  void SetRowOrder(std::vector<int> recordIndexes);
  // The folder command's start: stop, close everything, forget the folder; idle.
  void Unload();
  // The main player's position in whole seconds (0 without a file).
  int PositionSecond() const { return transport_.CurrentSecond(); }

  // Open sequence and position tracking. SelectRecording enters the loading state and
  // returns at once; the files are opened on a worker, and recordingLoaded or loadFailed
  // follows. A newer selection (or Stop, Unload, a file step) drops an open still pending.
  void SelectRecording(int row);
  // Sets up the sound devices ahead of the first open (which otherwise does it, on this
  // thread, before it hands the rest to the worker).
  void PrepareAudioDevices() { opener_.PrepareAudioDevices(); }
  // Whether an open is on its way.
  bool IsOpening() const { return opener_.IsOpening(); }
  const RecordingOpener& Opener() const { return opener_; }
  // The record of the next row, opened ahead while the current one plays because it
  // continues the same drive; -1 while none is (or its open is still on its way).
  int RecordOpenedAhead() const { return ahead_.HasResult() ? ahead_.Record() : -1; }
  // The same for the previous row, whose recording the current one continues: opened at its
  // start, for the previous-file command.
  int RecordOpenedBehind() const { return behind_.HasResult() ? behind_.Record() : -1; }
  const RecordingOpener& AheadOpener() const { return ahead_.Opener(); }
  // Opens a row and shows it from a second (the start when that is past its end), paused
  // there when paused before; a second of the open row seeks there.
  void SelectRecordingAt(int row, int second);

  // Drive mode (drives shown in the list): the time line spans the drive of the open
  // recording. Off, or with a recording that continues no other, there is no drive.
  void SetDriveTimeline(bool on);
  // The recordings' lengths as they are measured: record indexes [first, first + size); -1
  // for unknown. A new folder forgets them.
  void SetRecordingLengths(int first, const std::vector<int64_t>& lengthsMs);
  const DriveTimeline& Drive() const { return drive_; }
  // The position on the drive's time line in whole seconds (the recording's second without
  // a drive).
  int DriveSecond() const;
  // Seeks to a second of the drive: in the open recording as the slider does, or by opening
  // the recording there at that second.
  void SeekDrive(int driveSecond);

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
  void PreviousFile() { StepFile(-1); }
  void NextFile() { StepFile(+1); }
  void StepBack();
  void StepForward();
  // One frame back (-1) or forward (+1) while paused; nothing while playing.
  void StepFrame(int direction);
  void PreviousBookmark();
  void NextBookmark();
  // Seeks to the driving event before or after the position (direction -1 or 1), a little
  // before its peak; past the open recording's first or last event, the event of the drive's
  // recording that way (SetDriveEvents) opens there; nothing when there is none.
  void JumpToEvent(int direction);
  // Whether JumpToEvent(direction) would go anywhere from the position.
  bool HasEventToward(int direction) const { return EventToward(direction).row >= 0; }
  // The open recording, or its drive as far as it has been read, has driving events.
  bool HasEvents() const;
  // A driving event of the open recording's drive and the record it is in.
  struct DriveEventAt {
    int record = -1;
    DrivingEvent event;
  };
  // The drive of the open recording as far as it has been read: its records in drive order
  // and their events (each recording's in time order). Empty: the open recording alone.
  void SetDriveEvents(std::vector<int> records, std::vector<DriveEventAt> events);
  // The thresholds recordings opened from now on find their driving events with.
  void SetEventThresholds(const EventThresholds& thresholds) { eventThresholds_ = thresholds; }
  void Slower();
  void Faster();
  void NormalSpeed();
  void Mute();
  void Unmute();
  // Volume setting 0..100; switches the sound on with it.
  void SetVolume(int volume);
  // Brightness setting 0..100, applied to every picture of both players.
  void SetBrightness(int brightness);
  // Nothing while full screen is shown; the rear camera of a one-stream recording is not
  // flipped.
  void ToggleMirror(Camera camera);
  void SetMirror(Camera camera, bool on);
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
  // The main player's state.
  Player::State MainState() const { return transport_.Main().CurrentState(); }
  bool IsOpen() const { return transport_.IsOpen(); }
  // A file is loaded in the main player (open, whatever its state).
  bool HasRecording() const { return transport_.HasRecording(); }
  int CurrentRow() const { return cursor_.CurrentRow(); }
  int RecordIndex() const { return cursor_.RecordIndex(); }
  int Duration() const { return duration_; }
  int CurrentSecond() const { return currentSecond_; }
  // A recording of chapter files plays a chapter at a time, and the seconds above are the
  // chapter's: where the open chapter begins in the recording, and the whole recording's
  // length (Duration() for a recording of one file).
  int ChapterStartSecond() const { return static_cast<int>(ChapterStartMs() / 1000); }
  int RecordingDuration() const;
  int RateIndex() const { return rateAndSound_.RateIndex(); }
  bool SoundOn() const { return rateAndSound_.SoundOn(); }
  int Volume() const { return rateAndSound_.Volume(); }
  int Brightness() const { return transport_.Brightness(); }
  bool Mirror(Camera camera) const { return transport_.Mirror(camera); }
  int VideoStreamCount() const { return transport_.VideoStreamCount(); }
  // The camera the next camera switch (kNextCamera) puts on the rear view, by its name
  // ("left_repeater", ...); empty when the recording has no other camera to switch to.
  QString NextCameraName() const;
  // A camera switch is on its way (its files are being opened again on a worker).
  bool IsSwitchingCamera() const { return cameraSwitch_.IsSwitching(); }
  QString Memo() const { return recording_.Memo(); }
  bool MemoRead() const { return recording_.MemoRead(); }
  QString Folder() const { return cursor_.Folder(); }
  const RecordingTable& Recordings() const { return cursor_.Recordings(); }
  // Whether a recording has a memo or bookmarks, as the list marks it.
  void SetRecordingNoted(int recordIndex, bool noted) {
    cursor_.SetRecordingNoted(recordIndex, noted);
  }
  const std::vector<int>& RowOrder() const { return cursor_.RowOrder(); }
  const RecordingTelemetry& Telemetry() const { return recording_.Telemetry(); }
  Player& MainPlayer() { return transport_.Main(); }
  Player& FullScreenPlayer() { return transport_.FullScreen(); }
  InfoDatabase& Database() { return recording_.Database(); }

 signals:
  void controlStateChanged(ControlState state);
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
  void mirrorChanged(Camera camera, bool on);
  void busyChanged(bool busy);
  void fullScreenChanged(bool shown);
  // Enter in full screen with a two-camera recording: show the other camera.
  void fullScreenCameraSwitchRequested();
  // 200 ms after a two-stream recording opened: time to show the rear window.
  void rearWindowDue();
  // The telemetry is read and the trip shown: the graph and the maps may show.
  void telemetryShown(bool hasGraphData);
  // A camera switch began, landed or was dropped: NextCameraName may have changed.
  void rearCameraChanged();
  // The drive of the open recording changed (another recording, lengths, order, the mode).
  void driveChanged();
  // The drive's driving events were read further (SetDriveEvents).
  void driveEventsChanged();

 private:
  // The previous (-1) or next (+1) row of the list, or the loading state past its ends.
  // automatic: playback moves on by itself (end of a recording, an unplayable one skipped).
  void StepFile(int direction, bool automatic = false);
  // Opens a row of the list: SelectRecording, or playback moving on by itself (automatic),
  // which keeps full screen on and skips a recording that cannot be opened.
  void OpenRow(int row, bool automatic, int startSecond = 0);
  // The same, for the row open already too (another chapter of its recording); chapter -1:
  // the one holding the second.
  void OpenRowAt(int row, bool automatic, int64_t startMs, int chapter = -1);
  // What the worker needs to open a record of the table.
  RecordingOpenJob MakeOpenJob(const RecEntry& entry) const;
  // Where the open chapter begins in its recording (0 for a recording of one file), and the
  // open recording's length (its chapters' together).
  int64_t ChapterStartMs() const;
  int64_t RecordingLengthMs() const;
  // SelectRecordingAt at a time into the row's recording: within the chapter shown a seek,
  // else an open there (of the chapter holding it).
  void ShowRecordingAt(int row, int64_t atMs);
  bool HasNextChapter() const { return chapter_ + 1 < static_cast<int>(chapterLengthsMs_.size()); }
  // Starts the open of the current record on the worker.
  void BeginOpen(bool automatic);
  // Back on this thread: adopts what was opened, or reports the failure.
  void FinishOpen(std::unique_ptr<OpenedRecording> opened, bool automatic);
  // Starts a recording opened on the worker in both players and shows what it holds.
  void StartOpened(std::unique_ptr<OpenedRecording> opened);
  // The main player's recording came to its end while playing (or the poll found it there).
  void OnMainEnded();
  // At the end of the recording shown: its next chapter, else the next row.
  void GoOnAtEnd();
  bool MainAtEnd() const;
  // Opens the next row ahead when its recording continues the drive of the one playing, so
  // that playback goes on into it without a gap. ContinueIntoAhead switches to it (at the end
  // of the current one, or the next-file command): false when nothing playable is ready for
  // the row that follows.
  void OpenAhead();
  void ReopenAhead();
  void UpdateDrive();
  // Where the event before or after the position lies: its row (-1: none), the second to show
  // and whether it is in the open recording.
  struct EventTarget {
    int row = -1;
    int second = 0;
    bool open = false;
  };
  EventTarget EventToward(int direction) const;
  // The row showing a record, -1 when the list does not show it.
  int RowOfRecord(int record) const;
  bool ContinueIntoAhead() { return StepInto(ahead_, cursor_.StepTarget(+1)); }
  // Opens the previous row at its start, the same way, when this recording continues it.
  void OpenBehind();
  void Preroll(RecordingAhead& ahead, RecordingOpenJob job, int record, int chapter = 0);
  // Plays a row opened ahead or behind; false when nothing playable is ready for it.
  bool StepInto(RecordingAhead& opened, int row);
  // At the end of a chapter: the next one of the recording, opened ahead when it could be.
  void ContinueIntoNextChapter();
  void ReportOpenFailure();
  // Drops the open on its way, if any; true when there was one.
  bool CancelOpen() { return opener_.Cancel(); }
  // Tells the windows when opening began or ended, once per change, after a command has
  // run (a selection that drops a pending open for a new one is no change).
  void TellOpening();
  void SetControlState(ControlState state);
  // keepFullScreen: an automatic step to the next recording, which full screen stays on for.
  void CloseBothPlayers(bool keepFullScreen = false);
  // Seeks both players to a second and reports it as the current one.
  void SeekAndReport(int second);
  void TellRate() { emit rateChanged(rateAndSound_.RateIndex()); }
  // The rate of the current step to both players, and to the listeners.
  void ApplyRate() {
    transport_.SetRate(rateAndSound_.Rate());
    TellRate();
  }
  void TellSound() { emit soundChanged(rateAndSound_.SoundOn(), rateAndSound_.Volume()); }
  void SetCurrentRow(int row);
  bool SetBookmark(int second, bool on);
  void LeaveFullScreen();
  void ChangePosition(int second);
  bool CardPresent() const;

  RecordingListCursor cursor_;
  PlaybackTransport transport_;
  RateAndSound rateAndSound_;
  LoadedRecording recording_;
  IMapFollower* follower_ = nullptr;

  QTimer positionTimer_;
  QTimer mapTimer_;
  QTimer rearTimer_;
  QTimer busyTimer_;

  ControlState state_ = ControlState::Idle;
  int duration_ = -1;
  int currentSecond_ = 0;
  bool busy_ = false;
  bool runningBeforeInterruption_ = false;
  bool fullScreen_ = false;
  int pollsSinceReport_ = 0;
  bool openingTold_ = false;
  EventThresholds eventThresholds_;
  int64_t startMs_ = 0;       // the time into the recording being opened it is shown from
  bool startPaused_ = false;  // and whether it then rests paused there
  int startChapter_ = -1;     // the chapter it opens; -1: the one holding startMs_
  // The open recording's chapter (an action camera's recording of chapter files, played
  // one after the other) and every chapter's length; empty for a recording of one.
  int chapter_ = 0;
  std::vector<int64_t> chapterLengthsMs_;
  int chapterRecord_ = -1;  // the record those lengths are of
  bool driveMode_ = false;
  std::vector<int64_t> lengthsMs_;  // by record index; -1: not known
  DriveTimeline drive_;
  std::vector<int> driveRecords_;          // the open drive's records, in drive order
  std::vector<DriveEventAt> driveEvents_;  // and their events
  // Before the openers: a switch on its way is dropped before the players close. The next
  // file of the drive, opened ahead, is opened again with the camera a switch put in place.
  RearCameraSwitch cameraSwitch_{transport_, [this](bool landed) {
                                   if (landed) ReopenAhead();
                                   emit rearCameraChanged();
                                 }};
  // Last, so that they go first: an open on its way is dropped before the rest.
  RecordingAhead ahead_;
  RecordingAhead behind_{"rl-open-behind"};
  RecordingOpener opener_;
};
