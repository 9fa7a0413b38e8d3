#pragma once

#include <QRect>
#include <QSize>

// Where a video picture goes in a view: as large as the view allows with its own shape, centred,
// black bars filling the rest, so a 16:9 camera never looks squeezed into a 4:3 window.
namespace PictureFit {

// The shape of a decoded picture as it is meant to be seen: width over height, corrected by
// the stream's sample aspect ratio (0/0 or a nonsense ratio counts as square pixels).
double DisplayAspect(int width, int height, int sampleAspectNum = 1, int sampleAspectDen = 1);

// The largest size of that shape inside `area`; one side always equals the area's. An empty
// area gives an empty size; a picture without a shape (aspect <= 0) fills the area.
QSize FittedSize(double aspect, QSize area);

// The fitted picture centred in `area`. A picture of exactly that size needs no scaling.
QRect FittedRect(double aspect, const QRect& area);
// The same for a picture whose pixels are square.
QRect FittedRect(QSize picture, const QRect& area);

}  // namespace PictureFit
