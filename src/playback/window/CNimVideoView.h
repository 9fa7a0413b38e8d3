#pragma once

#include <QWidget>
#include <memory>

class CVideoSurface;

// A video view: a plain child widget that paints the newest due picture of its stream,
// stretched to its whole area, and nothing else. The picture arrives already mirrored and
// brightened by the graph; the view tells the graph its size and whether it is shown, so a
// hidden view costs no decoding.
class CNimVideoView : public QWidget {
  Q_OBJECT

 public:
  // caption: "Video window 1" (front) or "Video window 2" (rear).
  explicit CNimVideoView(const QString& caption, QWidget* parent = nullptr);
  ~CNimVideoView() override;

  // The drawing target to hand to CDShowPlayer::AttachWindows.
  std::shared_ptr<CVideoSurface> Surface() const { return surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateTargetSize();

  std::shared_ptr<CVideoSurface> surface_;
};
