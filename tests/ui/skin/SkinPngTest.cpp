#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>

#include "ui/skin/SkinCatalogue.h"
#include "ui/skin/SkinPng.h"

namespace {

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QImage Decode(const QByteArray& bytes) {
  return DecodePngData(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

// Every picture of the skin, at both sizes, is decoded by the skin's own decoder (none falls
// back to Qt's reader) into what Qt's reader gives: the same format and pixels for colour
// pictures, the same colours for the masks.
TEST(SkinPng, EverySkinPictureDecodesAsQtReadsIt) {
  int masks = 0;
  for (const skin::BitmapRange& range : skin::kBitmaps) {
    for (int id = range.first; id <= range.last; ++id) {
      for (const QString& suffix : {QStringLiteral(""), QStringLiteral("@2x")}) {
        const QString path = QStringLiteral(":/bitmaps/%1%2.png").arg(id).arg(suffix);
        const QResource resource(path);
        ASSERT_TRUE(resource.isValid()) << path.toStdString();
        const QImage ours = DecodePngData(resource.data(), resource.size());
        const QImage qt(path);
        ASSERT_FALSE(ours.isNull()) << path.toStdString();
        if (qt.format() == QImage::Format_RGB32 || qt.format() == QImage::Format_ARGB32) {
          EXPECT_EQ(ours, qt) << path.toStdString();
        } else {
          ++masks;
          EXPECT_EQ(ours, qt.convertToFormat(QImage::Format_RGB32)) << path.toStdString();
        }
        EXPECT_EQ(DecodeSkinPng(path), ours) << path.toStdString();
      }
    }
  }
  EXPECT_GT(masks, 0);
}

// Kinds the decoder leaves to Qt's reader, and damaged data, give a null picture, never a
// crash; DecodeSkinPng then reads the kinds it leaves through Qt.
TEST(SkinPng, OtherKindsAndDamagedDataAreLeftToQt) {
  QImage colour(7, 5, QImage::Format_ARGB32);
  colour.fill(qRgba(10, 200, 30, 128));
  const QByteArray good = PngBytes(colour);
  ASSERT_EQ(Decode(good), colour);

  QImage deep(7, 5, QImage::Format_RGBA64);
  deep.fill(Qt::red);
  const QByteArray sixteenBits = PngBytes(deep);
  EXPECT_TRUE(Decode(sixteenBits).isNull());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("deep.png"));
  ASSERT_TRUE(deep.save(path));
  EXPECT_FALSE(DecodeSkinPng(path).isNull());

  const struct {
    const char* name;
    QByteArray bytes;
  } damaged[] = {
      {"empty", QByteArray()},
      {"not a PNG", QByteArray("GIF89a just some bytes")},
      {"header only", good.left(40)},
      {"cut in the pixels", good.left(good.size() - 20)},
  };
  for (const auto& c : damaged) EXPECT_TRUE(Decode(c.bytes).isNull()) << c.name;
}

}  // namespace
