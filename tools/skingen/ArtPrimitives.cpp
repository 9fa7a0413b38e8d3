/*
 * Supplies the drawing steps that the pictures share: gradient faces, symbols, labels and
 * catalogue sizes. AddButton combines them, appending one deferred painter per button state that
 * fills the ground, draws the face and then the glyph in that state's colour. The helpers leave
 * their pen, brush or font set on the painter, so the next step has to choose its own.
 */
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

#include "Art.h"

namespace skin {

void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom,
                  qreal radius) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  if (radius > 0) {
    p.drawRoundedRect(r, radius, radius);
  } else {
    p.drawRect(r);
  }
}

void DrawFace(QPainter& p, const QRectF& r, ButtonState state, qreal radius) {
  const FaceColours c = FaceFor(state);
  FillVertical(p, r.adjusted(0.5, 0.5, -0.5, -0.5), c.top, c.bottom, radius);
  // Without clearing the brush, the rim's rectangle would be filled again with the gradient
  // FillVertical left set.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c.rim, 1));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  if (state == ButtonState::Normal || state == ButtonState::Hover) {
    // A faint highlight along the top edge gives the flat face a little depth.
    p.setPen(QPen(QColor(255, 255, 255, state == ButtonState::Hover ? 34 : 22), 1));
    // The line is shortened by the radius at both ends to stay off the curved corners, and lies in
    // the second pixel row, just below the rim.
    p.drawLine(QPointF(r.left() + radius, r.top() + 1.5),
               QPointF(r.right() - radius, r.top() + 1.5));
  }
}

void DrawSymbol(QPainter& p, const QRectF& r, const QString& name, const QColor& colour,
                qreal scale) {
  QFont font(QStringLiteral("Material Icons"));
  // The shorter side decides: a 40 x 24 rectangle at scale 0.5 gives 12 pixels. Tiny results are
  // raised to 6.
  font.setPixelSize(qMax(6, qRound(qMin(r.height(), r.width()) * scale)));
  font.setStyleStrategy(QFont::PreferAntialias);
  p.setFont(font);
  p.setPen(colour);
  // The name is drawn as ordinary text, and the font's ligatures turn a word such as "add" into
  // its symbol. With another font the word itself would appear.
  p.drawText(r, Qt::AlignCenter, name);
}

Glyph Symbol(const QString& name, qreal scale) {
  return [name, scale](QPainter& p, const QRectF& r, const QColor& c) {
    DrawSymbol(p, r, name, c, scale);
  };
}

void DrawCaptionPlate(QPainter& p, const QRectF& r) {
  p.fillRect(r, kWindow);
  p.setRenderHint(QPainter::Antialiasing);
  FillVertical(p, r.adjusted(0.5, 0.5, -0.5, -0.5), QColor(44, 44, 47), QColor(38, 38, 41), 3);
  // Leaves three pixels free above and below the mark: a 20 pixel plate gets a mark of 14.
  const qreal markHeight = r.height() - 6;
  p.fillRect(QRectF(r.left(), r.top() + 3, 3, markHeight), kAccent);
}

void DrawLabel(QPainter& p, const QRectF& r, const QString& text, const QColor& colour,
               int pixelSize, bool bold, Qt::Alignment align) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, static_cast<int>(align), text);
}

// Ends the process with status 1 for an unknown id, so callers need no check of the result.
QSize SizeOf(int id) {
  const std::optional<PixelSize> size = BitmapSize(id);
  if (!size) {
    std::fprintf(stderr, "roadlog-skingen: bitmap %d is not in the skin catalogue\n", id);
    std::exit(1);
  }
  return {size->width, size->height};
}

void AddButton(ArtList& out, const Faces& faces, const Glyph& glyph, qreal radius,
               const QColor& under) {
  const QSize size = SizeOf(faces.normal);
  // A disabled id equal to the normal one means there is no separate picture. It becomes 0, which
  // the loop skips; otherwise the same id would be added twice.
  const int disabled = faces.disabled == faces.normal ? 0 : faces.disabled;
  const std::pair<int, ButtonState> states[] = {{disabled, ButtonState::Disabled},
                                                {faces.normal, ButtonState::Normal},
                                                {faces.pressed, ButtonState::Pressed},
                                                {faces.hover, ButtonState::Hover}};
  for (const auto& [id, state] : states) {
    if (id == 0) continue;
    out.push_back({id, size, [size, state = state, glyph, radius, under](QPainter& p) {
                     // The ground colour shows at the corners that the rounded face leaves
                     // uncovered.
                     p.fillRect(QRectF(QPointF(0, 0), size), under);
                     const QRectF r(QPointF(0, 0), size);
                     DrawFace(p, r, state, radius);
                     if (glyph) {
                       // The pressed face sinks by one pixel.
                       const QRectF g = state == ButtonState::Pressed ? r.translated(0, 1) : r;
                       glyph(p, g, FaceFor(state).glyph);
                     }
                   }});
  }
}

}  // namespace skin
