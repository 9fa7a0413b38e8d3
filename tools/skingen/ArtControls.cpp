// Slider strips and thumbs, the scroll-bar skin grid, the record list's icon strips and the
// message-box icons.
#include <QPainterPath>

#include "Art.h"

namespace skin {
namespace {

constexpr int kThumbW = bitmap::kSliderThumbWidth;
constexpr int kThumbH = bitmap::kSliderThumbHeight;

// Slider background: four frames of the thumb's height stacked vertically (disabled
// track, track outside the selection, played part, part not yet played). The strip is one
// thumb wider than the control so that its first control-width pixels map 1:1.
void AddSliderStrip(ArtList& out, int id) {
  const QSize size = SizeOf(id);
  const int w = size.width();
  out.push_back({id, size, [w](QPainter& p) {
                   p.fillRect(QRectF(0, 0, w, 4 * kThumbH), kWindow);
                   p.setRenderHint(QPainter::Antialiasing);
                   const QColor fills[4] = {QColor(48, 48, 50), QColor(60, 60, 63), kAccent,
                                            QColor(72, 72, 76)};
                   for (int f = 0; f < 4; ++f) {
                     const QRectF groove(0.5, f * kThumbH + 5.5, w - 1, 4);
                     p.setPen(QPen(QColor(20, 20, 20), 1));
                     p.setBrush(fills[f]);
                     p.drawRoundedRect(groove, 2, 2);
                   }
                 }});
}

// One square cell of the scroll-bar grid.
enum class Cell { Up, Down, VThumb, VTrack, Left, Right, HThumb, HTrack, Spare };

void PaintScrollCell(QPainter& p, Cell cell, int row, qreal s) {
  const QColor glyph = row == 0 ? kTextDim : kAccent;
  const QColor thumb = row == 0 ? QColor(84, 84, 88) : row == 1 ? QColor(110, 110, 116) : kAccent;
  const QRectF r(0, 0, s, s);
  p.fillRect(r, QColor(30, 30, 32));
  p.setRenderHint(QPainter::Antialiasing);
  auto arrow = [&](qreal angle) {
    p.save();
    p.translate(s / 2, s / 2);
    p.rotate(angle);
    QPainterPath tri;
    tri.moveTo(-3.5, 1.8);
    tri.lineTo(0, -2.2);
    tri.lineTo(3.5, 1.8);
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(glyph);
    p.drawPath(tri);
    p.restore();
  };
  switch (cell) {
    case Cell::Up:
      arrow(0);
      break;
    case Cell::Down:
      arrow(180);
      break;
    case Cell::Left:
      arrow(270);
      break;
    case Cell::Right:
      arrow(90);
      break;
    case Cell::VThumb:
      // Rounded ends within the 3-pixel caps, a plain middle that tiles.
      p.setPen(Qt::NoPen);
      p.setBrush(thumb);
      p.drawRoundedRect(QRectF(3, 0.5, s - 6, s - 1), 3, 3);
      break;
    case Cell::HThumb:
      p.setPen(Qt::NoPen);
      p.setBrush(thumb);
      p.drawRoundedRect(QRectF(0.5, 3, s - 1, s - 6), 3, 3);
      break;
    case Cell::VTrack:
      p.fillRect(QRectF(s / 2 - 0.5, 0, 1, s), QColor(46, 46, 48));
      break;
    case Cell::HTrack:
      p.fillRect(QRectF(0, s / 2 - 0.5, s, 1), QColor(46, 46, 48));
      break;
    case Cell::Spare:
      break;
  }
}

// Record list icon strip: eight 16 × 20 icons (plain even, plain odd, playing even, playing
// odd, then the same four on a selected row).
void AddIconStrip(ArtList& out, int id, const QColor& tint, const QString& symbol) {
  out.push_back({id, SizeOf(id), [tint, symbol](QPainter& p) {
                   const QColor rows[4] = {QColor(0, 0, 0), QColor(20, 20, 22), QColor(70, 58, 16),
                                           QColor(70, 58, 16)};
                   constexpr int w = bitmap::kListIconWidth;
                   constexpr int h = bitmap::kListIconHeight;
                   for (int i = 0; i < 8; ++i) {
                     const bool playing = (i % 4) >= 2;
                     const bool selected = i >= 4;
                     const QRectF cell(i * w, 0, w, h);
                     p.fillRect(cell, selected ? rows[2] : rows[i % 2]);
                     p.setRenderHint(QPainter::Antialiasing);
                     if (playing) {
                       QPainterPath tri;
                       tri.moveTo(cell.left() + 4, cell.top() + 5);
                       tri.lineTo(cell.left() + 13, cell.top() + 10);
                       tri.lineTo(cell.left() + 4, cell.top() + 15);
                       tri.closeSubpath();
                       p.setPen(Qt::NoPen);
                       p.setBrush(kAccent);
                       p.drawPath(tri);
                     } else {
                       DrawSymbol(p, cell.adjusted(0, 2, 0, -2), symbol,
                                  selected ? tint.lighter(125) : tint, 0.8);
                     }
                   }
                 }});
}

void AddBoxIcon(ArtList& out, int id, const QString& symbol, const QColor& colour) {
  out.push_back({id, SizeOf(id), [symbol, colour](QPainter& p) {
                   const QRectF r(0, 0, 56, 46);
                   p.fillRect(r, kBackground25);
                   p.setRenderHint(QPainter::Antialiasing);
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 28));
                   p.drawEllipse(QRectF(8, 3, 40, 40));
                   DrawSymbol(p, QRectF(8, 3, 40, 40), symbol, colour, 0.8);
                 }});
}

}  // namespace

void AddControlsArt(ArtList& out) {
  // Slider thumbs: disabled, normal, pressed, on the mask colour RGB(255, 0, 255).
  out.push_back({bitmap::kSliderThumbs, SizeOf(bitmap::kSliderThumbs), [](QPainter& p) {
                   p.fillRect(QRectF(0, 0, 3 * kThumbW, kThumbH), QColor(255, 0, 255));
                   const QColor body[3] = {QColor(80, 80, 84), kTextLight, kAccent};
                   for (int i = 0; i < 3; ++i) {
                     const QRectF t(i * kThumbW + 1, 1, kThumbW - 2, kThumbH - 2);
                     // Hard edges: the mask colour must stay pure around the thumb.
                     p.setRenderHint(QPainter::Antialiasing, false);
                     p.fillRect(t.adjusted(1, 0, -1, 0), body[i]);
                     p.fillRect(t.adjusted(0, 1, 0, -1), body[i]);
                     p.fillRect(QRectF(i * kThumbW + 3, 4, 2, 6), body[i].darker(160));
                   }
                 }});
  AddSliderStrip(out, bitmap::kSeekStrip);
  AddSliderStrip(out, bitmap::kLevelStrip);
  // Scroll-bar grid 9 × 3 of 13-pixel cells (rows normal, hover, pressed).
  out.push_back({bitmap::kScrollBarSkin, SizeOf(bitmap::kScrollBarSkin), [](QPainter& p) {
                   for (int row = 0; row < 3; ++row) {
                     for (int col = 0; col < 9; ++col) {
                       p.save();
                       p.translate(col * 13, row * 13);
                       p.setClipRect(QRectF(0, 0, 13, 13));
                       PaintScrollCell(p, static_cast<Cell>(col), row, 13);
                       p.restore();
                     }
                   }
                 }});
  AddIconStrip(out, bitmap::kIconStripNormal, kTextDim, "movie");
  AddIconStrip(out, bitmap::kIconStripEvent, kEvent, "error_outline");
  AddIconStrip(out, bitmap::kIconStripUser, kParking, "local_parking");
  // Message-box and loading icons.
  AddBoxIcon(out, bitmap::kIconInformation, "directions_car", kAccent);
  AddBoxIcon(out, bitmap::kIconLoading, "hourglass_empty", kAccent);
  AddBoxIcon(out, bitmap::kIconWarning, "warning", kEvent);
  AddBoxIcon(out, bitmap::kIconQuestion, "help_outline", kAccent);
}

}  // namespace skin
