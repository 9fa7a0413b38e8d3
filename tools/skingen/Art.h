#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "SkinPalette.h"
#include "ui/skin/SkinCatalogue.h"

namespace skin {

// One bitmap of the program: its resource id, its size in pixels at 1x and the code that
// paints it in those logical pixels (the generator scales the painter for the 2x set).
struct Art {
  int id = 0;
  QSize size;
  std::function<void(QPainter&)> paint;
  bool binaryMask = false;  // black and white only, no antialiasing (shape masks)
};

using ArtList = std::vector<Art>;

// A symbol drawn over a face: the painter, the rectangle to fill and the colour.
using Glyph = std::function<void(QPainter&, const QRectF&, const QColor&)>;

// Primitives shared by the artwork files.
void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom,
                  qreal radius = 0);
void DrawFace(QPainter& p, const QRectF& r, ButtonState state, qreal radius = 3);
// A Material Icons symbol by its ligature name, sized to the rectangle's height × scale.
void DrawSymbol(QPainter& p, const QRectF& r, const QString& name, const QColor& colour,
                qreal scale = 1.0);
Glyph Symbol(const QString& name, qreal scale = 1.0);
// A flat caption plate with an accent mark at its left edge (camera captions).
void DrawCaptionPlate(QPainter& p, const QRectF& r);
void DrawLabel(QPainter& p, const QRectF& r, const QString& text, const QColor& colour,
               int pixelSize, bool bold, Qt::Alignment align = Qt::AlignCenter);

// The size of a bitmap as the skin catalogue gives it; the generator stops with a message
// for an id the catalogue does not have.
QSize SizeOf(int id);

// A push button in four states, each picture at its catalogue size (a picture id of 0, or a
// disabled picture that is the normal one, is not drawn separately).
void AddButton(ArtList& out, const Faces& faces, const Glyph& glyph, qreal radius = 3,
               const QColor& under = kWindow);

// The artwork families, one function per file.
void AddMainButtons(ArtList& out);
void AddCompanionButtons(ArtList& out);
void AddBackgrounds(ArtList& out);
void AddGauge(ArtList& out);
void AddControlsArt(ArtList& out);
void AddPageArt(ArtList& out);

// Geometry of the speed dial, shared by the background (the scale) and the needles.
struct Dial {
  static constexpr QPointF kCentre{67.5, 63.0};  // inside the gauge box (the needle's size)
  static constexpr qreal kRadius = 50.0;
  static constexpr qreal kStartDeg = 225.0;  // 0 km/h, measured like a clock face from 3 o'clock
  static constexpr qreal kSweepDeg = 270.0;
  static constexpr qreal kMaxSpeed = 220.0;
  static qreal AngleFor(qreal kmh) { return kStartDeg - kSweepDeg * kmh / kMaxSpeed; }
};

}  // namespace skin
