#pragma once

#include <QImage>
#include <QRegion>

// The shape a mask bitmap gives a window: every horizontal run of pixels that are not pure
// white becomes a one-pixel-high rectangle, and the shape is their union. A null image
// gives an empty region.
QRegion MaskRegion(const QImage& mask);
