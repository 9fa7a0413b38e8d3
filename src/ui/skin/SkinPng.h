#pragma once

#include <QImage>
#include <QString>

// Decodes one of the program's own PNG pictures (compiled into the resources) straight from
// the resource's memory. Qt's image reader asks every installed image-format plugin whether
// it reads PNG before it uses its own decoder, which loads each plugin library into the
// process the first time; the skin's pictures are all known PNGs, so this reads them without
// that detour and without copying the file.
//
// Colour pictures come back as Qt's reader gives them (RGB32, or ARGB32 with an alpha
// channel); grey and palette pictures without transparency, which the masks are, come back
// as RGB32 with the same colours. Any other kind of PNG, or a path that is not an
// uncompressed resource, is handed to Qt's reader. Null when the picture cannot be read.
QImage DecodeSkinPng(const QString& path);

// The decoder itself, on a PNG file's bytes: null for a kind of PNG it leaves to Qt's reader
// (see above) and for damaged data.
QImage DecodePngData(const uchar* data, qint64 size);
