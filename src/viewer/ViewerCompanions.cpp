#include "viewer/ViewerCompanions.h"

#include <QImage>
#include <QMenu>

#include "config/window/ConfigDialog.h"
#include "export/window/RecordingActions.h"
#include "library/RecordName.h"
#include "library/UserNotesStore.h"
#include "library/window/IconListView.h"
#include "library/window/MemoDialog.h"
#include "library/window/RecordListPanel.h"
#include "map/MapRoute.h"
#include "playback/PlaybackController.h"
#include "report/IMapCapture.h"
#include "report/ReportInputs.h"
#include "report/window/CaptureCommand.h"
#include "report/window/PrintCommand.h"
#include "ui/main/MainWindow.h"
#include "ui/skin/SkinEdit.h"

ViewerCompanions::ViewerCompanions(PlaybackController* controller, int languageIndex,
                                   WorkFolder* workFolder, QObject* parent)
    : QObject(parent), controller_(controller), language_(languageIndex), workFolder_(workFolder) {}

ViewerCompanions::~ViewerCompanions() = default;

void ViewerCompanions::Attach(MainWindow* window) {
  window_ = window;
  connect(controller_, &PlaybackController::recordingLoaded, this,
          [this](int, const QString& fileName) { fileNameLabel_ = fileName; });
  // A right click on a row of either record list offers the clip export, the GPX track and
  // the containing folder of that recording.
  for (IconListView* list : {window_->RecordList()->ListA(), window_->RecordList()->ListB()}) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
      const int recordIndex = window_->ListView().RecordIndexOfRow(list->indexAt(at).row());
      const RecordingTable& table = window_->Table();
      if (recordIndex < 0 || static_cast<size_t>(recordIndex) >= table.size()) return;
      QMenu menu(window_);
      AddRecordingActions(
          &menu, window_,
          RecordingFilePath(window_->RecordingFolder(), table[static_cast<size_t>(recordIndex)]),
          language_);
      menu.exec(list->viewport()->mapToGlobal(at));
    });
  }
}

std::optional<QString> ViewerCompanions::RunMemo(QWidget* owner, const QString& memo) {
  const int recordIndex = controller_->RecordIndex();
  const RecordingTable& table = controller_->Recordings();
  if (recordIndex < 0 || static_cast<size_t>(recordIndex) >= table.size()) return std::nullopt;
  MemoDialog dialog(owner, window_, &controller_->Database(),
                    NotesRowKey(table[static_cast<size_t>(recordIndex)]), language_);
  dialog.SetMemoText(memo);
  std::optional<QString> saved;
  connect(&dialog, &MemoDialog::memoSaved, &dialog, [&saved](const QString& text) { saved = text; });
  dialog.exec();
  return saved;
}

void ViewerCompanions::RunConfiguration(QWidget* owner) {
  ConfigDialog dialog(owner, window_, language_, configFolder_);
  connect(&dialog, &ConfigDialog::configFolderChosen, &dialog,
          [this](const QString& folder) { configFolder_ = folder; });
  dialog.exec();
}

void ViewerCompanions::Capture() {
  // The window refuses commands for the capture's busy time; nothing to grab without a
  // recording.
  if (!controller_->HasRecording()) return;
  const bool wasPlaying = controller_->MainState() == Player::State::kRunning;
  if (wasPlaying) controller_->Pause();
  const QImage front = controller_->MainPlayer().Grab(Camera::kFront);
  const QImage rear =
      controller_->VideoStreamCount() > 1 ? controller_->MainPlayer().Grab(Camera::kRear) : QImage();
  CaptureCommand(window_, language_).Run(front, rear);
  if (wasPlaying) controller_->Play();
}

void ViewerCompanions::Print() {
  if (!controller_->HasRecording() || !window_) return;
  controller_->Pause();  // the report shows the moment on screen; playback stays paused
  if (!print_) {
    print_ = std::make_unique<PrintCommand>(window_, window_, language_, workFolder_);
    if (previewOpener_) print_->SetPreviewOpener(previewOpener_);
  }
  PrintSources sources;
  sources.grabFrame = [this](int channel) {
    return controller_->MainPlayer().Grab(channel == 0 ? Camera::kFront : Camera::kRear);
  };
  sources.inputs = [this] {
    const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
    const bool hasMetadata = !timeline.GSamples().empty() || !timeline.GpsFixes().empty();
    return MakeReportInputs(timeline, hasMetadata, controller_->PositionSecond(), fileNameLabel_,
                            controller_->VideoStreamCount(), window_->MemoDisplay()->Text(),
                            language_);
  };
  // The hidden map window starts drawing the moment now, while the notice shows.
  const std::vector<GpsFix>& fixes = controller_->Telemetry().Timeline().GpsFixes();
  const int second = controller_->PositionSecond();
  if (mapCapture_ && second >= 0 && static_cast<size_t>(second) < fixes.size() &&
      IsMapPosition(fixes[static_cast<size_t>(second)])) {
    mapCapture_->PrepareCapture(fixes[static_cast<size_t>(second)]);
    sources.captureMap = [capture = mapCapture_](std::function<void(const QImage&)> done) {
      capture->TakeCapture(std::move(done));
    };
  }
  window_->setEnabled(false);  // the print command enables the window again
  print_->Start(std::move(sources));
}

void ViewerCompanions::SetPreviewOpener(std::function<void(const QString&)> opener) {
  previewOpener_ = std::move(opener);
  if (print_ && previewOpener_) print_->SetPreviewOpener(previewOpener_);
}
