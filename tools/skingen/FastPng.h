#pragma once

#include <QImage>
#include <QString>

// Writes a colour picture as a PNG that decodes quickly: rows unfiltered and deflated at
// the fastest level. The skin's pictures are flat colours and gradients, so the files stay
// small, while the window decodes them several times faster than the size-optimised
// encoding of Qt's writer (the start-up waits for the first screen's pictures). Opaque
// pictures are written as RGB, others as RGBA. False when the file cannot be written.
bool WriteFastPng(const QImage& image, const QString& path);
