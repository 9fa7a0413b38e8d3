// The window commands: folder, list filters and order, map, full screen, mirroring, memo,
// configuration, about, minimise and close.
#include <QFileDialog>

#include "library/window/CLoadRecDlg.h"
#include "library/window/CRecListDlg.h"
#include "playback/window/CNimVideoView.h"
#include "ui/main/CAboutDlg.h"
#include "ui/main/CRoadlogDlg.h"
#include "ui/main/MainTexts.h"
#include "ui/skin/CSkinEdit.h"
#include "ui/skin/CxSkinButton.h"

namespace {

namespace id = mainlayout::id;

// LoadFolder centres the maps here, when no recording of the new folder has been opened yet.
const QString kDefaultLatitude = QStringLiteral("35.733849");
const QString kDefaultLongitude = QStringLiteral("139.657657");

// Returns an empty string when the user cancels, which OnFolder takes as "keep the present
// folder".
QString DesktopFolderChooser(QWidget* owner, const QString& start, const QString& title) {
  return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
}

}  // namespace

// Common entry for control ids. Ids without a case do nothing, and while busy_ is set the ids that
// RefusedWhileBusy names are dropped before any state changes.
void CRoadlogDlg::RunCommand(int controlId) {
  if (busy_ && RefusedWhileBusy(controlId)) return;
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
      // Tested before SetBusy, so that without a report hook no busy time begins.
      if (!hooks_.report) return;
      SetBusy(true);
      // The busy time of the capture or print sequence that now runs.
      busyTimer_.start(controlId == id::kCapture ? 3000 : 6000);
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
      return OnFullScreen();
    case id::kAbout:
      return OnAbout();
    case id::kCameraLabel:
      return ToggleMirror(1);
    case id::kMemo:
      return OnMemo();
    case id::kSortAscending:
      // The button shows the order in force, so a click on "ascending" asks for descending, and
      // the other way round.
      return OnSort(false);
    case id::kSortDescending:
      return OnSort(true);
    case id::kPlay:
      return OnPlay();
    case id::kPause:
      return OnPause();
    case id::kStop:
      return OnStop();
    case id::kPrevFile:
      return OnFileStep(-1);
    case id::kNextFile:
      return OnFileStep(1);
    case id::kStepBack:
      return OnStep(-5);
    case id::kStepForward:
      return OnStep(5);
    case id::kSlower:
      return OnRate(-1);
    case id::kFaster:
      return OnRate(1);
    case id::kNormalSpeed:
      return OnRate(0);
    case id::kMute:
      return OnMute(true);
    case id::kUnmute:
      return OnMute(false);
    default:
      return;  // the bookmark jumps come with the recording's telemetry
  }
}

// Remembers the player's state before a dialog and pauses if it was running; ResumePlayback reads
// that state afterwards. There is room for one state only: a second interruption before the resume
// would record the pause, and playback would then stay paused.
void CRoadlogDlg::InterruptPlayback() {
  lastPlayState_ = playback_->GraphState();
  if (lastPlayState_ == IMainPlayback::kRunning) OnPause();
}

// A recording that was already paused or stopped before the interruption stays that way.
void CRoadlogDlg::ResumePlayback() {
  if (lastPlayState_ == IMainPlayback::kRunning) OnPlay();
}

// Callers run this before InterruptPlayback, because OnFullScreen ends with OnPlay and would undo
// a pause made earlier.
void CRoadlogDlg::LeaveFullScreenIfVisible() {
  if (hooks_.video && hooks_.video->FullScreenVisible()) OnFullScreen();
}

void CRoadlogDlg::OnFolder() {
  InterruptPlayback();
  const FolderChooser choose = hooks_.chooseFolder ? hooks_.chooseFolder : DesktopFolderChooser;
  const QString chosen = choose(this, settings_.lastFolder, Tr(maintext::kSelectDrive, language_));
  if (chosen.isEmpty()) {
    ResumePlayback();
    return;
  }
  // Playback is not resumed on this path: LoadFolder stops a running or paused recording before it
  // scans.
  OpenFolder(chosen);
}

bool CRoadlogDlg::OpenFolder(const QString& folder) {
  // Without a settings file the folder is kept in settings_ alone, so the next chooser still
  // starts there.
  const QString recordingFolder = settingsPath_.isEmpty()
                                      ? FolderWithSeparator(folder)
                                      : StoreChosenFolder(settingsPath_, folder, settings_);
  if (settingsPath_.isEmpty()) settings_.lastFolder = recordingFolder;
  return LoadFolder(recordingFolder);
}

// Replaces the recording table with the result of a modal scan. The old recording is stopped
// first, while its folder and table are still in place. A scan that is not accepted leaves an
// empty table and an empty list, not the former one.
bool CRoadlogDlg::LoadFolder(const QString& folder) {
  const int graphState = playback_->GraphState();
  if (graphState == IMainPlayback::kRunning || graphState == IMainPlayback::kPaused) OnStop();
  recordingFolder_ = FolderWithSeparator(folder);
  SetControlState(ControlState::Idle);
  CLoadRecDlg dialog(this, &folderLoad_, recordingFolder_, language_, Font(skin::FontRole::A));
  const bool found = dialog.exec() == QDialog::Accepted;
  table_ = found ? dialog.Table() : RecordingTable();
  if (!found) {
    ShowList();
    return false;
  }
  SetControlState(ControlState::Loading);
  ShowList();
  if (hooks_.maps) {
    hooks_.maps->ShowMarker();
    hooks_.maps->CenterOn(kDefaultLatitude, kDefaultLongitude);
  }
  return true;
}

// Rebuilds the visible rows from table_, filters_ and ascending_, so a change to one of these
// needs a call here to show. The rows may shift, which is why currentRow_ is taken anew from the
// view while recordIndex_ keeps naming the recording in the table.
void CRoadlogDlg::ShowList() {
  listView_ = ShowRecordList(table_, filters_, ascending_, recordIndex_, language_);
  currentRow_ = listView_.currentRow;
  recList_->ShowRows(listView_);
}

void CRoadlogDlg::OnTypeFilter(int controlId) {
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
    // A click on the check button, visible while the type is listed, takes the type out; the
    // uncheck button brings it back.
    const bool exclude = controlId == pair.check;
    if (exclude) {
      // The last type listed stays listed.
      int othersListed = 0;
      for (const Pair& other : kPairs) {
        if (other.type != pair.type && filters_[other.type]) ++othersListed;
      }
      // With two types listed, removing the first finds one other and goes ahead; removing the
      // second finds none and returns with filters and buttons untouched.
      if (othersListed == 0) return;
    }
    filters_[pair.type] = !exclude;
    buttons_.at(pair.check)->setVisible(!exclude);
    buttons_.at(pair.uncheck)->setVisible(exclude);
  }
  ShowList();
}

void CRoadlogDlg::OnSort(bool toAscending) {
  buttons_.at(id::kSortAscending)->setVisible(toAscending);
  buttons_.at(id::kSortDescending)->setVisible(!toAscending);
  ascending_ = toAscending;
  // With fewer than two rows the order makes no difference; ascending_ is kept for the next
  // ShowList.
  if (listView_.rowMap.size() >= 2) ShowList();
}

void CRoadlogDlg::OnMap() {
  setFocus();
  // Any value other than 1 counts as hidden and turns into 1.
  settings_.mapShown = settings_.mapShown == 1 ? 0 : 1;
  if (hooks_.maps) hooks_.maps->SetShown(settings_.mapShown == 1);
}

// Switches between the window's own views and the full-screen one. The rear window comes back only
// for a recording with more than one video stream. Both directions end in OnPlay, so a paused
// recording runs on after the switch.
void CRoadlogDlg::OnFullScreen() {
  if (!hooks_.video) return;
  if (hooks_.video->FullScreenVisible()) {
    fullScreenWatch_.stop();
    hooks_.video->LeaveFullScreen();
    frontView_->show();
    if (playback_->VideoStreamCount() > 1) hooks_.video->SetRearShown(true);
  } else {
    frontView_->hide();
    hooks_.video->SetRearShown(false);
    hooks_.video->EnterFullScreen();
    fullScreenWatch_.start();
  }
  OnPlay();
}

void CRoadlogDlg::ToggleMirror(int camera) {
  // Mirroring cannot be changed in full screen; the settings stay as they are.
  if (hooks_.video && hooks_.video->FullScreenVisible()) return;
  if (camera == 1) {
    settings_.mirrorCam1 = settings_.mirrorCam1 == 1 ? 0 : 1;
    SetCameraLabel();
    playback_->SetMirror(1, settings_.mirrorCam1 == 1);
    return;
  }
  // Camera 2 needs a second video stream. Camera 1 has returned above and is not bound by this.
  if (playback_->VideoStreamCount() < 2) return;
  settings_.mirrorCam2 = settings_.mirrorCam2 == 1 ? 0 : 1;
  if (hooks_.video) {
    const QString mark =
        settings_.mirrorCam2 == 1 ? QString::fromUtf16(mainlayout::kMirrorMark) : QString();
    hooks_.video->SetRearMirrorCaption(mark + Tr(mainlayout::kCamera2Text, language_));
  }
  playback_->SetMirror(2, settings_.mirrorCam2 == 1);
}

void CRoadlogDlg::OnMemo() {
  if (!hooks_.dialogs) return;
  // The window and the maps take no input while the memo dialog runs, and both are released again
  // afterwards.
  setEnabled(false);
  InterruptPlayback();
  if (hooks_.maps) hooks_.maps->SetInputEnabled(false);
  const std::optional<QString> memo = hooks_.dialogs->RunMemo(this, memoDisplay_->Text());
  // No value means the dialog gave no new text, so the display keeps the old one; an empty string
  // is a value and clears it.
  if (memo) memoDisplay_->SetText(*memo);
  if (hooks_.maps) hooks_.maps->SetInputEnabled(true);
  ResumePlayback();
  setEnabled(true);
}

void CRoadlogDlg::OnConfiguration() {
  if (!hooks_.dialogs) return;
  LeaveFullScreenIfVisible();
  InterruptPlayback();
  hooks_.dialogs->RunConfiguration(this);
  ResumePlayback();
}

void CRoadlogDlg::OnAbout() {
  LeaveFullScreenIfVisible();
  InterruptPlayback();
  // The dialog lives on the stack, and exec() returns only once it is closed, so playback resumes
  // after that.
  CAboutDlg about(this, aboutAddress_, Font(skin::FontRole::B));
  about.exec();
  ResumePlayback();
}

void CRoadlogDlg::OnMinimise() {
  LeaveFullScreenIfVisible();
  showMinimized();
}

void CRoadlogDlg::OnClose() {
  LeaveFullScreenIfVisible();
  InterruptPlayback();
  const QString question = Tr(maintext::kQuitQuestion, language_);
  // The hook's answer replaces the message box; from the box, only the result 1 means quit.
  const bool quit = hooks_.askClose ? hooks_.askClose(this, question)
                                    : ShowMessageBox(this, kMbYesNo, question, 0, 1) == 1;
  if (!quit) {
    ResumePlayback();
    return;
  }
  // The shutdown sequence runs before the window closes, and only after the user has agreed.
  ShutDown();
  close();
}
