// The window commands: folder, list filters and order, map, full screen, mirroring, memo,
// configuration, about, minimise and close.
#include <QFileDialog>
#include <algorithm>

#include "library/window/LoadingDialog.h"
#include "library/window/RecordListPanel.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"
#include "ui/main/AboutDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainTexts.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinButton.h"

namespace {

namespace id = mainlayout::id;

const QString kDefaultLatitude = QStringLiteral("35.733849");
const QString kDefaultLongitude = QStringLiteral("139.657657");

QString DesktopFolderChooser(QWidget* owner, const QString& start, const QString& title) {
  return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
}

}  // namespace

void MainWindow::RunCommand(int controlId) {
  if (controller_->IsBusy() && RefusedWhileBusy(controlId)) return;
  switch (controlId) {
    case id::kClose:
      return OnClose();
    case id::kMinimise:
      return OnMinimise();
    case id::kFolder:
      return OnFolder();
    case id::kMap:
      return OnMap();
    case id::kCapture:
    case id::kPrint:
      // Busy for the time of the capture or print sequence that now runs.
      if (!hooks_.report ||
          !controller_->StartBusy(controlId == id::kCapture ? PlaybackController::kCaptureBusyMs
                                                            : PlaybackController::kPrintBusyMs)) {
        return;
      }
      controlId == id::kCapture ? hooks_.report->Capture() : hooks_.report->Print();
      return;
    case id::kConfig:
      return OnConfiguration();
    case id::kNormalCheck:
    case id::kNormalUncheck:
    case id::kEventCheck:
    case id::kEventUncheck:
    case id::kUserCheck:
    case id::kUserUncheck:
      return OnTypeFilter(controlId);
    case id::kFullScreen:
      return controller_->ToggleFullScreen();
    case id::kAbout:
      return OnAbout();
    case id::kCameraLabel:
      return controller_->ToggleMirror(Camera::kFront);
    case id::kMemo:
      return OnMemo();
    case id::kSortAscending:
      return OnSort(false);
    case id::kSortDescending:
      return OnSort(true);
    case id::kPlay:
      return controller_->Play();
    case id::kPause:
      return controller_->Pause();
    case id::kStop:
      return controller_->Stop();
    case id::kPrevFile:
      return OnFileStep(-1);
    case id::kNextFile:
      return OnFileStep(1);
    case id::kStepBack:
      return controller_->StepBack();
    case id::kStepForward:
      return controller_->StepForward();
    case id::kPrevBookmark:
      return controller_->PreviousBookmark();
    case id::kNextBookmark:
      return controller_->NextBookmark();
    case id::kSlower:
      return controller_->Slower();
    case id::kFaster:
      return controller_->Faster();
    case id::kNormalSpeed:
      return controller_->NormalSpeed();
    case id::kMute:
      return controller_->Mute();
    case id::kUnmute:
      return controller_->Unmute();
    default:
      return;
  }
}

void MainWindow::LeaveFullScreenIfVisible() {
  if (controller_->IsFullScreen()) controller_->ToggleFullScreen();
}

void MainWindow::OnFolder() {
  controller_->BeginInterruption();
  const FolderChooser choose = hooks_.chooseFolder ? hooks_.chooseFolder : DesktopFolderChooser;
  const QString chosen = choose(this, settings_.lastFolder, Tr(maintext::kSelectDrive, language_));
  if (chosen.isEmpty()) {
    controller_->EndInterruption();
    return;
  }
  OpenFolder(chosen);
}

bool MainWindow::OpenFolder(const QString& folder) {
  const QString recordingFolder = settingsPath_.isEmpty()
                                      ? FolderWithSeparator(folder)
                                      : StoreChosenFolder(settingsPath_, folder, settings_);
  if (settingsPath_.isEmpty()) settings_.lastFolder = recordingFolder;
  return LoadFolder(recordingFolder);
}

bool MainWindow::LoadFolder(const QString& folder) {
  // Whatever played stops; the window is idle while the folder is read.
  controller_->Unload();
  const QString recordingFolder = FolderWithSeparator(folder);
  LoadingDialog dialog(this, &folderLoad_, recordingFolder, language_, Font(skin::FontRole::A));
  if (dialog.exec() != QDialog::Accepted) {
    ShowList();
    return false;
  }
  // The worker built the rows too; the window only swaps them in, and the controller takes
  // the recordings and the order they are listed in.
  const std::shared_ptr<RecordFolderLoad::Result> result = dialog.Result();
  listView_ = std::move(result->view);
  markedRow_ = -1;
  recList_->ShowRows(listView_);
  controller_->SetRecordings(recordingFolder, std::move(result->table));
  controller_->SetRowOrder(RowOrder());
  if (hooks_.maps) {
    hooks_.maps->ShowMarker();
    hooks_.maps->CenterOn(kDefaultLatitude, kDefaultLongitude);
  }
  return true;
}

std::vector<int> MainWindow::RowOrder() const {
  std::vector<int> order;
  order.reserve(static_cast<size_t>(listView_.rowMap.size()));
  for (int row = 0; row < listView_.rowMap.size(); ++row) {
    order.push_back(listView_.RecordIndexOfRow(row));
  }
  return order;
}

void MainWindow::ShowList() {
  listView_ = ShowRecordList(controller_->Recordings(), filters_, ascending_,
                             controller_->RecordIndex(), language_);
  markedRow_ = listView_.currentRow;
  recList_->ShowRows(listView_);
  // The open recording keeps playing; the controller finds its row again.
  controller_->SetRowOrder(RowOrder());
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
    const bool exclude = controlId == pair.check;
    if (exclude) {
      // The last type listed stays listed.
      int othersListed = 0;
      for (const Pair& other : kPairs) {
        if (other.type != pair.type && filters_[other.type]) ++othersListed;
      }
      if (othersListed == 0) return;
    }
    filters_[pair.type] = !exclude;
    buttons_.at(pair.check)->setVisible(!exclude);
    buttons_.at(pair.uncheck)->setVisible(exclude);
  }
  ShowList();
}

void MainWindow::OnSort(bool toAscending) {
  buttons_.at(id::kSortAscending)->setVisible(toAscending);
  buttons_.at(id::kSortDescending)->setVisible(!toAscending);
  ascending_ = toAscending;
  if (listView_.rowMap.size() >= 2) ShowList();
}

void MainWindow::OnMap() {
  setFocus();
  settings_.mapShown = settings_.mapShown == 1 ? 0 : 1;
  if (hooks_.maps) hooks_.maps->SetShown(settings_.mapShown == 1);
}

void MainWindow::OnMemo() {
  if (!hooks_.dialogs) return;
  setEnabled(false);
  controller_->BeginInterruption();
  if (hooks_.maps) hooks_.maps->SetInputEnabled(false);
  const std::optional<QString> memo = hooks_.dialogs->RunMemo(this, memoDisplay_->Text());
  if (memo) {
    memoDisplay_->SetText(*memo);
    ShowNotedMark();
  }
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
  AboutDialog about(this, aboutAddress_, Font(skin::FontRole::B), Font(skin::FontRole::A), language_);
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
  const QString question = Tr(maintext::kQuitQuestion, language_);
  const bool quit = hooks_.askClose ? hooks_.askClose(this, question)
                                    : ShowMessageBox(this, kMbYesNo, question, 0, 1) == 1;
  if (!quit) {
    controller_->EndInterruption();
    return;
  }
  ShutDown();
  close();
}

void MainWindow::ShowNotedMark() {
  const int recordIndex = controller_->RecordIndex();
  if (recordIndex < 0) return;
  const std::vector<uint8_t>& bookmarks = controller_->Telemetry().Timeline().BookmarkFlags();
  const bool noted = !memoDisplay_->Text().isEmpty() ||
                     std::any_of(bookmarks.begin(), bookmarks.end(), [](uint8_t f) { return f; });
  controller_->SetRecordingNoted(recordIndex, noted);
  const int row = static_cast<int>(listView_.rowMap.indexOf(QString::number(recordIndex)));
  if (row >= 0 && row < listView_.rows.size()) {
    listView_.rows[row].noted = noted;
    recList_->SetNoted(row, noted);
  }
}
