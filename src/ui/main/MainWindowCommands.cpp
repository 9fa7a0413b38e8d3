// The window commands: folder, list filters and order, map, full screen, mirroring, memo,
// configuration, about, minimise and close.
#include <QFileDialog>
#include <algorithm>
#include <span>

#include "library/window/LoadingDialog.h"
#include "library/window/RecordListPanel.h"
#include "map/MapState.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"
#include "ui/main/AboutDialog.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinEdit.h"

namespace {

namespace id = mainlayout::id;

// The chooser used when no hook supplies one. Qt returns a null string when the user cancels,
// which OnFolder's isEmpty test takes as "no folder chosen".
QString DesktopFolderChooser(QWidget* owner, const QString& start, const QString& title) {
  return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
}

}  // namespace

// The table is static, so the returned span stays valid after the call. Its lambdas capture
// nothing and so convert to plain function pointers; written inside a member function, they may
// call the window's private methods.
std::span<const MainWindow::Command> MainWindow::Commands() {
  using W = MainWindow;
  // One row per control id, as a table reads.
  // clang-format off
  static constexpr Command kCommands[] = {
      {id::kClose,          [](W& w) { w.OnClose(); }},
      {id::kMinimise,       [](W& w) { w.OnMinimise(); }},
      {id::kFolder,         [](W& w) { w.OnFolder(); }},
      {id::kMap,            [](W& w) { w.OnMap(); }},
      {id::kCapture,        [](W& w) { w.OnCapture(); }},
      {id::kPrint,          [](W& w) { w.OnPrint(); }},
      {id::kConfig,         [](W& w) { w.OnConfiguration(); }},
      {id::kNormalCheck,    [](W& w) { w.OnTypeFilter(id::kNormalCheck); }},
      {id::kNormalUncheck,  [](W& w) { w.OnTypeFilter(id::kNormalUncheck); }},
      {id::kEventCheck,     [](W& w) { w.OnTypeFilter(id::kEventCheck); }},
      {id::kEventUncheck,   [](W& w) { w.OnTypeFilter(id::kEventUncheck); }},
      {id::kUserCheck,      [](W& w) { w.OnTypeFilter(id::kUserCheck); }},
      {id::kUserUncheck,    [](W& w) { w.OnTypeFilter(id::kUserUncheck); }},
      {id::kFullScreen,     [](W& w) { w.controller_->ToggleFullScreen(); }},
      {id::kAbout,          [](W& w) { w.OnAbout(); }},
      {id::kCameraLabel,    [](W& w) { w.controller_->ToggleMirror(Camera::kFront); }},
      {id::kMemo,           [](W& w) { w.OnMemo(); }},
      {id::kSortAscending,  [](W& w) { w.OnSort(false); }},
      {id::kSortDescending, [](W& w) { w.OnSort(true); }},
      {id::kPlay,           [](W& w) { w.controller_->Play(); }},
      {id::kPause,          [](W& w) { w.controller_->Pause(); }},
      {id::kStop,           [](W& w) { w.controller_->Stop(); }},
      {id::kPrevFile,       [](W& w) { w.controller_->PreviousFile(); }},
      {id::kNextFile,       [](W& w) { w.controller_->NextFile(); }},
      {id::kStepBack,       [](W& w) { w.controller_->StepBack(); }},
      {id::kStepForward,    [](W& w) { w.controller_->StepForward(); }},
      {id::kPrevBookmark,   [](W& w) { w.controller_->PreviousBookmark(); }},
      {id::kNextBookmark,   [](W& w) { w.controller_->NextBookmark(); }},
      {id::kSlower,         [](W& w) { w.controller_->Slower(); }},
      {id::kFaster,         [](W& w) { w.controller_->Faster(); }},
      {id::kNormalSpeed,    [](W& w) { w.controller_->NormalSpeed(); }},
      {id::kMute,           [](W& w) { w.controller_->Mute(); }},
      {id::kUnmute,         [](W& w) { w.controller_->Unmute(); }},
  };
  // clang-format on
  return kCommands;
}

// A click and a direct call both end up here, so the busy test covers both. An id without a row in
// the table does nothing.
void MainWindow::RunCommand(int controlId) {
  if (controller_->IsBusy() && RefusedWhileBusy(controlId)) return;
  const std::span<const Command> commands = Commands();
  const auto found = std::find_if(commands.begin(), commands.end(), [controlId](const Command& c) {
    return c.controlId == controlId;
  });
  if (found != commands.end()) found->run(*this);
}

// Without a report hook, or when StartBusy returns false, nothing is captured. The test order
// matters: without a hook, the busy time is never started.
void MainWindow::OnCapture() {
  // Busy for the time of the capture sequence that now runs.
  if (hooks_.report && controller_->StartBusy(PlaybackController::kCaptureBusyMs)) {
    hooks_.report->Capture();
  }
}

void MainWindow::OnPrint() {
  // Busy for the time of the print sequence that now runs.
  if (hooks_.report && controller_->StartBusy(PlaybackController::kPrintBusyMs)) {
    hooks_.report->Print();
  }
}

// The controller offers only a toggle here, so the state is tested first; an unconditional call
// would enter full screen from the normal window.
void MainWindow::LeaveFullScreenIfVisible() {
  if (controller_->IsFullScreen()) controller_->ToggleFullScreen();
}

void MainWindow::OnFolder() {
  controller_->BeginInterruption();
  const FolderChooser choose = hooks_.chooseFolder ? hooks_.chooseFolder : DesktopFolderChooser;
  const QString chosen = choose(this, settings_.lastFolder, maintext::Text(maintext::kSelectDrive));
  // Only a cancelled choice ends the interruption here. A chosen folder goes on to LoadFolder,
  // which unloads the playback that was interrupted.
  if (chosen.isEmpty()) {
    controller_->EndInterruption();
    return;
  }
  OpenFolder(chosen);
}

// The folder is kept as the last one before loading, so the next chooser starts there even if the
// load fails. The list of recent cards takes it only after a successful load.
bool MainWindow::OpenFolder(const QString& folder) {
  const QString recordingFolder = settingsPath_.isEmpty()
                                      ? FolderWithSeparator(folder)
                                      : StoreChosenFolder(settingsPath_, folder, settings_);
  // With no settings file the choice is kept in memory only, for this run.
  if (settingsPath_.isEmpty()) settings_.lastFolder = recordingFolder;
  if (!LoadFolder(recordingFolder)) return false;
  RememberCard(recordingFolder);
  return true;
}

// Returns true only when the dialog was accepted. The calling method waits in the dialog's own
// event loop, so the window still handles events while the folder is read.
bool MainWindow::LoadFolder(const QString& folder) {
  // Whatever played stops; the window is idle while the folder is read.
  controller_->Unload();
  openDrive_.Reset();
  const QString recordingFolder = FolderWithSeparator(folder);
  LoadingDialog dialog(this, &folderLoad_, recordingFolder, language_, Font(skin::FontRole::A));
  if (dialog.exec() != QDialog::Accepted) {
    ShowList();
    return false;
  }
  // The worker built the rows too; the window only swaps them in, and the controller takes
  // the recordings and the order they are listed in.
  const std::shared_ptr<RecordFolderLoad::Result> result = dialog.Result();
  // The view and the table are moved out of the result, so neither may be read from it afterwards.
  // The controller gets the recordings first and then the row order that refers to them.
  std::vector<int> order = list_->ShowLoaded(std::move(result->view));
  controller_->SetRecordings(recordingFolder, std::move(result->table));
  controller_->SetRowOrder(std::move(order));
  MeasureLengths();
  if (hooks_.maps) {
    hooks_.maps->ShowMarker();
    hooks_.maps->CenterOn(DefaultMapLatitude(), DefaultMapLongitude());
  }
  return true;
}

// Rebuilds the rows from the recordings the controller already holds, after a filter or order
// change or a load that was not accepted, and hands the new row order back so that both sides
// agree on it.
void MainWindow::ShowList() {
  // The open recording keeps playing; the controller finds its row again.
  controller_->SetRowOrder(list_->Rebuild(controller_->Recordings(), controller_->RecordIndex()));
}

void MainWindow::OnTypeFilter(int controlId) {
  // Each type has a check button (listed) and an uncheck button (not listed) on one place.
  struct Pair {
    int check;
    int uncheck;
    uint8_t type;
  };
  static constexpr Pair kPairs[] = {{id::kNormalCheck, id::kNormalUncheck, kRecTypeNormal},
                                    {id::kEventCheck, id::kEventUncheck, kRecTypeEvent},
                                    {id::kUserCheck, id::kUserUncheck, kRecTypeUser}};
  for (const Pair& pair : kPairs) {
    if (controlId != pair.check && controlId != pair.uncheck) continue;
    // A click flips the type: the button clicked shows the present state. For example,
    // kEventUncheck gives listed = true, so recordings of kRecTypeEvent appear.
    const bool listed = controlId == pair.uncheck;
    // When the list reports no change, both the buttons and the rows stay as they are.
    if (!list_->SetListed(pair.type, listed)) return;
    controls_->ShowTypeListed(pair.check, pair.uncheck, listed);
  }
  ShowList();
}

// The table passes the order to switch to, not the one the button names: kSortAscending calls this
// with false. The buttons are updated in either case, the rows only if the order changed.
void MainWindow::OnSort(bool toAscending) {
  controls_->ShowSortOrder(toAscending);
  if (list_->SetAscending(toAscending)) ShowList();
}

void MainWindow::OnMap() {
  // Takes the keyboard focus from the record list, so typed keys reach keyPressEvent.
  setFocus();
  // Any value other than 1 counts as hidden: 1 becomes 0, while 0 or 2 becomes 1. The setting
  // changes even without a maps hook, and ShutDown writes it when there is a settings file.
  settings_.mapShown = settings_.mapShown == 1 ? 0 : 1;
  if (hooks_.maps) hooks_.maps->SetShown(settings_.mapShown == 1);
}

void MainWindow::OnMemo() {
  // Tested before anything is disabled, so this early return has nothing to restore.
  if (!hooks_.dialogs) return;
  setEnabled(false);
  controller_->BeginInterruption();
  if (hooks_.maps) hooks_.maps->SetInputEnabled(false);
  const std::optional<QString> memo = hooks_.dialogs->RunMemo(this, MemoDisplay()->Text());
  // No value means the memo stays as it was. An empty string is a value and replaces the text.
  if (memo) {
    MemoDisplay()->SetText(*memo);
    ShowNotedMark();
  }
  // Undoes the steps above in reverse order; a return added between them would leave the window
  // disabled.
  if (hooks_.maps) hooks_.maps->SetInputEnabled(true);
  controller_->EndInterruption();
  setEnabled(true);
}

void MainWindow::OnConfiguration() {
  if (!hooks_.dialogs) return;
  LeaveFullScreenIfVisible();
  controller_->BeginInterruption();
  hooks_.dialogs->RunConfiguration(this);
  controller_->EndInterruption();
}

void MainWindow::OnAbout() {
  LeaveFullScreenIfVisible();
  controller_->BeginInterruption();
  AboutDialog about(this, aboutAddress_, Font(skin::FontRole::B), Font(skin::FontRole::A));
  about.exec();
  controller_->EndInterruption();
}

void MainWindow::OnMinimise() {
  LeaveFullScreenIfVisible();
  showMinimized();
}

void MainWindow::OnClose() {
  LeaveFullScreenIfVisible();
  controller_->BeginInterruption();
  const QString question = maintext::Text(maintext::kQuitQuestion);
  const bool quit = hooks_.askClose ? hooks_.askClose(this, question)
                                    : ShowMessageBox(this, kMbYesNo, question, 0, 1) == 1;
  if (!quit) {
    controller_->EndInterruption();
    return;
  }
  // ShutDown comes first and sets shutDown_, so the closeEvent that close() triggers does not run
  // the sequence again.
  ShutDown();
  close();
}
