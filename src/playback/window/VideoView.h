#pragma once

#include <QWidget>
#include <memory>

#include "playback/VideoPathRules.h"

class VideoSurface;
class GlVideoWidget;
class XShmVideoWidget;

// A video view: a plain child widget that paints the newest due picture of its stream, as
// large as it fits with its own shape, centred between black bars, and nothing else. On the
// software path the picture arrives already converted to that size, mirrored and brightened
// by the graph; on the GL path a child GL widget converts the picture's YUV planes in a
// shader and applies the settings there. On X11 the software path shows the converted
// pictures on an X window of its own from shared memory the converter wrote them into (see
// XShmVideoWidget), unless the display cannot; it then paints them itself. The view tells
// the graph its size, whether it is shown (a hidden view costs no decoding) and which kind
// of picture it paints.
class VideoView : public QWidget {
  Q_OBJECT

 public:
  // caption: "Video window 1" (front) or "Video window 2" (rear). The path is the one the
  // display offers (see VideoPathProbe).
  explicit VideoView(const QString& caption, QWidget* parent = nullptr);
  VideoView(const QString& caption, VideoPath path, QWidget* parent = nullptr);
  ~VideoView() override;

  // The drawing target to hand to Player::SetViews.
  std::shared_ptr<VideoSurface> Surface() const { return surface_; }
  // The path this view paints with now (GL falls back to software if its shader fails).
  VideoPath Path() const { return gl_ ? VideoPath::kGl : VideoPath::kSoftware; }
  // Whether software pictures go to the display from shared memory rather than through Qt.
  bool PutsFromSharedMemory() const { return xshm_ != nullptr; }
  // The picture as painted, at the view's size: what a screenshot of the view shows.
  QImage Painted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateTargetSize();
  void FallBackToSoftware();
  void UseSharedMemory();
  void FallBackToBackingStore();

  std::shared_ptr<VideoSurface> surface_;
  GlVideoWidget* gl_ = nullptr;
  XShmVideoWidget* xshm_ = nullptr;
};
