#pragma once

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <future>
#include <memory>
#include <optional>
#include <span>

#include "app/DriveSettings.h"
#include "app/Language.h"
#include "app/ViewerSettings.h"
#include "library/RecEntry.h"
#include "library/RecordFolderLoad.h"
#include "library/RecordList.h"
#include "library/RecordingLengths.h"
#include "playback/OpenDrive.h"
#include "ui/main/ControlState.h"
#include "ui/main/MainWindowControls.h"
#include "ui/main/MainWindowHooks.h"
#include "ui/main/MainWindowLayout.h"
#include "ui/main/RecordListPresenter.h"
#include "ui/skin/MessageBoxes.h"

class CardNoticeBar;
class SkinSlider;
class VideoView;
class PlaybackSliders;
class PlaybackController;
class RecordListPanel;
class SkinEdit;
class SkinLabel;
class SkinButton;
class StatusPanel;
class WorkFolder;

// The main window: a frameless 1024 × 600 skinned window that the user drags by its
// background. It composes its parts: the controls built from the layout table, the record
// list presenter, the status panel of playback figures and the sliders; it runs the window
// commands from a table of control ids, routes keys and the mouse wheel and keeps its
// companions glued to itself. The rules it applies live in window-free code (control states,
// record list, settings); playback is the controller's: the window calls its commands and
// shows what it emits. Maps, video windows, capture, print and dialogs are hooks.
class MainWindow : public QWidget, public IMessageBoxOwner {
  Q_OBJECT

 public:
  struct Options {
    int languageIndex = kBuildLanguageIndex;
    QString settingsPath;              // empty: settings are neither read nor written
    WorkFolder* workFolder = nullptr;  // the per-process folder of map and report files
    MainWindowHooks hooks;
    // Runs playback (required); outlives the window.
    PlaybackController* controller = nullptr;
    // The home page the about window links to; empty: no link.
    QString homePage;
  };

  explicit MainWindow(Options options);
  ~MainWindow() override;

  // The folder command after the chooser: stores the folder as the last one ("DIR") and
  // loads it. True when recordings were found (the list shows them).
  bool OpenFolder(const QString& folder);
  // A folder as OpenFolder does; a recording file: its folder, then that recording plays.
  bool OpenPath(const QString& path);
  // Offers a card inserted while the viewer runs in a notice bar; nothing is opened until
  // the user clicks its Open button.
  void OfferCard(const QString& folder, const QString& volumeName);
  CardNoticeBar* CardNotice() const { return cardNotice_; }
  // Loads a folder: the loading dialog scans it; the list shows what it found.
  bool LoadFolder(const QString& folder);
  // Runs the command of a control id (as a click on it would).
  void RunCommand(int controlId);
  // Opens and plays the recording of a list row (the controller reports when it is open); a
  // drive's row unfolds or folds instead.
  void SelectRecording(int row);
  // Drive rows in the record list (MainWindowDrives.cpp): on or off (kept in the settings);
  // the recordings' lengths are measured on a worker and the drives form as they arrive.
  void SetDriveRows(bool on);
  bool DriveRows() const { return list_->DriveRows(); }
  bool MeasuringLengths() const { return lengths_.IsRunning(); }
  const DriveSettings& Drives() const { return driveSettings_; }
  // The drive of the open recording, its telemetry read in the background (the maps show
  // its route; its distance goes on its drive row).
  OpenDrive& OpenRecordingDrive() { return openDrive_; }
  void SetSpeedUnit(SpeedUnit unit);

  // State, for the companions and the tests.
  ControlState State() const;
  bool Busy() const;
  int LanguageIndex() const { return language_; }
  const ViewerSettings& Settings() const { return settings_; }
  const RecordingTable& Table() const;
  const RecordListView& ListView() const { return list_->View(); }
  QString RecordingFolder() const;
  int CurrentRow() const;
  int RecordIndex() const;
  int RateIndex() const;
  bool ShutDownDone() const { return shutDown_; }
  SkinButton* Button(int controlId) const;
  SkinLabel* Static(mainlayout::StaticRole role) const;
  SkinSlider* Slider(int controlId) const;
  RecordListPanel* RecordList() const { return controls_->RecordList(); }
  VideoView* FrontView() const { return controls_->FrontView(); }
  SkinEdit* MemoDisplay() const { return controls_->MemoDisplay(); }
  PlaybackSliders* Sliders() const { return sliders_; }
  // The speed gauge image shown (0..87).
  int GaugeIndex() const;
  const QFont& Font(skin::FontRole role) const { return controls_->Font(role); }
  // The place a companion child window (graph) takes: parented and moved into the window.
  void AdoptGraphWindow(QWidget* graph);
  // A map window's page has loaded: from now on the maps follow the window when it moves.
  void MapPageReady() { ++readyCounter_; }

  // IMessageBoxOwner
  QWidget* MessageBoxOwnerWindow() const override { return const_cast<MainWindow*>(this); }
  int MessageBoxLanguage() const override { return language_; }
  QFont MessageBoxFont(FontRole role) const override;

 signals:
  // The close command's shutdown sequence has run; the program may end.
  void shutDownFinished();
  // Speeds and distances are shown in another unit from now on.
  void speedUnitChanged(SpeedUnit unit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A control id and what a click on it runs.
  struct Command {
    int controlId;
    void (*run)(MainWindow& window);
  };
  // Every command of the window's controls (MainWindowCommands.cpp).
  static std::span<const Command> Commands();

  // Window commands (MainWindowCommands.cpp).
  void OnClose();
  void OnMinimise();
  void OnFolder();
  void OnMap();
  void OnConfiguration();
  void OnAbout();
  void OnMemo();
  void OnCapture();
  void OnPrint();
  void OnTypeFilter(int controlId);
  void OnSort(bool toAscending);
  void LeaveFullScreenIfVisible();
  void ShowList();
  void ShutDown();
  void PlaceCompanions();
  void StartDrag();
  void ConnectControls();
  // Where a left press on the picture was (screen coordinates), while the button is held:
  // the picture is a title bar only once the pointer moves away, so a click on it stays a
  // click that takes the keys.
  std::optional<QPoint> picturePress_;

  // What the controller emits, shown (MainWindowPlayback.cpp).
  void ConnectController();
  void ShowControlState(ControlState state);
  void ApplyControlLooks();
  void ShowRecordingLoaded();
  void ShowLoadFailure(int failure);
  void ShowOpening(bool opening);
  void ShowFullScreen(bool shown);
  void OnListEnter(int row);
  // The list's mark of the open recording after its memo or bookmarks changed.
  void ShowNotedMark();
  // Drives (MainWindowDrives.cpp).
  void ConnectDrives();
  void MeasureLengths();
  // Shows the open recording's drive (its recordings' telemetry read on a worker), or none.
  void FollowOpenDrive();
  // Cards (MainWindowCards.cpp).
  void ConnectCardMenu();
  void ShowRecentCards(const QPoint& at);
  void RememberCard(const QString& recordingFolder);
  void PlaceCardNotice();

  int language_;
  QString settingsPath_;
  QString aboutAddress_;
  WorkFolder* workFolder_;
  MainWindowHooks hooks_;
  PlaybackController* controller_;
  ViewerSettings settings_;
  DriveSettings driveSettings_;
  DriveSettings driveSettingsRead_;  // as read: written back only when changed
  RecordingLengths lengths_;
  OpenDrive openDrive_;

  QPixmap background_;
  QPixmap mphDial_;  // the gauge's dial in mph, made when first needed
  // Built once the constructor has started the work they can overlap with.
  std::unique_ptr<MainWindowControls> controls_;
  std::unique_ptr<IRecordRows> listRows_;  // the record list window, as the presenter sees it
  std::unique_ptr<RecordListPresenter> list_;
  StatusPanel* status_ = nullptr;
  PlaybackSliders* sliders_ = nullptr;
  QPointer<QWidget> graph_;
  CardNoticeBar* cardNotice_ = nullptr;  // made with the first inserted card
  RecordFolderLoad folderLoad_;

  bool shutDown_ = false;
  std::future<void> sessionBus_;      // connecting on another thread at start-up
  bool listFocusBeforeOpen_ = false;  // the list had the keyboard focus when an open began
  int readyCounter_ = 0;
  int wheelTarget_ = 0;  // 0 none, or the id of the volume or brightness slider

  // Timers of the window.
  QTimer readyTimer_;     // maps count as ready (once, 10 s)
  QTimer smallMapTimer_;  // place and show the small map (once, 500 ms)
};
