#pragma once

#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include "ui/skin/ScrollBarGeometry.h"

// A scroll bar drawn from a skin grid of 9 × 3 square cells (columns: up, down, thumb and
// track of a vertical bar, then left, right, thumb and track of a horizontal one; rows:
// normal, hover, pressed). It replaces a list's own scroll bar, so the list keeps all of its
// scrolling; this bar only draws, hit-tests, repeats and drags in the skin's way.
class SkinScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  // Delay before an arrow or track press starts repeating, and the repeat period.
  static constexpr int kRepeatDelayMs = 500;
  static constexpr int kRepeatPeriodMs = 100;

  explicit SkinScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  // The skin grid by resource id; its width / 9 is the cell size and the bar's thickness.
  void SetSkin(int skinId);
  void SetSkinPicture(const QPixmap& skin);
  int CellSize() const { return cell_; }
  // The geometry for the bar's current length, range, page and position.
  ScrollBarGeometry Geometry() const;
  int PressedPart() const { return pressedPart_; }
  bool Repeating() const { return repeatTimer_.isActive(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int Along(const QPoint& p) const;
  bool CursorOn(int part) const { return Geometry().HitTest(cursorAlong_) == part; }
  void SendRequest(int part);
  void StartRepeating();
  void Repeat();
  void DrawCell(QPainter& painter, int column, int row, const QRect& target) const;
  void DrawThumb(QPainter& painter, int column, int row, const QRect& target) const;
  QRect PartRect(int start, int length) const;

  QPixmap skin_;
  int cell_ = 16;
  int pressedPart_ = ScrollBarGeometry::kNowhere;
  int hoverPart_ = ScrollBarGeometry::kNowhere;
  int cursorAlong_ = -1;
  bool dragging_ = false;
  int dragStartAlong_ = 0;
  int dragStartPosition_ = 0;
  QTimer delayTimer_;
  QTimer repeatTimer_;
};
