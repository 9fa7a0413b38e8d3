// Frame pictures through Qt's writers and the window picture through our BMP writer.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include "report/PictureFiles.h"

namespace {

// A picture whose every pixel differs, so row order and byte order show.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    // For these sizes red is the low byte of x and green counts the wraps of x on top of 16 per
    // row. On row 1, x = 0 gives red 0 and green 16, while x = 256 gives red 0 and green 17.
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x & 0xFF, (x >> 8) + 16 * y, 200 - y));
  }
  return image;
}

// Neither helper checks bounds, so the array's size has to be asserted before a field is read.
quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

}  // namespace

TEST(PictureFiles, Bmp24RowsArePaddedAndStoredBottomUp) {
  const int width = 301, height = 3;
  const QImage image = Pattern(width, height);
  const QByteArray bmp = EncodeBmp24(image);
  // 301 pixels take 903 bytes, rounded up to the next multiple of four: 904, with one byte of
  // padding.
  ASSERT_EQ(Bmp24RowBytes(width), 904);
  ASSERT_EQ(bmp.size(), 54 + 904 * height);

  EXPECT_EQ(bmp.left(2), QByteArray("BM"));
  EXPECT_EQ(U32(bmp, 2), static_cast<quint32>(bmp.size()));
  EXPECT_EQ(U32(bmp, 6), 0u);
  EXPECT_EQ(U32(bmp, 10), 54u);
  EXPECT_EQ(U32(bmp, 14), 40u);
  EXPECT_EQ(U32(bmp, 18), static_cast<quint32>(width));
  EXPECT_EQ(U32(bmp, 22), static_cast<quint32>(height));
  EXPECT_EQ(U16(bmp, 26), 1);
  EXPECT_EQ(U16(bmp, 28), 24);
  // The six remaining header fields, at 30, 34, 38, 42, 46 and 50, are zero; compression 0 means
  // plain pixels.
  for (int at = 30; at < 54; at += 4) EXPECT_EQ(U32(bmp, at), 0u) << at;

  for (int row = 0; row < height; ++row) {
    const int y = height - 1 - row;  // the first stored row is the bottom one
    const char* data = bmp.constData() + 54 + 904 * row;
    // Columns 255 and 256 straddle the wrap of red, and column 300 is the last one, whose bytes
    // 900 to 902 end right before the padding.
    for (int x : {0, 1, 255, 256, 300}) {
      const QRgb pixel = image.pixel(x, y);
      EXPECT_EQ(static_cast<uchar>(data[3 * x]), qBlue(pixel));
      EXPECT_EQ(static_cast<uchar>(data[3 * x + 1]), qGreen(pixel));
      EXPECT_EQ(static_cast<uchar>(data[3 * x + 2]), qRed(pixel));
    }
    EXPECT_EQ(data[903], '\0');
  }

  // Widths that need no padding and widths that need three bytes.
  EXPECT_EQ(Bmp24RowBytes(4), 12);
  EXPECT_EQ(Bmp24RowBytes(1), 4);
  EXPECT_EQ(Bmp24RowBytes(0), 0);
  // A null image still gets both headers, 14 + 40 bytes, and no rows.
  EXPECT_EQ(EncodeBmp24(QImage()).size(), 54);
}

TEST(PictureFiles, WrittenPicturesLoadBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage frame = Pattern(160, 96).convertToFormat(QImage::Format_ARGB32);

  const QString map = dir.filePath(QStringLiteral("_map.bmp"));
  ASSERT_TRUE(SaveBmp24(Pattern(301, 7), map));
  QImage loaded(map);
  ASSERT_FALSE(loaded.isNull());
  EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32), Pattern(301, 7));

  const QString bmp = dir.filePath(QStringLiteral("_screen_front.bmp"));
  const QString jpeg = dir.filePath(QStringLiteral("front.jpg"));
  ASSERT_TRUE(SaveFrame(frame, bmp, FrameFileFormat::Bmp));
  ASSERT_TRUE(SaveFrame(frame, jpeg, FrameFileFormat::Jpeg));
  // Both sides are brought to one format because QImage's comparison also fails on differing
  // formats.
  EXPECT_EQ(QImage(bmp).convertToFormat(QImage::Format_RGB32),
            frame.convertToFormat(QImage::Format_RGB32));
  QFile jpegFile(jpeg);
  ASSERT_TRUE(jpegFile.open(QIODevice::ReadOnly));
  // A JPEG stream opens with these two bytes, so a picture written in another format under this
  // name is caught. JPEG loses detail, hence only the size is compared below.
  EXPECT_TRUE(jpegFile.read(2) == QByteArray("\xFF\xD8"));
  EXPECT_EQ(QImage(jpeg).size(), frame.size());

  // A second save replaces the first.
  ASSERT_TRUE(SaveFrame(Pattern(16, 8), jpeg, FrameFileFormat::Jpeg));
  EXPECT_EQ(QImage(jpeg).size(), QSize(16, 8));
}

TEST(PictureFiles, FailuresAreReported) {
  // One string serves all three cases and is cleared in between, so each failure has to set its
  // own message.
  QString error;
  EXPECT_FALSE(
      SaveFrame(QImage(), QStringLiteral("/tmp/never.jpg"), FrameFileFormat::Jpeg, &error));
  EXPECT_FALSE(error.isEmpty());
  error.clear();
  EXPECT_FALSE(SaveFrame(Pattern(4, 4), QStringLiteral("/nonexistent-folder/a.jpg"),
                         FrameFileFormat::Jpeg, &error));
  EXPECT_FALSE(error.isEmpty());
  error.clear();
  EXPECT_FALSE(SaveBmp24(Pattern(4, 4), QStringLiteral("/nonexistent-folder/a.bmp"), &error));
  EXPECT_FALSE(error.isEmpty());
}
