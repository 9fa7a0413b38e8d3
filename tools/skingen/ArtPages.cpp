// Pictures of the map page (buttons over the map, PNG with alpha) and of the printed report
// page (light, for paper).
#include <QPainterPath>

#include "Art.h"

namespace skin {
namespace {

// A translucent dark rounded button over map tiles with a symbol.
void AddMapButton(ArtList& out, int id, const QString& symbol, bool active) {
  // The width stands for both sides, so the drawing assumes a square bitmap. The lambda below
  // copies everything it uses because it runs later, in Render, after this function has returned.
  const int size = SizeOf(id).width();
  out.push_back({id, SizeOf(id), [size, symbol, active](QPainter& p) {
                   // Source mode replaces the pixels, whereas a transparent fill under SourceOver
                   // would leave them unchanged. The mode has to go back to SourceOver before the
                   // shapes, so that the rounded edges and the symbol blend.
                   p.setCompositionMode(QPainter::CompositionMode_Source);
                   p.fillRect(QRectF(0, 0, size, size), Qt::transparent);
                   p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                   p.setRenderHint(QPainter::Antialiasing);
                   // The half-pixel inset puts the one-pixel rim on pixel centres: at size 30 it
                   // runs from 0.5 to 29.5 and its stroke covers 0 to 30.
                   const QRectF r(0.5, 0.5, size - 1, size - 1);
                   p.setPen(QPen(QColor(0, 0, 0, 120), 1));
                   p.setBrush(QColor(30, 30, 32, 225));
                   p.drawRoundedRect(r, 3, 3);
                   DrawSymbol(p, r, symbol, active ? kAccent : kTextLight, 0.8);
                 }});
}

// Clears the whole picture to white, so it has to run before a caller paints its own content.
// Antialiasing stays switched on afterwards.
void PaintReportFrame(QPainter& p, QSizeF size, const QString& tab) {
  p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  // The frame starts at 12.5 so that the 20 pixel high tab straddles its top edge. For 286 x 166
  // it spans 0.5 to 285.5 across and 12.5 to 165.5 down.
  const QRectF frame(0.5, 12.5, size.width() - 1, size.height() - 13);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(frame, 4, 4);
  const QRectF tabRect(10.5, 0.5, 64, 20);
  p.setBrush(QColor(40, 40, 40));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(tabRect, 3, 3);
  // Covers y 12 to 21 and so squares off the tab's lower corners, which the rounded rectangle
  // ending at 20.5 leaves curved.
  p.fillRect(QRectF(10.5, 12, 64, 9), QColor(40, 40, 40));
  DrawLabel(p, tabRect, tab, Qt::white, 11, true);
  p.fillRect(QRectF(tabRect.left() + 6, tabRect.bottom() - 2, 20, 2), kAccent.darker(110));
}

}  // namespace

// Each id may be added once: main stops with an error when it meets an id a second time.
void AddPageArt(ArtList& out) {
  AddMapButton(out, 210, "add", false);
  AddMapButton(out, 211, "remove", false);
  AddMapButton(out, 205, "map", false);
  AddMapButton(out, 206, "satellite", false);
  AddMapButton(out, 208, "my_location", true);
  AddMapButton(out, 207, "location_disabled", false);
  AddMapButton(out, 209, "fullscreen_exit", false);
  AddMapButton(out, 202, "fullscreen", false);
  AddMapButton(out, 204, "public", false);
  AddMapButton(out, 203, "language", false);

  // Report page pictures.
  out.push_back({212, SizeOf(212), [](QPainter& p) { p.fillRect(QRectF(0, 0, 5, 5), Qt::white); }});
  out.push_back({213, SizeOf(213), [](QPainter& p) {
                   p.fillRect(QRectF(0, 0, 9, 9), Qt::white);
                   p.setRenderHint(QPainter::Antialiasing);
                   p.setPen(Qt::NoPen);
                   p.setBrush(QColor(200, 140, 0));
                   p.drawEllipse(QRectF(1, 1, 7, 7));
                 }});
  out.push_back({214, SizeOf(214), [](QPainter& p) {
                   p.fillRect(QRectF(0, 0, 615, 23), Qt::white);
                   p.fillRect(QRectF(0, 0, 615, 1), QColor(160, 160, 160));
                   DrawLabel(p, QRectF(0, 2, 605, 20), "Roadlog", QColor(120, 120, 120), 11, true,
                             Qt::AlignRight | Qt::AlignVCenter);
                 }});
  out.push_back({215, SizeOf(215), [](QPainter& p) {
                   PaintReportFrame(p, {286, 166}, "INFO");
                   // The grid under the four rows and two columns of the info table.
                   const qreal top = 30, left = 14, labelW = 80, valueW = 174;
                   // Starting at 30, the rows begin at y 30, 54, 85 and 116 and end at 147. The
                   // grey value cell is inset by one pixel above and below, so the first covers 31
                   // to 53.
                   const qreal rows[4] = {24, 31, 31, 31};
                   qreal y = top;
                   for (int i = 0; i < 4; ++i) {
                     p.fillRect(QRectF(left + labelW, y + 1, valueW, rows[i] - 2),
                                QColor(240, 240, 240));
                     // Advancing y first puts the separator on the next row's top pixel, which
                     // that row's inset leaves free. The last row gets none.
                     y += rows[i];
                     if (i < 3)
                       p.fillRect(QRectF(left, y, labelW + valueW, 1), QColor(210, 210, 210));
                   }
                 }});
  out.push_back({216, SizeOf(216), [](QPainter& p) {
                   PaintReportFrame(p, {286, 266}, "MEMO");
                   p.fillRect(QRectF(12, 30, 262, 224), QColor(240, 240, 240));
                 }});
  out.push_back({217, SizeOf(217), [](QPainter& p) {
                   p.fillRect(QRectF(0, 0, 615, 42), Qt::white);
                   p.fillRect(QRectF(0, 38, 615, 2), QColor(40, 40, 40));
                   // Painted after the dark rule, since it recolours that rule's first 90 pixels.
                   p.fillRect(QRectF(0, 38, 90, 2), kAccent.darker(110));
                   DrawLabel(p, QRectF(10, 4, 300, 30), "Roadlog", QColor(40, 40, 40), 18, true,
                             Qt::AlignLeft | Qt::AlignVCenter);
                 }});
}

}  // namespace skin
