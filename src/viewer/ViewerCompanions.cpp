#include "viewer/ViewerCompanions.h"

#include <QImage>
#include <QMenu>
#include <algorithm>
#include <cstdlib>

#include "config/window/ConfigDialog.h"
#include "export/ExportSource.h"
#include "export/window/RecordingActions.h"
#include "library/Drives.h"
#include "library/RecordName.h"
#include "library/RecordingFiles.h"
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
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindow.h"
#include "ui/skin/SkinEdit.h"
#include "viewer/DrivingEventsMenu.h"

ViewerCompanions::ViewerCompanions(PlaybackController* controller, int languageIndex,
                                   WorkFolder* workFolder, QObject* parent)
    : QObject(parent), controller_(controller), language_(languageIndex), workFolder_(workFolder) {}

// Defined here because the header only forward-declares PrintCommand, and the unique_ptr needs the
// complete type to delete it.
ViewerCompanions::~ViewerCompanions() = default;

void ViewerCompanions::Attach(MainWindow* window) {
  window_ = window;
  // This signal is the only source of the label that Print puts in the report, so a recording
  // loaded before Attach would leave it empty.
  connect(controller_, &PlaybackController::recordingLoaded, this,
          [this](int, const QString& fileName) { fileNameLabel_ = fileName; });
  // A right click on a row of either record list offers the clip export, the GPX track and
  // the containing folder of that recording (with the open one, its driving event), or the
  // export of a drive; and anywhere, drive rows and the speed unit.
  for (IconListView* list : {window_->RecordList()->ListA(), window_->RecordList()->ListB()}) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
      QMenu menu(window_);
      // A click beside the rows gives an invalid index, hence row -1; the two entries below are
      // offered all the same.
      AddRowActions(&menu, list->indexAt(at).row());
      menu.addSeparator();
      QAction* drives = menu.addAction(maintext::Text(maintext::kShowDrives));
      drives->setCheckable(true);
      // The check mark is set before the connection is made; the other way round, merely opening
      // the menu would emit toggled and switch the window's setting.
      drives->setChecked(window_->DriveRows());
      connect(drives, &QAction::toggled, window_, &MainWindow::SetDriveRows);
      QAction* mph = menu.addAction(maintext::Text(maintext::kSpeedInMph));
      mph->setCheckable(true);
      mph->setChecked(window_->Drives().unit == SpeedUnit::kMiles);
      connect(mph, &QAction::toggled, window_, [this](bool on) {
        window_->SetSpeedUnit(on ? SpeedUnit::kMiles : SpeedUnit::kKilometres);
      });
      // The position comes in viewport coordinates, as for every Qt scroll area, so the viewport
      // maps it to the screen. exec blocks, which lets the menu live on the stack.
      menu.exec(list->viewport()->mapToGlobal(at));
    });
  }
}

void ViewerCompanions::AddRowActions(QMenu* menu, int row) {
  const RecordListView& view = window_->ListView();
  const RecordingTable& table = window_->Table();
  const QString folder = window_->RecordingFolder();
  const SpeedUnit unit = window_->Drives().unit;
  ExportContext context{{}, language_, unit};
  context.cardRecordings = CardDriveRecordings(folder, table);
  if (const RecordListView::DriveRow* drive = view.DriveOfRow(row)) {
    // From the drive's earliest listed recording to the drive's end.
    const int first = *std::min_element(drive->members.begin(), drive->members.end());
    const QDateTime start = drives::StartOfRecId(table[static_cast<size_t>(first)].recId);
    const int64_t skipped =
        start.isValid() && drive->key >= 0 ? start.toMSecsSinceEpoch() - drive->key : 0;
    AddDriveExportAction(menu, window_,
                         FilesOf(folder, table[static_cast<size_t>(first)]).MainPath(),
                         drive->lengthMs - skipped, context);
    const std::vector<int>& members = drive->members;
    if (std::find(members.begin(), members.end(), controller_->RecordIndex()) != members.end())
      AddDrivingEventsMenu(menu, controller_, window_->OpenRecordingDrive());
    return;
  }
  const int recordIndex = view.RecordIndexOfRow(row);
  if (recordIndex < 0 || static_cast<size_t>(recordIndex) >= table.size()) return;
  // The GPX track and the folder come from the front camera's file; the clip takes the rear
  // camera's own file too when the recording has one (its entry in the context).
  const QString path = FilesOf(folder, table[static_cast<size_t>(recordIndex)]).MainPath();
  AddRecordingActions(menu, window_, path, context);
  if (recordIndex != controller_->RecordIndex()) return;
  // The open recording: its driving event nearest the position.
  const std::vector<DrivingEvent>& events = controller_->Telemetry().Timeline().Events();
  const int64_t positionMs = int64_t{controller_->PositionSecond()} * 1000;
  const DrivingEvent* nearest = nullptr;
  for (const DrivingEvent& event : events) {
    if (!nearest ||
        std::llabs(event.timeMs - positionMs) < std::llabs(nearest->timeMs - positionMs))
      nearest = &event;
  }
  if (nearest) {
    // Its events are timed in the file playing: an action camera's recording plays a chapter
    // file at a time.
    AddEventExportAction(menu, window_, controller_->MainPlayer().Path(), nearest->startMs,
                         nearest->endMs, context);
  }
  AddDrivingEventsMenu(menu, controller_, window_->OpenRecordingDrive());
}

std::optional<QString> ViewerCompanions::RunMemo(QWidget* owner, const QString& memo) {
  const int recordIndex = controller_->RecordIndex();
  const RecordingTable& table = controller_->Recordings();
  if (recordIndex < 0 || static_cast<size_t>(recordIndex) >= table.size()) return std::nullopt;
  MemoDialog dialog(owner, window_, &controller_->Database(),
                    NotesRowKey(table[static_cast<size_t>(recordIndex)]), language_);
  dialog.SetMemoText(memo);
  std::optional<QString> saved;
  connect(&dialog, &MemoDialog::memoSaved, &dialog,
          [&saved](const QString& text) { saved = text; });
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
  const QImage rear = controller_->VideoStreamCount() > 1
                          ? controller_->MainPlayer().Grab(Camera::kRear)
                          : QImage();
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
    ReportPageInputs inputs = MakeReportInputs(timeline, hasMetadata, controller_->PositionSecond(),
                                               fileNameLabel_, controller_->VideoStreamCount(),
                                               window_->MemoDisplay()->Text(), language_);
    inputs.unit = window_->Drives().unit;
    return inputs;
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
  // A print command that already exists gets the new opener at once. An empty opener only clears
  // the stored one; the existing command keeps what it has.
  if (print_ && previewOpener_) print_->SetPreviewOpener(previewOpener_);
}
