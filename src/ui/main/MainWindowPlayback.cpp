// What the playback controller emits, shown in the main window's own controls, and the
// playback commands that need the window's list.
#include <QApplication>

#include "library/window/IconListView.h"
#include "library/window/RecordListPanel.h"
#include "playback/PlaybackController.h"
#include "playback/PlaybackRules.h"
#include "playback/window/VideoView.h"
#include "telemetry/window/PlaybackSliders.h"
#include "ui/main/MainWindow.h"
#include "ui/main/LayoutQt.h"
#include "ui/main/MainTexts.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"

namespace {

namespace id = mainlayout::id;
using mainlayout::StaticRole;
using Controller = PlaybackController;

}  // namespace

void MainWindow::ConnectController() {
  connect(controller_, &Controller::controlStateChanged, this,
          [this](ControlState state) { ShowControlState(state); });
  connect(controller_, &Controller::recordingLoaded, this,
          [this](int, const QString& fileName) { ShowRecordingLoaded(fileName); });
  connect(controller_, &Controller::currentRowChanged, this, &MainWindow::MarkCurrentRow);
  // A step to another row makes the wheel leave the volume alone until a slider is touched.
  connect(controller_, &Controller::steppedToRow, this, [this] {
    if (wheelTarget_ == id::kVolumeSlider) wheelTarget_ = 0;
  });
  connect(controller_, &Controller::loadFailed, this,
          [this](Controller::LoadFailure failure) { ShowLoadFailure(static_cast<int>(failure)); });
  connect(controller_, &Controller::recordingSkipped, this, &MainWindow::ShowSkipped);
  connect(controller_, &Controller::openingChanged, this, &MainWindow::ShowOpening);
  connect(controller_, &Controller::recordingsLost, this, [this] { ShowList(); });
  connect(controller_, &Controller::positionChanged, this, &MainWindow::ShowPosition);
  connect(controller_, &Controller::tripSummaryChanged, this, &MainWindow::ShowTripSummary);
  connect(controller_, &Controller::rateChanged, this, &MainWindow::ShowRate);
  connect(controller_, &Controller::soundChanged, this, &MainWindow::ShowSound);
  connect(controller_, &Controller::brightnessChanged, this,
          [this](int brightness) { settings_.bright = brightness; });
  connect(controller_, &Controller::mirrorChanged, this, [this](Camera camera, bool on) {
    (camera == Camera::kFront ? settings_.mirrorCam1 : settings_.mirrorCam2) = on ? 1 : 0;
    if (camera == Camera::kFront) SetCameraLabel();
  });
  connect(controller_, &Controller::memoChanged, this, [this](const QString& memo) {
    memoDisplay_->SetText(memo);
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

void MainWindow::SelectRecording(int row) { controller_->SelectRecording(row); }

// While a recording opens the list takes no clicks or keys and the window shows the wait
// cursor; the list gets its keyboard focus back afterwards.
void MainWindow::ShowOpening(bool opening) {
  if (opening) {
    listFocusBeforeOpen_ = recList_->isAncestorOf(QApplication::focusWidget());
    recList_->setEnabled(false);
    setCursor(Qt::WaitCursor);
    return;
  }
  recList_->setEnabled(true);
  unsetCursor();
  if (listFocusBeforeOpen_) recList_->VisibleList()->setFocus();
  listFocusBeforeOpen_ = false;
}

void MainWindow::ShowRecordingLoaded(const QString& fileName) {
  ShowRecordingName(fileName);
  frontView_->setVisible(!controller_->IsFullScreen());
  ApplyControlLooks();
}

void MainWindow::MarkCurrentRow(int row) {
  if (markedRow_ >= 0 && markedRow_ != row) {
    recList_->SetItemData(markedRow_, RecordListView::kItemNormal);
  }
  markedRow_ = row;
  listView_.currentRow = row;
  if (row >= 0) {
    recList_->SetItemData(row, RecordListView::kItemCurrent);
    recList_->SelectRow(row);
  } else {
    recList_->ClearSelection();
  }
}

namespace {
// A skipped recording is told in the name line, in this colour, for this long.
const QColor kNoticeColour{255, 176, 0};
constexpr int kSkipNoticeMs = 5000;

QColor NameLineColour() {
  for (const mainlayout::StaticPlacement& placement : mainlayout::kStatics) {
    if (placement.role == StaticRole::RecordingName) return mainlayout::ToQColor(placement.colour);
  }
  return Qt::white;
}
}  // namespace

void MainWindow::ShowRecordingName(const QString& name) {
  recordingName_ = name;
  if (!skipNotice_.isActive()) SetStaticText(StaticRole::RecordingName, name);
}

void MainWindow::ShowSkipped(const QString& fileName) {
  Static(StaticRole::RecordingName)->SetTextColour(kNoticeColour);
  SetStaticText(StaticRole::RecordingName, Tr(maintext::kSkipped, language_).arg(fileName));
  skipNotice_.start(kSkipNoticeMs);
}

void MainWindow::EndSkipNotice() {
  Static(StaticRole::RecordingName)->SetTextColour(NameLineColour());
  SetStaticText(StaticRole::RecordingName, recordingName_);
}

void MainWindow::ShowLoadFailure(int failure) {
  const bool driveGone = failure == static_cast<int>(Controller::LoadFailure::kInvalidDrive);
  ShowMessageBox(this, kMbWarning,
                 Tr(driveGone ? maintext::kInvalidDrive : maintext::kLoadingError, language_), 0,
                 1);
}

void MainWindow::ShowPosition(int second, int duration) {
  SetStaticText(StaticRole::Time,
                duration < 0 ? QString() : PlaybackRules::TimeText(second, duration));
  // The current speed and the gauge follow the position; nothing open shows no speed.
  const std::vector<int>& speeds = controller_->Telemetry().Timeline().Speeds();
  const bool known =
      controller_->HasRecording() && second >= 0 && static_cast<size_t>(second) < speeds.size();
  const int kmh = known ? speeds[static_cast<size_t>(second)] : 0;
  SetStaticText(StaticRole::Speed, PlaybackRules::SpeedText(kmh));
  ShowGauge(PlaybackRules::GaugeIndex(kmh));
}

void MainWindow::ShowTripSummary() {
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  const QString distance = PlaybackRules::DistanceText(timeline.DistanceMetres());
  SetStaticText(StaticRole::Distance,
                distance.isEmpty() ? PlaybackRules::kResetDistanceText : distance);
  SetStaticText(StaticRole::AverageMax,
                PlaybackRules::SpeedSummaryText(timeline.AverageSpeed(), timeline.MaximumSpeed()));
  // The speed of the position shown, now that the speed table is read.
  ShowPosition(controller_->CurrentSecond(), controller_->Duration());
}

void MainWindow::ShowRate(int rateIndex) {
  SkinButton* label = Button(id::kNormalSpeed);
  label->setText(PlaybackRules::RateLabel(rateIndex));
  label->setEnabled(rateIndex != PlaybackRules::kNormalRateIndex);
  const bool open = IsOpen(State());
  Button(id::kSlower)->setEnabled(open && rateIndex > 0);
  Button(id::kFaster)->setEnabled(open && rateIndex < 6);
}

void MainWindow::ShowSound(bool on, int volume) {
  settings_.volume = volume;
  Button(id::kMute)->setVisible(on);
  Button(id::kUnmute)->setVisible(!on);
}

void MainWindow::ShowFullScreen(bool shown) {
  frontView_->setVisible(!shown && controller_->HasRecording());
  ApplyControlLooks();
}

void MainWindow::OnFileStep(int direction) {
  direction < 0 ? controller_->PreviousFile() : controller_->NextFile();
}

void MainWindow::OnListEnter(int row) {
  if (row < 0 || listView_.RecordIndexOfRow(row) < 0) return;
  if (row != CurrentRow()) {
    SelectRecording(row);
  } else {
    controller_->RunKeyCommand(KeyCommand::kFullScreen);
  }
  recList_->VisibleList()->setFocus();
}
