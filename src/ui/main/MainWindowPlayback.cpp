// What the playback controller emits, shown in the main window's own controls (the figures
// are the status panel's), and the control states.
#include <QApplication>

#include "library/window/EmptyListHint.h"
#include "library/window/IconListView.h"
#include "library/window/RecordListPanel.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"
#include "telemetry/window/PlaybackSliders.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/main/StatusPanel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinEdit.h"

namespace {

namespace id = mainlayout::id;
using Controller = PlaybackController;

}  // namespace

// Ties the controller's signals to the handlers below. controller_ and sliders_ must be set before
// this runs, since Qt makes no connection from a null sender. Each connection names this window as
// its context, so the lambdas that capture it are disconnected when it is destroyed.
void MainWindow::ConnectController() {
  connect(controller_, &Controller::controlStateChanged, this,
          [this](ControlState state) { ShowControlState(state); });
  connect(controller_, &Controller::recordingLoaded, this, &MainWindow::ShowRecordingLoaded);
  connect(controller_, &Controller::currentRowChanged, this,
          [this](int row) { list_->MarkCurrentRow(row); });
  // A step to another row makes the wheel leave the volume alone until a slider is touched.
  connect(controller_, &Controller::steppedToRow, this, [this] {
    if (wheelTarget_ == id::kVolumeSlider) wheelTarget_ = 0;
  });
  connect(controller_, &Controller::loadFailed, this,
          [this](Controller::LoadFailure failure) { ShowLoadFailure(static_cast<int>(failure)); });
  connect(controller_, &Controller::openingChanged, this, &MainWindow::ShowOpening);
  connect(controller_, &Controller::recordingsLost, this, [this] { ShowList(); });
  // Only the volume goes into the settings; the signal's bool is ignored.
  connect(controller_, &Controller::soundChanged, this,
          [this](bool, int volume) { settings_.volume = volume; });
  connect(controller_, &Controller::brightnessChanged, this,
          [this](int brightness) { settings_.bright = brightness; });
  // Either camera's flag is kept as 1 or 0, but only the front camera's change redraws the
  // caption.
  connect(controller_, &Controller::mirrorChanged, this, [this](Camera camera, bool on) {
    (camera == Camera::kFront ? settings_.mirrorCam1 : settings_.mirrorCam2) = on ? 1 : 0;
    if (camera == Camera::kFront) controls_->SetCameraLabel(on);
  });
  connect(controller_, &Controller::memoChanged, this, [this](const QString& memo) {
    // The text goes in first because ShowNotedMark reads the memo back from this display.
    controls_->MemoDisplay()->SetText(memo);
    ApplyControlLooks();
    ShowNotedMark();
  });
  connect(controller_, &Controller::bookmarksChanged, this, [this] {
    ApplyControlLooks();
    ShowNotedMark();
  });
  connect(controller_, &Controller::busyChanged, this, &MainWindow::ApplyControlLooks);
  connect(controller_, &Controller::fullScreenChanged, this, &MainWindow::ShowFullScreen);
  connect(sliders_, &PlaybackSliders::wheelTargetChanged, this,
          [this](PlaybackSliders::WheelTarget target) {
            wheelTarget_ = target == PlaybackSliders::WheelTarget::kVolume ? id::kVolumeSlider
                                                                           : id::kBrightnessSlider;
          });
}

// When ToggleDrive takes the row, nothing is played: the list is rebuilt first and the row
// selected afterwards, in the list as it then stands. Other rows are turned into the controller's
// play row, and a negative one is dropped.
void MainWindow::SelectRecording(int row) {
  if (list_->ToggleDrive(row)) {
    ShowList();
    controls_->RecordList()->SelectRow(row);
    return;
  }
  const int playRow = list_->PlayRowOfRow(row);
  if (playRow >= 0) controller_->SelectRecording(playRow);
}

// While a recording opens the list takes no clicks or keys and the window shows the wait
// cursor; the list gets its keyboard focus back afterwards.
void MainWindow::ShowOpening(bool opening) {
  RecordListPanel* list = controls_->RecordList();
  if (opening) {
    // Must be read before the list is disabled, because Qt moves the focus off a disabled widget.
    // It is false when no widget of the program has the focus.
    listFocusBeforeOpen_ = list->isAncestorOf(QApplication::focusWidget());
    list->setEnabled(false);
    setCursor(Qt::WaitCursor);
    return;
  }
  list->setEnabled(true);
  unsetCursor();
  // Works only after the list is enabled again, as a disabled widget takes no focus. A list that
  // did not have the focus before does not gain it here.
  if (listFocusBeforeOpen_) list->VisibleList()->setFocus();
  listFocusBeforeOpen_ = false;
}

void MainWindow::ShowRecordingLoaded() {
  controls_->FrontView()->setVisible(!controller_->IsFullScreen());
  ApplyControlLooks();
}

void MainWindow::ShowLoadFailure(int failure) {
  const bool driveGone = failure == static_cast<int>(Controller::LoadFailure::kInvalidDrive);
  ShowMessageBox(this, kMbWarning,
                 maintext::Text(driveGone ? maintext::kInvalidDrive : maintext::kLoadingError), 0,
                 1);
}

void MainWindow::ShowFullScreen(bool shown) {
  // Leaving full screen brings the front view back only if there is a recording to show in it.
  controls_->FrontView()->setVisible(!shown && controller_->HasRecording());
  ApplyControlLooks();
}

// Enter has three outcomes: a drive row is toggled, a recording other than the current one is
// opened, and the current one goes to full screen. Rows without a record index are ignored.
void MainWindow::OnListEnter(int row) {
  if (list_->ToggleDrive(row)) {
    ShowList();
    controls_->RecordList()->SelectRow(row);
    controls_->RecordList()->VisibleList()->setFocus();
    return;
  }
  if (row < 0 || list_->View().RecordIndexOfRow(row) < 0) return;
  if (list_->PlayRowOfRow(row) != CurrentRow()) {
    SelectRecording(row);
  } else {
    controller_->RunKeyCommand(KeyCommand::kFullScreen);
  }
  controls_->RecordList()->VisibleList()->setFocus();
}

// Idle and Loading both clear the memo and the status figures; Idle alone also resets the list and
// hides the map. A companion look without a value leaves that widget as it was.
void MainWindow::ShowControlState(ControlState state) {
  if (state == ControlState::Idle || state == ControlState::Loading) {
    controls_->MemoDisplay()->SetText(QString());
    status_->Reset();
  }
  if (state == ControlState::Idle) {
    list_->Reset();
    if (hooks_.maps) hooks_.maps->Hide();
  }
  const CompanionLook companions = CompanionLooks(state);
  RecordListPanel* list = controls_->RecordList();
  if (companions.recordList) {
    list->setVisible(*companions.recordList);
    list->setEnabled(true);
  }
  // Until a card with recordings is open its place says how to open one.
  controls_->EmptyHint()->setVisible(state == ControlState::Idle && !list->isVisibleTo(this));
  if (companions.graph && graph_) graph_->setVisible(*companions.graph);
  if (companions.frontView) controls_->FrontView()->setVisible(*companions.frontView);
  ApplyControlLooks();
  status_->ShowRate(controller_->RateIndex());
}

// Recomputes the looks from the current state at every call, so callers pass nothing and can call
// it after any change. Looks for ids without a button are skipped.
void MainWindow::ApplyControlLooks() {
  ControlContext context;
  context.state = State();
  context.busy = controller_->IsBusy();
  context.fullScreenVisible = controller_->IsFullScreen();
  context.hasBookmarks = controller_->Telemetry().Timeline().HasBookmarkFlags();
  context.memoRead = controller_->MemoRead();
  for (const ControlLook& look : ControlLooks(context)) {
    SkinButton* button = Button(look.id);
    if (!button) continue;
    if (look.visible) button->setVisible(*look.visible);
    if (look.enabled) button->setEnabled(*look.enabled);
  }
}

// A recording counts as noted if its memo is not empty or any bookmark flag is nonzero: an empty
// memo with flags 0, 0, 1 gives true, with 0, 0, 0 false. Does nothing while the record index is
// negative.
void MainWindow::ShowNotedMark() {
  const int recordIndex = controller_->RecordIndex();
  if (recordIndex < 0) return;
  const std::vector<uint8_t>& bookmarks = controller_->Telemetry().Timeline().BookmarkFlags();
  const bool noted = !controls_->MemoDisplay()->Text().isEmpty() ||
                     std::any_of(bookmarks.begin(), bookmarks.end(), [](uint8_t f) { return f; });
  // The controller and the list are both told, so that their marks agree.
  controller_->SetRecordingNoted(recordIndex, noted);
  list_->SetNoted(recordIndex, noted);
}
