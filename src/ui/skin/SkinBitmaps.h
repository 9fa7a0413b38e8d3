#pragma once

#include <QImage>
#include <QPixmap>

// The program's bitmaps by resource id (":/bitmaps/<id>.png", drawn by the skin generator).
// On a screen with a device pixel ratio above 1 the double-size picture is used, with its
// ratio set so that it keeps the logical size. A missing bitmap gives a null pixmap.
QPixmap LoadSkinBitmap(int id);
// The same picture decoded for a screen of the given device pixel ratio, as an image; safe
// on any thread (large bitmaps can be decoded while the window builds its controls).
QImage DecodeSkinBitmap(int id, qreal ratio);
// Hands a picture that DecodeSkinBitmap decoded (on another thread, ahead of need) to the
// cache LoadSkinBitmap reads, so that the first drawing of it finds it decoded. Window thread.
void CacheSkinBitmap(int id, QImage image);
// The picture at its own pixel size (for masks and image strips that are cut by pixel).
QImage LoadSkinImage(int id);
