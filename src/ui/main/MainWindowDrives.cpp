// Drive rows of the record list: the recordings' lengths measured on a worker, the list
// rebuilt (and the time slider's drive told) as they arrive, the setting kept.
#include "library/RecordName.h"
#include "library/RecordingFiles.h"
#include "playback/PlaybackController.h"
#include "ui/main/LayoutQt.h"
#include "ui/main/MainWindow.h"
#include "ui/main/StatusPanel.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinCatalogue.h"

void MainWindow::ConnectDrives() {
  connect(&lengths_, &RecordingLengths::measured, this,
          [this](int first, const std::vector<int64_t>& lengths) {
            list_->SetLengths(first, lengths);
            controller_->SetRecordingLengths(first, lengths);
            if (list_->DriveRows()) ShowList();
          });
}

void MainWindow::MeasureLengths() {
  const RecordingTable& table = controller_->Recordings();
  if (!list_->DriveRows() || table.empty()) {
    lengths_.Stop();
    return;
  }
  std::vector<QString> paths;
  paths.reserve(table.size());
  for (const RecEntry& entry : table)
    paths.push_back(FilesOf(controller_->Folder(), entry).MainPath());
  lengths_.Start(std::move(paths));
}

void MainWindow::SetDriveRows(bool on) {
  if (on == list_->DriveRows()) return;
  list_->SetDriveRows(on);
  controller_->SetDriveTimeline(on);
  driveSettings_.driveRows = on;
  // Lengths are measured once per folder; turning drives on again uses what arrived.
  if (on && !lengths_.IsRunning()) MeasureLengths();
  ShowList();
}

void MainWindow::SetSpeedUnit(SpeedUnit unit) {
  driveSettings_.unit = unit;
  status_->SetSpeedUnit(unit);
  // The dial under the needle: the background's in km/h, laid over in mph.
  if (unit == SpeedUnit::kMiles && mphDial_.isNull())
    mphDial_ = QPixmap::fromImage(LoadSkinImage(skin::bitmap::kGaugeDialMph));
  update(mainlayout::ToQRect(mainlayout::kGauge));
}
