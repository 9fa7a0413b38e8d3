// Drive rows of the record list: the recordings' lengths measured on a worker, the list
// rebuilt (and the time slider's drive told) as they arrive, the setting kept; the open
// recording's drive read in the background and its distance.
#include "library/Drives.h"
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
            FollowOpenDrive();
          });
  connect(controller_, &PlaybackController::recordingLoaded, this, &MainWindow::FollowOpenDrive);
  connect(controller_, &PlaybackController::recordingsLost, this, [this] { openDrive_.Reset(); });
  // The event keys go on into the drive's other recordings as their events are read.
  connect(&openDrive_, &OpenDrive::changed, this, [this] {
    std::vector<int> records;
    for (const DriveStop& stop : openDrive_.Stops()) records.push_back(stop.recordIndex);
    std::vector<PlaybackController::DriveEventAt> events;
    for (const DriveEventMark& mark : openDrive_.Telemetry().events) {
      if (mark.member >= 0 && static_cast<size_t>(mark.member) < records.size())
        events.push_back({records[static_cast<size_t>(mark.member)], mark.event});
    }
    controller_->SetDriveEvents(std::move(records), std::move(events));
  });
  connect(&openDrive_, &OpenDrive::distanceKnown, this, [this](qint64 key, double km) {
    list_->SetDriveDistance(key, km);
    if (list_->DriveRows()) ShowList();
  });
}

void MainWindow::FollowOpenDrive() {
  const RecordingTable& table = controller_->Recordings();
  const int recordIndex = controller_->RecordIndex();
  if (recordIndex < 0 || !controller_->HasRecording()) {
    openDrive_.Clear();
    return;
  }
  const Drive drive = list_->DriveOfRecording(table, recordIndex);
  if (drive.members.size() < 2) {
    openDrive_.Clear();
    return;
  }
  const std::vector<int64_t>& lengths = list_->Lengths();
  std::vector<DriveStop> stops;
  std::vector<QString> paths;
  for (int index : drive.members) {
    const RecEntry& entry = table[static_cast<size_t>(index)];
    stops.push_back({index, drives::StartOfRecId(entry.recId),
                     static_cast<size_t>(index) < lengths.size() ? lengths[index] : -1,
                     entry.type != kRecTypeNormal});
    paths.push_back(FilesOf(controller_->Folder(), entry).MainPath());
  }
  openDrive_.Show(std::move(stops), std::move(paths), driveSettings_.events);
}

void MainWindow::MeasureLengths() {
  const RecordingTable& table = controller_->Recordings();
  // Measured whether drive rows are on or not: the maps show the open recording's drive.
  if (table.empty()) {
    lengths_.Stop();
    return;
  }
  std::vector<QStringList> recordings;
  recordings.reserve(table.size());
  for (const RecEntry& entry : table) {
    const RecordingFiles files = FilesOf(controller_->Folder(), entry);
    QStringList chapters;
    for (int c = 0; c < files.ChapterCount(); ++c) chapters.append(files.ChapterPath(c));
    recordings.push_back(chapters);
  }
  lengths_.Start(std::move(recordings));
}

void MainWindow::SetDriveRows(bool on) {
  if (on == list_->DriveRows()) return;
  list_->SetDriveRows(on);
  controller_->SetDriveTimeline(on);
  driveSettings_.driveRows = on;
  // Lengths are measured once per folder, drive rows on or not.
  ShowList();
}

void MainWindow::SetSpeedUnit(SpeedUnit unit) {
  driveSettings_.unit = unit;
  status_->SetSpeedUnit(unit);
  list_->SetDistanceUnit(unit);
  if (list_->DriveRows()) ShowList();
  emit speedUnitChanged(unit);
  // The dial under the needle: the background's in km/h, laid over in mph.
  if (unit == SpeedUnit::kMiles && mphDial_.isNull())
    mphDial_ = QPixmap::fromImage(LoadSkinImage(skin::bitmap::kGaugeDialMph));
  update(mainlayout::ToQRect(mainlayout::kGauge));
}
