/*
 * Turns what the playback controller emits into the texts, buttons and gauge of the main window.
 * The constructor connects the signals, and the slots then set the controls reached through
 * controls_. The name line is shared by the recording's name and the skip notice: while
 * skipNotice_ runs, a new name is only stored in recordingName_, and EndSkipNotice shows the
 * latest one. Speeds and distances are formatted in unit_, and changing it redraws them.
 */
#include "ui/main/StatusPanel.h"

#include <algorithm>

#include "playback/PlaybackController.h"
#include "playback/PlaybackRules.h"
#include "ui/main/ControlState.h"
#include "ui/main/LayoutQt.h"
#include "ui/main/MainTexts.h"
#include "ui/main/MainWindowControls.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinLabel.h"

namespace {

namespace id = mainlayout::id;
using mainlayout::StaticRole;
using Controller = PlaybackController;

// A skipped recording is told in the name line, in this colour, for this long.
const QColor kNoticeColour{255, 176, 0};
constexpr int kSkipNoticeMs = 5000;

// Takes the colour from the layout table, so that the line gets its own colour back after a
// notice; white is used only when the table has no such line.
QColor NameLineColour() {
  for (const mainlayout::StaticPlacement& placement : mainlayout::kStatics) {
    if (placement.role == StaticRole::RecordingName) return mainlayout::ToQColor(placement.colour);
  }
  return Qt::white;
}

}  // namespace

StatusPanel::StatusPanel(QWidget* window, PlaybackController* controller,
                         const MainWindowControls* controls, int languageIndex)
    : QObject(window),
      window_(window),
      controller_(controller),
      controls_(controls),
      language_(languageIndex) {
  // The slots must exist before ShowGauge indexes them. shownGauge_ starts at -1, so ShowGauge(0)
  // makes and shows the first needle instead of returning early.
  gauge_.assign(skin::bitmap::kGaugeNeedles, nullptr);
  ShowGauge(0);
  skipNotice_.setSingleShot(true);
  connect(&skipNotice_, &QTimer::timeout, this, &StatusPanel::EndSkipNotice);
  connect(controller_, &Controller::recordingLoaded, this,
          [this](int, const QString& fileName) { ShowRecordingName(fileName); });
  connect(controller_, &Controller::recordingSkipped, this, &StatusPanel::ShowSkipped);
  connect(controller_, &Controller::positionChanged, this, &StatusPanel::ShowPosition);
  connect(controller_, &Controller::tripSummaryChanged, this, &StatusPanel::ShowTripSummary);
  connect(controller_, &Controller::rateChanged, this, &StatusPanel::ShowRate);
  connect(controller_, &Controller::soundChanged, this, [this](bool on) { ShowSound(on); });
}

void StatusPanel::Reset() {
  controls_->Static(StaticRole::Time)->SetText(QString());
  ShowRecordingName(QString());
  const bool km = unit_ == SpeedUnit::kKilometres;
  controls_->Static(StaticRole::Speed)
      ->SetText(km ? mainlayout::kZeroSpeedText.Translated()
                   : PlaybackRules::ResetSpeedText(unit_));
  controls_->Static(StaticRole::Distance)
      ->SetText(km ? mainlayout::kZeroDistanceText.Translated()
                   : PlaybackRules::ResetDistanceText(unit_));
  controls_->Static(StaticRole::AverageMax)
      ->SetText(km ? mainlayout::kZeroAverageMaxText.Translated()
                   : PlaybackRules::ResetSummaryText(unit_));
  ShowGauge(0);
}

void StatusPanel::ShowRecordingName(const QString& name) {
  recordingName_ = name;
  if (!skipNotice_.isActive()) controls_->Static(StaticRole::RecordingName)->SetText(name);
}

void StatusPanel::ShowSkipped(const QString& fileName) {
  SkinLabel* line = controls_->Static(StaticRole::RecordingName);
  line->SetTextColour(kNoticeColour);
  line->SetText(maintext::Text(maintext::kSkipped).arg(fileName));
  // Starting a running timer restarts it, so a second skip replaces the first notice and gets the
  // full 5 seconds.
  skipNotice_.start(kSkipNoticeMs);
}

void StatusPanel::EndSkipNotice() {
  SkinLabel* line = controls_->Static(StaticRole::RecordingName);
  line->SetTextColour(NameLineColour());
  line->SetText(recordingName_);
}

void StatusPanel::ShowPosition(int second, int duration) {
  // The chapter's start is added to give the time within the whole recording: second 12 of a
  // chapter starting at 60 is passed on as 72. A negative duration blanks the time.
  controls_->Static(StaticRole::Time)
      ->SetText(duration < 0 ? QString()
                             : PlaybackRules::TimeText(second + controller_->ChapterStartSecond(),
                                                       controller_->RecordingDuration()));
  // The current speed and the gauge follow the position; nothing open shows no speed.
  const std::vector<int>& speeds = controller_->Telemetry().Timeline().Speeds();
  // The speed table is indexed by second without the chapter's start. A position outside the
  // table, or no open recording, counts as 0 km/h, which also sets the gauge.
  const bool known =
      controller_->HasRecording() && second >= 0 && static_cast<size_t>(second) < speeds.size();
  const int kmh = known ? speeds[static_cast<size_t>(second)] : 0;
  controls_->Static(StaticRole::Speed)->SetText(PlaybackRules::SpeedText(kmh, unit_));
  ShowGauge(PlaybackRules::GaugeIndex(kmh));
}

void StatusPanel::ShowTripSummary() {
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  const QString distance = PlaybackRules::DistanceText(timeline.DistanceMetres(), unit_);
  controls_->Static(StaticRole::Distance)
      ->SetText(distance.isEmpty() ? PlaybackRules::ResetDistanceText(unit_) : distance);
  controls_->Static(StaticRole::AverageMax)
      ->SetText(
          PlaybackRules::SpeedSummaryText(timeline.AverageSpeed(), timeline.MaximumSpeed(), unit_));
  // The speed of the position shown, now that the speed table is read.
  ShowPosition(controller_->CurrentSecond(), controller_->Duration());
}

void StatusPanel::SetSpeedUnit(SpeedUnit unit) {
  if (unit == unit_) return;
  // The unit must be stored before the redraw, because both branches format with it.
  unit_ = unit;
  if (controller_->HasRecording()) {
    ShowTripSummary();
  } else {
    Reset();
  }
}

void StatusPanel::ShowRate(int rateIndex) {
  SkinButton* label = controls_->Button(id::kNormalSpeed);
  label->setText(PlaybackRules::RateLabel(rateIndex));
  label->setEnabled(rateIndex != PlaybackRules::kNormalRateIndex);
  // The cast relies on the controller's state values matching those of ControlState. With a
  // recording open, rate index 6 leaves only slower enabled and index 0 only faster; with none
  // open both are disabled.
  const bool open = IsOpen(static_cast<ControlState>(controller_->State()));
  controls_->Button(id::kSlower)->setEnabled(open && rateIndex > 0);
  controls_->Button(id::kFaster)->setEnabled(open && rateIndex < 6);
}

void StatusPanel::ShowSound(bool on) {
  controls_->Button(id::kMute)->setVisible(on);
  controls_->Button(id::kUnmute)->setVisible(!on);
}

void StatusPanel::ShowGauge(int index) {
  // An index out of range stops at the first or last needle, so it is valid for gauge_ below.
  gaugeIndex_ = std::clamp(index, 0, skin::bitmap::kGaugeNeedles - 1);
  if (shownGauge_ == gaugeIndex_) return;
  // Each needle is a window of its own shape, made the first time the gauge reaches it
  // (shaping all of them would double the start-up time) and kept; the gauge moves by
  // showing one needle and hiding the one shown.
  SkinButton*& needle = gauge_[static_cast<size_t>(gaugeIndex_)];
  if (!needle) {
    needle = new SkinButton(window_);
    const int picture = skin::bitmap::GaugeNeedle(gaugeIndex_);
    // The needle is disabled below, so it needs the picture as its disabled face as well as its
    // normal one.
    needle->SetSkin(picture, 0, 0, picture, skin::bitmap::GaugeMask(gaugeIndex_));
    needle->move(mainlayout::kGauge.x, mainlayout::kGauge.y);
    needle->setEnabled(false);
  }
  // The new needle is shown before the old one is hidden, so the gauge is not left without a
  // needle between the two calls.
  needle->show();
  if (shownGauge_ >= 0) gauge_[static_cast<size_t>(shownGauge_)]->hide();
  shownGauge_ = gaugeIndex_;
}
