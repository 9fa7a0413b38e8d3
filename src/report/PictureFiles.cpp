/*
 * Encodes pictures completely in memory and hands the bytes to ReplaceFileContents only after that
 * has worked, so a failed encoding leaves the file at the path untouched. SaveFrame leaves the
 * encoding to Qt's image writer, while SaveBmp24 takes the bytes that EncodeBmp24 lays out by
 * hand. An empty array from EncodeBmp24 means the picture does not fit, and SaveBmp24 turns it
 * into the error text.
 */
#include "report/PictureFiles.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <limits>

#include "config/FileReplace.h"

namespace {

constexpr int kBmpFileHeaderBytes = 14;
constexpr int kBmpInfoHeaderBytes = 40;
constexpr int kBmpHeaderBytes = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;

// Takes the pointer by reference and moves it past the bytes written, so consecutive calls place
// fields back to back and the order of the calls is the file's layout.
void Put16(char*& at, quint16 value) {
  qToLittleEndian(value, at);
  at += 2;
}
void Put32(char*& at, quint32 value) {
  qToLittleEndian(value, at);
  at += 4;
}

}  // namespace

bool SaveFrame(const QImage& frame, const QString& path, FrameFileFormat format, QString* error) {
  const char* name = format == FrameFileFormat::Jpeg ? "JPEG" : "BMP";
  if (frame.isNull()) {
    if (error) *error = QStringLiteral("No picture to save as %1").arg(path);
    return false;
  }
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, name);
  if (!writer.write(frame)) {
    if (error) *error = QStringLiteral("Cannot encode %1: %2").arg(path, writer.errorString());
    return false;
  }
  return ReplaceFileContents(path, encoded, error);
}

// Adding 3 before the integer division rounds up: width 5 gives (15 + 3) / 4 * 4 = 16, one byte of
// padding. Widening to 64 bits comes first so that the multiplication cannot overflow int.
qint64 Bmp24RowBytes(int width) { return (static_cast<qint64>(width) * 3 + 3) / 4 * 4; }

QByteArray EncodeBmp24(const QImage& picture) {
  // A null picture counts as 0 × 0 and yields the 54 header bytes alone, not the empty array that
  // means too large.
  const int width = picture.isNull() ? 0 : picture.width();
  const int height = picture.isNull() ? 0 : picture.height();
  const qint64 rowBytes = Bmp24RowBytes(width);
  const qint64 fileBytes = kBmpHeaderBytes + rowBytes * height;
  // The header stores the size in 32 bits, and on a 32-bit platform the byte array's own limit is
  // lower still.
  if (fileBytes > std::numeric_limits<quint32>::max() ||
      fileBytes > std::numeric_limits<qsizetype>::max()) {
    return QByteArray();
  }
  // Filling with zeros here supplies the row padding, which the pixel loop never writes.
  QByteArray bytes(static_cast<qsizetype>(fileBytes), '\0');
  char* at = bytes.data();
  // File header.
  *at++ = 'B';
  *at++ = 'M';
  Put32(at, static_cast<quint32>(fileBytes));
  Put16(at, 0);
  Put16(at, 0);
  Put32(at, kBmpHeaderBytes);
  // Information header: positive height, so the rows are stored from the bottom up.
  Put32(at, kBmpInfoHeaderBytes);
  Put32(at, static_cast<quint32>(width));
  Put32(at, static_cast<quint32>(height));
  Put16(at, 1);   // planes
  Put16(at, 24);  // bits per pixel
  Put32(at, 0);   // no compression
  Put32(at, 0);   // image size
  Put32(at, 0);   // horizontal resolution
  Put32(at, 0);   // vertical resolution
  Put32(at, 0);   // colours used
  Put32(at, 0);   // important colours
  if (width == 0 || height == 0) return bytes;

  // This format stores the bytes red, green, blue whatever the source format was, so the loop
  // below only has to swap the first and third.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    // File row 0 is the picture's last row, height - 1.
    const uchar* source = rgb.constScanLine(height - 1 - y);
    char* row = bytes.data() + kBmpHeaderBytes + rowBytes * y;
    for (qsizetype at = 0; at < qsizetype{3} * width; at += 3) {
      row[at] = static_cast<char>(source[at + 2]);
      row[at + 1] = static_cast<char>(source[at + 1]);
      row[at + 2] = static_cast<char>(source[at]);
    }
  }
  return bytes;
}

bool SaveBmp24(const QImage& picture, const QString& path, QString* error) {
  const QByteArray bytes = EncodeBmp24(picture);
  if (bytes.isEmpty()) {
    if (error) *error = QStringLiteral("The picture is too large for a BMP file: %1").arg(path);
    return false;
  }
  return ReplaceFileContents(path, bytes, error);
}
