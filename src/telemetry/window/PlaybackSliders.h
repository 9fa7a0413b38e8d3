#pragma once

#include <QObject>
#include <QPointer>

class ColorToolTip;
class SkinSlider;
class PlaybackController;

// What the main window does with its time, volume and brightness sliders, connected once:
// the time slider follows the playing second, freezes its thumb while dragged (the tooltip
// shows the second under the thumb) and seeks both players on release (while drives are shown
// it spans the open recording's drive, marks where each recording begins and a release opens
// the recording under the thumb at that second); the volume slider
// sets the volume and switches the sound on; the brightness slider sets the brightness of
// every picture. Each slider also tells which one the mouse wheel acts on.
class PlaybackSliders : public QObject {
  Q_OBJECT

 public:
  enum class WheelTarget { kVolume, kBrightness };
  Q_ENUM(WheelTarget)

  // Any slider may be null. The tooltip (optional) shows times and values above the cursor.
  PlaybackSliders(PlaybackController* controller, SkinSlider* time, SkinSlider* volume,
                  SkinSlider* brightness, ColorToolTip* tip = nullptr, QObject* parent = nullptr);

  // Tooltips of their own for the volume and the brightness values (the time tooltip
  // otherwise shows them too).
  void SetLevelTips(ColorToolTip* volume, ColorToolTip* brightness);

  bool Dragging() const { return dragging_; }
  int DragSecond() const { return dragSecond_; }

 signals:
  void wheelTargetChanged(PlaybackSliders::WheelTarget target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnTimePressed();
  void OnTimeDragged();
  void OnTimeReleased();
  void OnVolume();
  void OnBrightness();
  void ShowTip(ColorToolTip* tip, const QString& text);
  // The second under a pixel of the time slider: of the recording, or of the drive while the
  // slider spans one.
  int SecondAt(int x) const;
  // The thumb at the recording's second (or the drive's position while it spans one).
  void ShowTimePosition(int second);
  int DriveSeconds() const;
  int DriveValue(int driveSecond) const;

  PlaybackController* controller_;
  QPointer<SkinSlider> time_;
  QPointer<SkinSlider> volume_;
  QPointer<SkinSlider> brightness_;
  QPointer<ColorToolTip> tip_;
  QPointer<ColorToolTip> volumeTip_;
  QPointer<ColorToolTip> brightnessTip_;
  bool dragging_ = false;
  int dragSecond_ = 0;
  int pressX_ = 0;  // where the last press on the time slider went down
};
