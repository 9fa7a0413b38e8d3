#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture files of captures and of the report: frames saved through Qt's image writers, and
// the 24-bit bottom-up BMP of a window picture written byte for byte by our own writer.

enum class FrameFileFormat { Jpeg, Bmp };

// Saves a grabbed frame (32 bits per pixel) with the writer's default settings, replacing
// an older file. Returns false with a reason in *error when nothing could be saved.
bool SaveFrame(const QImage& frame, const QString& path, FrameFileFormat format,
               QString* error = nullptr);

// Size of one pixel row of a 24-bit BMP: three bytes a pixel, padded to a multiple of 4.
qint64 Bmp24RowBytes(int width);

// The BMP file of the picture: 14-byte file header, 40-byte information header (24 bits per
// pixel, no compression, image size and resolutions 0), then the rows from the bottom up in
// blue-green-red order, each padded with zero bytes. Empty when the file would not fit the
// format's 32-bit size.
QByteArray EncodeBmp24(const QImage& picture);

// Writes EncodeBmp24(picture) to path, replacing an older file; on failure *error says why.
bool SaveBmp24(const QImage& picture, const QString& path, QString* error = nullptr);
