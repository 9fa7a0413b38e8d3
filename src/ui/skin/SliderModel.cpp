/*
 * Converts between slider values and pixels and tracks one press from Press through Move to
 * Release and CaptureEnded. Every position change passes through Limit, which applies the range
 * and then the selection once one is set. Integer division truncates, so the methods add half a
 * step where they want rounding.
 */
#include "ui/skin/SliderModel.h"

#include <algorithm>

void SliderModel::SetGeometry(int controlWidth, int thumbWidth) {
  controlWidth_ = controlWidth;
  thumbWidth_ = thumbWidth;
  trackWidth_ = std::max(0, controlWidth - thumbWidth);
  selectionStartX_ = PixelOf(selectionStart_);
  selectionEndX_ = PixelOf(selectionEnd_);
  if (progressSet_) progressX_ = PixelOf(progressValue_);
}

int SliderModel::PixelOf(int value) const {
  if (Range() == 0) return 0;
  // The result is the thumb's centre plus 1. With a track of 100, a thumb of 10 and range 0..50,
  // value 25 gives 50 + 5 + 1 = 56.
  return (value - minimum_) * trackWidth_ / Range() + thumbWidth_ / 2 + 1;
}

int SliderModel::Limit(int p) const {
  p = std::clamp(p, minimum_, maximum_);
  if (selectionLimited_)
    p = std::clamp(p, selectionStart_, std::max(selectionStart_, selectionEnd_));
  return p;
}

bool SliderModel::SetRangeMax(int m) {
  if (m == 0) {
    minimum_ = 0;
    // A zero-length range would make the divisions by Range() fail.
    maximum_ = 1;
  } else {
    minimum_ = std::min(0, m);
    maximum_ = std::max(0, m);
  }
  // The selection shrinks before the position, because Limit reads it. With selection 0..80 and
  // position 70, a new maximum of 50 moves both the selection end and the position to 50.
  selectionStart_ = std::clamp(selectionStart_, minimum_, maximum_);
  selectionEnd_ = std::clamp(selectionEnd_, minimum_, maximum_);
  selectionStartX_ = PixelOf(selectionStart_);
  selectionEndX_ = PixelOf(selectionEnd_);
  const int old = position_;
  position_ = Limit(position_);
  return position_ != old;
}

void SliderModel::SetSelection(int m) {
  selectionStart_ = std::clamp(std::min(0, m), minimum_, maximum_);
  selectionEnd_ = std::clamp(std::max(0, m), minimum_, maximum_);
  selectionLimited_ = true;
  selectionStartX_ = PixelOf(selectionStart_);
  selectionEndX_ = PixelOf(selectionEnd_);
  position_ = Limit(position_);
}

bool SliderModel::SetPos(int p) {
  if (p == position_ || !enabled_ || buttonHeld_) return false;
  const int old = position_;
  position_ = Limit(p);
  return position_ != old;
}

void SliderModel::SetValue(int v) {
  progressValue_ = v;
  progressSet_ = true;
  progressX_ = PixelOf(v);
}

int SliderModel::ThumbX() const {
  if (Range() == 0) return 0;
  return trackWidth_ * (position_ - minimum_) / Range();
}

// Unlike SetPos, this works while the button is held, as Press and Move need.
bool SliderModel::Apply(int p) {
  if (p == position_ || !enabled_) return false;
  const int old = position_;
  position_ = Limit(p);
  return position_ != old;
}

bool SliderModel::Press(int x) {
  positionAtPress_ = position_;
  buttonHeld_ = true;
  if (dragging_) return false;
  const int thumbX = ThumbX();
  if (thumbX < x && x < thumbX + thumbWidth_) {
    dragOffset_ = x - thumbX;
    dragging_ = true;
    return false;
  }
  const int xt = x - thumbWidth_ / 2;
  if (xt < 0 || xt > trackWidth_ || trackWidth_ == 0) return false;
  // Rounds to the nearer position when the click lies right of the thumb.
  const int r = thumbX < xt ? trackWidth_ / Range() / 2 : 0;
  // With a track of 100, range 0..10 and a thumb of 10, a click at x = 62 gives xt = 57. From
  // position 0, r is 5 and the result is 6; from position 10, r is 0 and it is 5. No drag starts.
  return Apply(minimum_ + (xt + r) * Range() / trackWidth_);
}

bool SliderModel::Move(int x) {
  if (!dragging_) return false;
  const int d = x - dragOffset_;
  int p;
  if (trackWidth_ == 0 || d > trackWidth_) {
    p = maximum_;
  } else if (d < 0) {
    p = minimum_;
  } else {
    p = minimum_ + Range() * (d + trackWidth_ / Range() / 2) / trackWidth_;
  }
  Apply(p);
  return true;
}

void SliderModel::Release() {
  buttonHeld_ = false;
  dragging_ = false;
}

bool SliderModel::CaptureEnded() {
  if (position_ == positionAtPress_) return false;
  // Moving the press position along makes a second call return false.
  positionAtPress_ = position_;
  return true;
}

std::vector<SliderModel::Span> SliderModel::PaintPlan() const {
  const int w = controlWidth_;
  const int px = std::clamp(progressX_, 0, w);
  if (!enabled_) return {{kFrameDisabled, 0, px}, {kFrameOutside, px, w}};
  if (selectionStartX_ >= selectionEndX_) return {{kFrameOutside, 0, w}};
  if (progressX_ != 0) return {{kFramePlayed, 0, px}, {kFrameAhead, px, w}};
  const int end = std::clamp(selectionEndX_, 0, w);
  // These spans overlap on purpose: the outside frame is painted over the played one from the
  // selection's end, so their order matters.
  return {{kFramePlayed, 0, w}, {kFrameOutside, end, w}};
}

SliderModel::ThumbImage SliderModel::Thumb() const {
  if (!enabled_) return kThumbDisabled;
  return dragging_ ? kThumbPressed : kThumbNormal;
}
