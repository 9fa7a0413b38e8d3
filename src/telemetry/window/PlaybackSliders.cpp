/*
 * Translates between slider positions, seconds and levels in both directions. Controller signals
 * move the thumbs, and slider gestures go back to the controller as seeks and levels. While
 * dragging_ is set, position updates leave the time thumb alone, and dragSecond_ carries the
 * chosen second from press through drag to release, where the seek happens. The time track has two
 * scales: the open recording's timeline, or a whole drive spread over the slider's range.
 */
#include "telemetry/window/PlaybackSliders.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

#include "playback/PlaybackController.h"
#include "playback/PlaybackRules.h"
#include "telemetry/TimeSlider.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinSlider.h"

namespace {
constexpr int kTipAboveCursor = 10;
}

PlaybackSliders::PlaybackSliders(PlaybackController* controller, SkinSlider* time,
                                 SkinSlider* volume, SkinSlider* brightness, ColorToolTip* tip,
                                 QObject* parent)
    : QObject(parent),
      controller_(controller),
      time_(time),
      volume_(volume),
      brightness_(brightness),
      tip_(tip) {
  if (time_) {
    connect(time_, &SkinSlider::pressed, this, &PlaybackSliders::OnTimePressed);
    connect(time_, &SkinSlider::dragged, this, &PlaybackSliders::OnTimeDragged);
    connect(time_, &SkinSlider::released, this, &PlaybackSliders::OnTimeReleased);
    time_->installEventFilter(this);
    // Nothing is played before a recording opens: without a progress value the track would
    // be drawn as played over its whole width.
    time_->SetValue(0);
    connect(controller_, &PlaybackController::positionChanged, this,
            [this](int second, int) { ShowTimePosition(second); });
    // Spanning a drive, the track marks where each recording begins.
    connect(controller_, &PlaybackController::driveChanged, this, [this] {
      std::vector<int> seams;
      const DriveTimeline& drive = controller_->Drive();
      if (drive.IsDrive()) {
        // Starts at the second part, so the drive's first recording gets no mark.
        for (size_t i = 1; i < drive.Parts().size(); ++i)
          seams.push_back(DriveValue(static_cast<int>(drive.Parts()[i].startMs / 1000)));
      }
      // Outside a drive the list is empty, which clears the marks of an earlier drive.
      time_->SetMarks(std::move(seams));
      ShowTimePosition(controller_->CurrentSecond());
    });
  }
  for (SkinSlider* slider : {volume_.data(), brightness_.data()}) {
    if (!slider) continue;
    const bool isVolume = slider == volume_;
    // One handler takes all three signals, so a plain click sets the level just as a drag does.
    for (auto signal : {&SkinSlider::pressed, &SkinSlider::dragged, &SkinSlider::released}) {
      connect(slider, signal, this,
              isVolume ? &PlaybackSliders::OnVolume : &PlaybackSliders::OnBrightness);
    }
  }
  if (volume_) {
    volume_->SetPos(controller_->Volume());
    volume_->SetValue(controller_->Volume());
    connect(controller_, &PlaybackController::soundChanged, this, [this](bool, int volume) {
      volume_->SetPos(volume);
      volume_->SetValue(volume);
    });
  }
  if (brightness_) {
    brightness_->SetPos(controller_->Brightness());
    brightness_->SetValue(controller_->Brightness());
    connect(controller_, &PlaybackController::brightnessChanged, this, [this](int brightness) {
      brightness_->SetPos(brightness);
      brightness_->SetValue(brightness);
    });
  }
}

void PlaybackSliders::ShowTimePosition(int second) {
  if (dragging_) return;  // the thumb stays under the user's finger
  int pos = 0;
  if (controller_->Drive().IsDrive()) {
    // Over a drive the passed second is ignored, because it counts within the open recording only.
    pos = DriveValue(controller_->DriveSecond());
  } else {
    const std::vector<int>& x = controller_->Telemetry().Timeline().TimelineX();
    // The timeline holds one x per second; a second outside it leaves the thumb at 0.
    if (second >= 0 && static_cast<size_t>(second) < x.size()) pos = x[static_cast<size_t>(second)];
  }
  time_->SetPos(pos);
  time_->SetValue(pos);
}

int PlaybackSliders::DriveSeconds() const {
  return static_cast<int>(controller_->Drive().LengthMs() / 1000);
}

int PlaybackSliders::DriveValue(int driveSecond) const {
  const int seconds = DriveSeconds();
  const int range = time_->Model().Maximum();
  // The product is taken in 64 bits so a long drive cannot overflow it. With a range of 600 and a
  // drive of 7200 s, second 1800 lands at 150. A drive shorter than one second gives 0 instead of
  // dividing by zero.
  return seconds > 0 ? static_cast<int>(int64_t{driveSecond} * range / seconds) : 0;
}

int PlaybackSliders::SecondAt(int x) const {
  if (controller_->Drive().IsDrive()) {
    // At least 1, since it is the divisor below. Inverse of DriveValue, rounded down: with range
    // 600 over 7200 s one position covers 12 s, so second 1805 maps to 150 and comes back as 1800.
    const int range = std::max(time_->Model().Maximum(), 1);
    return static_cast<int>(int64_t{std::clamp(x, 0, range)} * DriveSeconds() / range);
  }
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  return TimeSliderSecond(x, timeline.TimelineX(), timeline.PixelsPerSecond(), timeline.Duration());
}

void PlaybackSliders::OnTimePressed() {
  // dragging_ stays false here, so the drag handler ignores the moves that follow.
  if (controller_->Duration() < 0) return;  // nothing open
  dragging_ = true;
  time_->setCursor(Qt::PointingHandCursor);
  // An event filter sees the press before the slider does, so pressX_ already belongs to this
  // press.
  dragSecond_ = SecondAt(pressX_);
  ShowTip(tip_, PlaybackRules::MinutesSecondsText(dragSecond_));
}

void PlaybackSliders::OnTimeDragged() {
  if (!dragging_) return;
  time_->SetValue(time_->GetPos());
  dragSecond_ = SecondAt(time_->GetPos());
  QWidget* top = time_->window();
  // Leaving the window only hides the tooltip; dragSecond_ keeps following the thumb and the
  // release still seeks.
  if (top->rect().contains(top->mapFromGlobal(QCursor::pos()))) {
    ShowTip(tip_, PlaybackRules::MinutesSecondsText(dragSecond_));
  } else if (tip_) {
    tip_->Hide();
  }
}

void PlaybackSliders::OnTimeReleased() {
  // Cleared before seeking, otherwise ShowTimePosition would ignore position updates the seek
  // brings.
  dragging_ = false;
  if (controller_->Duration() < 0) {
    time_->SetPos(0);
    return;
  }
  if (controller_->Drive().IsDrive()) {
    // Anywhere on the drive: the recording there opens at that second if it is another.
    controller_->SeekDrive(std::min(dragSecond_, DriveSeconds()));
    return;
  }
  // Stored back, so DragSecond() also reports the capped second.
  dragSecond_ = std::min(dragSecond_, controller_->Duration());
  controller_->SeekSlider(dragSecond_);
}

bool PlaybackSliders::eventFilter(QObject* watched, QEvent* event) {
  // A press that ends where it began sends no release: the thumb follows playback again.
  if (watched == time_ && event->type() == QEvent::MouseButtonPress) {
    pressX_ = static_cast<QMouseEvent*>(event)->position().toPoint().x();
  }
  if (watched == time_ && event->type() == QEvent::MouseButtonRelease) {
    const bool wasDragging = dragging_;
    // Queued so that the slider handles the release first and OnTimeReleased can still seek.
    QMetaObject::invokeMethod(
        this,
        [this, wasDragging] {
          if (wasDragging && dragging_) dragging_ = false;
          time_->unsetCursor();
        },
        Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

void PlaybackSliders::OnVolume() {
  const int volume = volume_->GetPos();
  volume_->SetValue(volume);
  controller_->SetVolume(volume);
  emit wheelTargetChanged(WheelTarget::kVolume);
  ShowTip(volumeTip_ ? volumeTip_ : tip_, QString::number(volume));
}

void PlaybackSliders::OnBrightness() {
  const int brightness = brightness_->GetPos();
  brightness_->SetValue(brightness);
  controller_->SetBrightness(brightness);
  emit wheelTargetChanged(WheelTarget::kBrightness);
  // Only the label is rescaled: 0 reads -150, 50 reads 0 and 100 reads 150, while the controller
  // gets the raw position.
  ShowTip(brightnessTip_ ? brightnessTip_ : tip_, QString::number(3 * brightness - 150));
}

void PlaybackSliders::SetLevelTips(ColorToolTip* volume, ColorToolTip* brightness) {
  volumeTip_ = volume;
  brightnessTip_ = brightness;
}

void PlaybackSliders::ShowTip(ColorToolTip* tip, const QString& text) {
  if (!tip) return;
  const QPoint at = QCursor::pos();
  tip->Show(text, at.x(), at.y() - kTipAboveCursor);
}
