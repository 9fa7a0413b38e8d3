/*
 * Paints a scroll bar from a grid of skin cells and turns mouse input into standard QScrollBar
 * actions, so range, page and value stay in the base class. Painting and hit-testing both build a
 * fresh ScrollBarGeometry, which keeps the drawn parts and the clickable parts in agreement. A
 * left press either starts a thumb drag (dragging_) or holds another part (pressedPart_), steps
 * once and arms delayTimer_, which hands over to repeatTimer_. Release ends both states and stops
 * both timers.
 */
#include "ui/skin/SkinScrollBar.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/skin/SkinBitmaps.h"

namespace {

// Columns of the skin grid.
constexpr int kColUp = 0, kColDown = 1, kColVThumb = 2, kColVTrack = 3;
constexpr int kColLeft = 4, kColRight = 5, kColHThumb = 6, kColHTrack = 7;
// Rows of the skin grid.
constexpr int kRowNormal = 0, kRowHover = 1, kRowPressed = 2;
// Thumb end caps copied unscaled; the middle of the cell fills the rest.
constexpr int kThumbCap = 3;

}  // namespace

SkinScrollBar::SkinScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  // Without tracking, Qt sends moves only while a button is down, and the hover row would not
  // follow the mouse.
  setMouseTracking(true);
  setContextMenuPolicy(Qt::NoContextMenu);
  delayTimer_.setSingleShot(true);
  connect(&delayTimer_, &QTimer::timeout, this, &SkinScrollBar::StartRepeating);
  connect(&repeatTimer_, &QTimer::timeout, this, &SkinScrollBar::Repeat);
}

void SkinScrollBar::SetSkin(int skinId) { SetSkinPicture(LoadSkinBitmap(skinId)); }

void SkinScrollBar::SetSkinPicture(const QPixmap& skin) {
  skin_ = skin;
  const int logicalWidth = qRound(skin.width() / skin.devicePixelRatio());
  // The cell is measured in logical pixels: a picture 288 device pixels wide at ratio 2 gives 144
  // / 9 = 16. The floor of 1 keeps the track tiling loop advancing, since it steps by cell_.
  cell_ = skin.isNull() ? 16 : std::max(1, logicalWidth / 9);
  // The size hints derive from cell_, so the layout has to ask for them again.
  updateGeometry();
  update();
}

QSize SkinScrollBar::sizeHint() const {
  return orientation() == Qt::Vertical ? QSize(cell_, 4 * cell_) : QSize(4 * cell_, cell_);
}

QSize SkinScrollBar::minimumSizeHint() const { return sizeHint(); }

ScrollBarGeometry SkinScrollBar::Geometry() const {
  const int length = orientation() == Qt::Vertical ? height() : width();
  // The list's range runs to the last first-visible row; the page is counted in on top.
  const int page = pageStep();
  // With tracking off, value() stays put until the thumb is dropped, so a drag reads
  // sliderPosition() to keep the thumb under the cursor.
  const int position = dragging_ ? sliderPosition() : value();
  // With minimum 0, maximum 90 and a page of 10, the last visible row is 90 + 10 - 1 = 99.
  return ScrollBarGeometry(length, cell_, minimum(), maximum() + page - 1, page, position);
}

int SkinScrollBar::Along(const QPoint& p) const {
  return orientation() == Qt::Vertical ? p.y() : p.x();
}

QRect SkinScrollBar::PartRect(int start, int length) const {
  return orientation() == Qt::Vertical ? QRect(0, start, width(), length)
                                       : QRect(start, 0, length, height());
}

void SkinScrollBar::DrawCell(QPainter& painter, int column, int row, const QRect& target) const {
  if (skin_.isNull() || target.isEmpty()) return;
  const qreal ratio = skin_.devicePixelRatio();
  // Source rectangles are in the pixmap's device pixels, targets in logical ones. Column 3 with
  // 16-pixel cells at ratio 2 starts at x = 96 and is 32 wide.
  const QRectF source(column * cell_ * ratio, row * cell_ * ratio, cell_ * ratio, cell_ * ratio);
  painter.drawPixmap(QRectF(target), skin_, source);
}

void SkinScrollBar::DrawThumb(QPainter& painter, int column, int row, const QRect& target) const {
  if (skin_.isNull() || target.isEmpty()) return;
  const qreal r = skin_.devicePixelRatio();
  const qreal x0 = column * cell_ * r;
  const qreal y0 = row * cell_ * r;
  // A 16-pixel cell gives caps of 3 and a middle of 10. A thumb 40 long stretches that middle over
  // 34; one only 4 long has its caps cut to 2 each, leaving no middle.
  const int cap = std::min(kThumbCap, cell_ / 2);
  if (orientation() == Qt::Vertical) {
    const int capH = std::min(cap, target.height() / 2);
    painter.drawPixmap(QRectF(target.left(), target.top(), target.width(), capH), skin_,
                       QRectF(x0, y0, cell_ * r, capH * r));
    painter.drawPixmap(
        QRectF(target.left(), target.top() + capH, target.width(), target.height() - 2 * capH),
        skin_, QRectF(x0, y0 + cap * r, cell_ * r, (cell_ - 2 * cap) * r));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge before
    // stepping back by the cap.
    painter.drawPixmap(QRectF(target.left(), target.bottom() + 1 - capH, target.width(), capH),
                       skin_, QRectF(x0, y0 + (cell_ - capH) * r, cell_ * r, capH * r));
  } else {
    const int capW = std::min(cap, target.width() / 2);
    painter.drawPixmap(QRectF(target.left(), target.top(), capW, target.height()), skin_,
                       QRectF(x0, y0, capW * r, cell_ * r));
    painter.drawPixmap(
        QRectF(target.left() + capW, target.top(), target.width() - 2 * capW, target.height()),
        skin_, QRectF(x0 + cap * r, y0, (cell_ - 2 * cap) * r, cell_ * r));
    painter.drawPixmap(QRectF(target.right() + 1 - capW, target.top(), capW, target.height()),
                       skin_, QRectF(x0 + (cell_ - capW) * r, y0, capW * r, cell_ * r));
  }
}

void SkinScrollBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool vertical = orientation() == Qt::Vertical;
  const int colFirst = vertical ? kColUp : kColLeft;
  const int colSecond = vertical ? kColDown : kColRight;
  const int colThumb = vertical ? kColVThumb : kColHThumb;
  const int colTrack = vertical ? kColVTrack : kColHTrack;
  const ScrollBarGeometry g = Geometry();
  const int length = vertical ? height() : width();
  const int arrow = g.ArrowLength();
  auto arrowRow = [this](int part) {
    // A held arrow looks pressed only while the cursor is over it, and while a part is held no
    // arrow shows hover.
    if (pressedPart_ == part) return CursorOn(part) ? kRowPressed : kRowNormal;
    return hoverPart_ == part && pressedPart_ == ScrollBarGeometry::kNowhere ? kRowHover
                                                                             : kRowNormal;
  };
  DrawCell(painter, colFirst, arrowRow(ScrollBarGeometry::kFirstArrow), PartRect(0, arrow));
  DrawCell(painter, colSecond, arrowRow(ScrollBarGeometry::kSecondArrow),
           PartRect(length - arrow, arrow));
  const int trackStart = arrow;
  const int trackEnd = length - arrow;
  if (trackEnd <= trackStart) return;
  const int thumbLength = g.ThumbLength();
  // With no thumb, the start is put at the track's end, so the first tiling call covers the whole
  // track and the second gets an empty span.
  const int thumbStart =
      thumbLength > 0 ? g.ThumbStart(dragging_ ? sliderPosition() : value()) : trackEnd;
  // Track pieces are tiled from the track cell.
  auto tileTrack = [&](int from, int to) {
    for (int at = from; at < to; at += cell_) {
      const QRect piece = PartRect(at, std::min(cell_, to - at));
      painter.save();
      painter.setClipRect(piece);
      // The full cell is drawn under a clip so that the last piece is cut off, not squeezed: a
      // 40-pixel track with 16-pixel cells gets 16, 16 and 8.
      DrawCell(painter, colTrack, kRowNormal, PartRect(at, cell_));
      painter.restore();
    }
  };
  tileTrack(trackStart, std::max(trackStart, thumbStart));
  tileTrack(std::min(trackEnd, thumbStart + thumbLength), trackEnd);
  if (thumbLength > 0) {
    const int row = dragging_                                 ? kRowPressed
                    : hoverPart_ == ScrollBarGeometry::kThumb ? kRowHover
                                                              : kRowNormal;
    DrawThumb(painter, colThumb, row, PartRect(thumbStart, thumbLength));
  }
}

// Going through triggerAction lets the base class keep the value in range and emit the signals a
// scroll area listens to. The thumb and kNowhere send nothing.
void SkinScrollBar::SendRequest(int part) {
  switch (part) {
    case ScrollBarGeometry::kFirstArrow:
      triggerAction(SliderSingleStepSub);
      break;
    case ScrollBarGeometry::kSecondArrow:
      triggerAction(SliderSingleStepAdd);
      break;
    case ScrollBarGeometry::kTrackBefore:
      triggerAction(SliderPageStepSub);
      break;
    case ScrollBarGeometry::kTrackAfter:
      triggerAction(SliderPageStepAdd);
      break;
    default:
      break;
  }
}

void SkinScrollBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  cursorAlong_ = Along(event->position().toPoint());
  const int part = Geometry().HitTest(cursorAlong_);
  if (part == ScrollBarGeometry::kThumb) {
    dragging_ = true;
    dragStartAlong_ = cursorAlong_;
    // Moves are computed from this position and the total distance since the press, so rounding
    // does not build up from one move to the next.
    dragStartPosition_ = value();
    setSliderDown(true);
  } else if (part != ScrollBarGeometry::kNowhere) {
    pressedPart_ = part;
    // The first step happens at once. The next can come after about 600 ms: the 500 ms delay, then
    // one 100 ms repeat period.
    SendRequest(part);
    delayTimer_.start(kRepeatDelayMs);
  }
  update();
}

void SkinScrollBar::StartRepeating() { repeatTimer_.start(kRepeatPeriodMs); }

void SkinScrollBar::Repeat() {
  const int part = pressedPart_;
  if (part == ScrollBarGeometry::kNowhere) {
    repeatTimer_.stop();
    return;
  }
  // The repeat waits while the cursor is off the pressed part; a track press ends where
  // the thumb has reached the cursor.
  const int under = Geometry().HitTest(cursorAlong_);
  if (under == ScrollBarGeometry::kThumb &&
      (part == ScrollBarGeometry::kTrackBefore || part == ScrollBarGeometry::kTrackAfter)) {
    repeatTimer_.stop();
    return;
  }
  // The timer keeps running here, so stepping resumes when the cursor returns. This also stops a
  // page step that carried the thumb past the cursor from being followed by another.
  if (under != part) return;
  SendRequest(part);
  if ((part == ScrollBarGeometry::kFirstArrow && value() == minimum()) ||
      (part == ScrollBarGeometry::kSecondArrow && value() == maximum())) {
    repeatTimer_.stop();
  }
  update();
}

void SkinScrollBar::mouseMoveEvent(QMouseEvent* event) {
  cursorAlong_ = Along(event->position().toPoint());
  if (dragging_) {
    const ScrollBarGeometry g = Geometry();
    const int position = g.DragPosition(dragStartPosition_, cursorAlong_ - dragStartAlong_);
    if (position != sliderPosition()) {
      setSliderPosition(std::clamp(position, minimum(), maximum()));
      update();
    }
    return;
  }
  // HitTest sees only the coordinate along the bar, so a cursor that has strayed sideways must be
  // ruled out by the rectangle first.
  const int part = rect().contains(event->position().toPoint()) ? Geometry().HitTest(cursorAlong_)
                                                                : ScrollBarGeometry::kNowhere;
  if (part != hoverPart_ || pressedPart_ != ScrollBarGeometry::kNowhere) {
    hoverPart_ = part;
    update();
  }
}

void SkinScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (dragging_) {
    // Cleared before the slider is let go, so Geometry() reads value() again for the hit test
    // below.
    dragging_ = false;
    setSliderDown(false);  // the list settles at the dropped position
  }
  // The release may come before or after the first repeat, so both timers are stopped.
  delayTimer_.stop();
  repeatTimer_.stop();
  pressedPart_ = ScrollBarGeometry::kNowhere;
  cursorAlong_ = Along(event->position().toPoint());
  hoverPart_ = rect().contains(event->position().toPoint()) ? Geometry().HitTest(cursorAlong_)
                                                            : ScrollBarGeometry::kNowhere;
  update();
}

// Qt's default handler passes a double-click on to mousePressEvent, which would step or start a
// drag.
void SkinScrollBar::mouseDoubleClickEvent(QMouseEvent*) {
  // A double-click on the bar does nothing.
}

void SkinScrollBar::leaveEvent(QEvent*) {
  // During a press or drag Qt goes on sending moves from outside the widget, so the cursor state
  // is kept until release.
  if (pressedPart_ == ScrollBarGeometry::kNowhere && !dragging_) {
    hoverPart_ = ScrollBarGeometry::kNowhere;
    cursorAlong_ = -1;
  }
  update();
}
