#pragma once

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

#include "app/ViewerSettings.h"
#include "library/RecEntry.h"
#include "library/RecordFolderLoad.h"
#include "library/RecordList.h"
#include "ui/main/ControlState.h"
#include "ui/main/IMainPlayback.h"
#include "ui/main/MainWindowHooks.h"
#include "ui/main/MainWindowLayout.h"
#include "ui/main/MessageBoxes.h"

class CColorToolTip;
class CMySliderCtrl;
class CNimVideoView;
class CRecListDlg;
class CSkinEdit;
class CSkinStatic;
class CxSkinButton;
class WorkFolder;

// The main window: a frameless 1024 × 600 skinned window that the user drags by its
// background. It builds its controls from the layout table, routes keys and the mouse
// wheel, keeps its companions glued to itself and runs the window commands. The rules it
// applies live in window-free code (control states, record list, settings); what plays is
// behind IMainPlayback; maps, video windows, capture, print and dialogs are hooks.
class CRoadlogDlg : public QWidget, public IMessageBoxOwner {
  Q_OBJECT

 public:
  struct Options {
    int languageIndex = kBuildLanguageIndex;
    QString settingsPath;              // empty: settings are neither read nor written
    WorkFolder* workFolder = nullptr;  // the per-process folder of map and report files
    MainWindowHooks hooks;
    // The player; null: the window plays through CDShowPlayer in its own views.
    std::unique_ptr<IMainPlayback> playback;
    // The home page the about window links to; empty: no link.
    QString homePage;
  };

  explicit CRoadlogDlg(Options options);
  ~CRoadlogDlg() override;

  // The folder command after the chooser: stores the folder as the last one ("DIR") and
  // loads it. True when recordings were found (the list shows them).
  bool OpenFolder(const QString& folder);
  // Loads a folder: the loading dialog scans it; the list shows what it found.
  bool LoadFolder(const QString& folder);
  // Runs the command of a control id (as a click on it would).
  void RunCommand(int controlId);
  // Opens and plays the recording of a list row.
  void SelectRecording(int row);

  // State, for the companions and the tests.
  ControlState State() const { return state_; }
  bool Busy() const { return busy_; }
  void SetBusy(bool busy);
  int LanguageIndex() const { return language_; }
  const ViewerSettings& Settings() const { return settings_; }
  const RecordingTable& Table() const { return table_; }
  const RecordListView& ListView() const { return listView_; }
  QString RecordingFolder() const { return recordingFolder_; }
  int CurrentRow() const { return currentRow_; }
  int RecordIndex() const { return recordIndex_; }
  int RateIndex() const { return rateIndex_; }
  bool ShutDownDone() const { return shutDown_; }
  CxSkinButton* Button(int controlId) const;
  CSkinStatic* Static(mainlayout::StaticRole role) const;
  CMySliderCtrl* Slider(int controlId) const;
  CRecListDlg* RecordList() const { return recList_; }
  CNimVideoView* FrontView() const { return frontView_; }
  CSkinEdit* MemoDisplay() const { return memoDisplay_; }
  const QFont& Font(skin::FontRole role) const;
  // The place a companion child window (graph) takes: parented and moved into the window.
  void AdoptGraphWindow(QWidget* graph);
  // A map window's page has loaded: from now on the maps follow the window when it moves.
  void MapPageReady() { ++readyCounter_; }

  // IMessageBoxOwner
  QWidget* MessageBoxOwnerWindow() const override { return const_cast<CRoadlogDlg*>(this); }
  int MessageBoxLanguage() const override { return language_; }
  QFont MessageBoxFont(FontRole role) const override;

 signals:
  // The close command's shutdown sequence has run; the program may end.
  void shutDownFinished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Skin and layout (CRoadlogDlgSkin.cpp).
  void BuildSkin();
  void BuildButtons();
  void BuildTexts();
  void BuildGauge();
  void BuildSliders();
  void BuildCompanions();
  void SetControlState(ControlState state);
  void ApplyControlLooks();
  void ResetDisplays(ControlState state);
  void ShowGauge(int index);
  void MoveSliderThumbs();
  void SetCameraLabel();
  void SetStaticText(mainlayout::StaticRole role, const QString& text);

  // Window commands (CRoadlogDlgCommands.cpp).
  void OnClose();
  void OnMinimise();
  void OnFolder();
  void OnMap();
  void OnConfiguration();
  void OnFullScreen();
  void OnAbout();
  void OnMemo();
  void OnTypeFilter(int controlId);
  void OnSort(bool toAscending);
  void ToggleMirror(int camera);
  void LeaveFullScreenIfVisible();
  void InterruptPlayback();
  void ResumePlayback();
  void ShowList();
  void ShutDown();
  void PlaceCompanions();
  void StartDrag();

  // Playback commands (CRoadlogDlgPlayback.cpp).
  void OnPlay();
  void OnPause();
  void OnStop();
  void OnFileStep(int direction);
  void OnStep(int seconds);
  void OnRate(int change);
  void OnMute(bool mute);
  void OnSlider(int controlId);
  void ApplyVolume();
  void PollPosition();
  void ShowTime(int second);
  void OnListEnter(int row);
  void OnPlayPauseKey();

  int language_;
  QString settingsPath_;
  QString aboutAddress_;
  WorkFolder* workFolder_;
  MainWindowHooks hooks_;
  std::unique_ptr<IMainPlayback> playback_;
  ViewerSettings settings_;

  QPixmap background_;
  QFont fonts_[4];
  std::map<int, CxSkinButton*> buttons_;
  std::map<mainlayout::StaticRole, CSkinStatic*> statics_;
  std::map<int, CMySliderCtrl*> sliders_;
  std::map<int, CColorToolTip*> popups_;
  std::vector<CxSkinButton*> gauge_;
  CSkinEdit* memoDisplay_ = nullptr;
  CNimVideoView* frontView_ = nullptr;
  CNimVideoView* rearView_ = nullptr;  // stands in for the rear window's view
  CRecListDlg* recList_ = nullptr;
  QPointer<QWidget> graph_;

  RecordFolderLoad folderLoad_;
  QString recordingFolder_;
  RecordingTable table_;
  RecordListView listView_;
  TypeFilters filters_{true, true, false};
  bool ascending_ = true;

  ControlState state_ = ControlState::Idle;
  bool busy_ = false;
  bool shutDown_ = false;
  bool muted_ = false;
  bool memoRead_ = false;
  int lastPlayState_ = IMainPlayback::kNone;
  int currentRow_ = -1;
  int selectedRow_ = -1;
  int recordIndex_ = -1;
  int duration_ = -1;
  int currentSecond_ = 0;
  int seekPosition_ = 0;
  int rateIndex_ = 3;
  int gaugeIndex_ = 0;
  int shownGauge_ = -1;
  int readyCounter_ = 0;
  int wheelTarget_ = 0;  // 0 none, or the id of the volume or brightness slider

  // Timers of the window, by their ids in the timer table.
  QTimer sliderTimer_;      // 1: move the slider thumbs (once, 100 ms)
  QTimer positionTimer_;    // 2: playback tick (1000 ms while playing)
  QTimer rearTimer_;        // 3: show the rear window (once, 200 ms)
  QTimer readyTimer_;       // 5: maps count as ready (once, 10 s)
  QTimer smallMapTimer_;    // 6: place and show the small map (once, 500 ms)
  QTimer busyTimer_;        // 14: the end of a capture's or print's busy time (once)
  QTimer fullScreenWatch_;  // the full-screen watcher (500 ms while full screen)
};
