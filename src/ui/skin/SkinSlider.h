#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "ui/skin/SkinCatalogue.h"
#include "ui/skin/SliderModel.h"

// The skinned slider of the main window (time, volume, brightness): a track drawn from a
// strip of frames with a played part, a thumb, and press / drag / release notifications.
// While the button is held, SetPos is ignored so playback cannot move the thumb under the
// user's finger.
class SkinSlider : public QWidget {
  Q_OBJECT

 public:
  // Thumb pictures are cut from this bitmap, keyed on magenta.
  static constexpr int kThumbBitmapId = skin::bitmap::kSliderThumbs;

  explicit SkinSlider(QWidget* parent = nullptr, int controlId = 0);

  int ControlId() const { return controlId_; }
  // Background strip by resource id, the control's size and the thumb's size.
  void SetSkin(int backgroundId, int width, int height, int thumbWidth, int thumbHeight);
  void SetRangeMax(int m);
  void SetSelection(int m);
  void SetPos(int p);
  int GetPos() const { return model_.Position(); }
  void SetValue(int v);
  void SetSliderEnabled(bool enabled);
  const SliderModel& Model() const { return model_; }
  // Values marked on the track by a thin line each (where one recording of a drive ends and
  // the next begins); none by default.
  void SetMarks(std::vector<int> values);

 signals:
  void hoverEntered(int controlId);  // the mouse rests on the slider
  void pressed(int controlId);       // the left button went down
  void released(int controlId);      // the press ended with a position other than at the press
  void dragged(int controlId);       // the thumb was dragged
  void hoverLeft(int controlId);     // the mouse left the slider

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int controlId_;
  SliderModel model_;
  QPixmap strip_;
  QPixmap thumbs_[3];
  std::vector<int> marks_;
  int thumbWidth_ = 0;
  int thumbHeight_ = 0;
  bool hoverNotified_ = false;
};
