#pragma once

#include <vector>

// Position maths and state of the skinned slider, without a window: range, selection,
// position, the played part, and what a press, a drag and a release at a pixel do.
// Pixels are measured from the control's left edge; the thumb's left edge moves over the
// track width (control width minus thumb width).
class SliderModel {
 public:
  // Frames of the slider's background strip.
  enum Frame { kFrameDisabled = 0, kFrameOutside = 1, kFramePlayed = 2, kFrameAhead = 3 };
  // Thumb images.
  enum ThumbImage { kThumbDisabled = 0, kThumbNormal = 1, kThumbPressed = 2 };

  struct Span {
    Frame frame;
    int left;
    int right;  // exclusive
  };

  void SetGeometry(int controlWidth, int thumbWidth);
  // Range 0..m (0..1 for m = 0, m..0 for a negative m). Returns true when the position moved.
  bool SetRangeMax(int m);
  // Selection 0..m (m..0 when negative) within the range; limits every later position.
  void SetSelection(int m);
  // Ignored when unchanged, when disabled and while the button is held. Returns true when
  // the position changed.
  bool SetPos(int p);
  // The played part's boundary.
  void SetValue(int v);
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Left button down at x; returns true when the position changed.
  bool Press(int x);
  // Mouse move at x; returns true when the thumb is being dragged (a drag notification is
  // due), whether or not the position changed.
  bool Move(int x);
  void Release();
  // The mouse capture ended: true when the position differs from the one at the press (a
  // release notification is due); the press position then follows.
  bool CaptureEnded();

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Position() const { return position_; }
  int Value() const { return progressValue_; }
  int SelectionStart() const { return selectionStart_; }
  int SelectionEnd() const { return selectionEnd_; }
  bool Enabled() const { return enabled_; }
  bool ButtonHeld() const { return buttonHeld_; }
  bool Dragging() const { return dragging_; }
  int TrackWidth() const { return trackWidth_; }
  int ThumbX() const;
  int ProgressX() const { return progressX_; }
  // The pixel the thumb's middle is on at a value.
  int PixelAt(int value) const { return PixelOf(value); }

  // What to draw, left to right (frames stretched over their spans), and which thumb.
  std::vector<Span> PaintPlan() const;
  ThumbImage Thumb() const;

 private:
  int Range() const { return maximum_ - minimum_; }
  int Limit(int p) const;
  int PixelOf(int value) const;
  bool Apply(int p);

  int minimum_ = 0;
  int maximum_ = 1;
  int selectionStart_ = 0;
  int selectionEnd_ = 0;
  int selectionStartX_ = 0;
  int selectionEndX_ = 0;
  bool selectionLimited_ = false;
  int position_ = 0;
  int positionAtPress_ = 0;
  int dragOffset_ = 0;
  int progressValue_ = 0;
  int progressX_ = 0;  // 0 until a value is given
  bool progressSet_ = false;
  int controlWidth_ = 0;
  int thumbWidth_ = 0;
  int trackWidth_ = 0;
  bool enabled_ = true;
  bool buttonHeld_ = false;
  bool dragging_ = false;
};
