#pragma once

#include <QImage>

// The report's map picture when no map window can draw one (no window, no map tiles): a 300 × 450
// plate with a position mark and the coordinates.
QImage DrawPositionPicture(double latitude, double longitude);
