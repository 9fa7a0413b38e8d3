// Pictures converted at their own size and scaled for a view have the colours the colour
// matrix equations give, whichever way the converter takes: every colour matrix and range a
// camera tags, the brightness offset, the mirror, odd sizes, enlarging, and a format that goes
// through the one-pass scaler.
#include <QtTest>

#include "playback/PictureConverter.h"
#include "playback/SharedImagePool.h"
#include "support/ImagePixels.h"
#include "support/RampFrame.h"

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// The red and blue weights of a colour matrix.
void Weights(AVColorSpace space, double* kr, double* kb) {
  switch (space) {
    case AVCOL_SPC_BT709:
      *kr = 0.2126, *kb = 0.0722;
      return;
    case AVCOL_SPC_BT2020_NCL:
      *kr = 0.2627, *kb = 0.0593;
      return;
    case AVCOL_SPC_FCC:
      *kr = 0.30, *kb = 0.11;
      return;
    default:
      *kr = 0.299, *kb = 0.114;
      return;  // BT.601, also for an untagged picture
  }
}

// The picture the equations give, pixel by pixel (each chroma sample covers its pixels).
QImage Expected(const AVFrame* frame, bool fullRange, int brightness, bool mirror) {
  double kr = 0;
  double kb = 0;
  Weights(frame->colorspace, &kr, &kb);
  const bool subsampled = frame->format != AV_PIX_FMT_YUV444P;
  QImage image(frame->width, frame->height, QImage::Format_RGB32);
  for (int y = 0; y < frame->height; ++y) {
    for (int x = 0; x < frame->width; ++x) {
      const int cx = subsampled ? x / 2 : x;
      const int cy = subsampled ? y / 2 : y;
      const int luma = std::clamp(frame->data[0][y * frame->linesize[0] + x] + brightness, 0, 255);
      const int u = frame->data[1][cy * frame->linesize[1] + cx] - 128;
      const int v = frame->data[2][cy * frame->linesize[2] + cx] - 128;
      const double l = fullRange ? luma / 255.0 : (luma - 16) / 219.0;
      const double cb = u / (fullRange ? 255.0 : 224.0);
      const double cr = v / (fullRange ? 255.0 : 224.0);
      const double r = l + 2 * (1 - kr) * cr;
      const double b = l + 2 * (1 - kb) * cb;
      const double g = (l - kr * r - kb * b) / (1 - kr - kb);
      const auto level = [](double c) { return std::clamp(qRound(c * 255), 0, 255); };
      image.setPixel(mirror ? frame->width - 1 - x : x, y, qRgb(level(r), level(g), level(b)));
    }
  }
  return image;
}

// Differences of a few levels come from the filters and from where the offset is added; a
// wrong matrix, range, offset or mirror differs by tens.
void VerifyClose(const QImage& actual, const QImage& expected, const char* what) {
  const pixels::Difference d = pixels::Compare(actual, expected);
  const QString figures =
      QStringLiteral("%1: largest %2, mean %3").arg(what).arg(d.largest).arg(d.mean, 0, 'f', 2);
  qInfo("%s", qPrintable(figures));
  QVERIFY2(d.largest <= 12 && d.mean <= 2.0, qPrintable(figures));
}
}  // namespace

class PictureConverterTest : public QObject {
  Q_OBJECT

 private slots:
  void scaledPictureHasTheExactColours_data();
  void scaledPictureHasTheExactColours();
};

void PictureConverterTest::scaledPictureHasTheExactColours_data() {
  QTest::addColumn<int>("format");
  QTest::addColumn<int>("space");
  QTest::addColumn<int>("range");
  QTest::addColumn<int>("brightness");
  QTest::addColumn<bool>("mirror");
  QTest::addColumn<QSize>("size");
  const int i420 = AV_PIX_FMT_YUV420P;
  const int unspecified = AVCOL_SPC_UNSPECIFIED;
  const int limited = AVCOL_RANGE_MPEG;
  const QSize half(kWidth / 2, kHeight / 2);
  // clang-format off
  QTest::newRow("BT.601 limited")          << i420 << unspecified << limited << 0 << false << half;
  QTest::newRow("BT.709")                  << i420 << int(AVCOL_SPC_BT709) << limited << 0 << false << half;
  QTest::newRow("BT.2020")                 << i420 << int(AVCOL_SPC_BT2020_NCL) << limited << 0 << false << half;
  QTest::newRow("full range by format")    << int(AV_PIX_FMT_YUVJ420P) << unspecified << int(AVCOL_RANGE_UNSPECIFIED) << 0 << false << half;
  QTest::newRow("BT.709 full range by tag") << i420 << int(AVCOL_SPC_BT709) << int(AVCOL_RANGE_JPEG) << 0 << false << half;
  QTest::newRow("brightened, mirrored, odd size") << i420 << unspecified << limited << 40 << true << QSize(127, 71);
  QTest::newRow("darkened, enlarged")      << i420 << int(AVCOL_SPC_BT709) << limited << -60 << false << QSize(480, 270);
  QTest::newRow("FCC matrix, brightened, mirrored") << i420 << int(AVCOL_SPC_FCC) << limited << 25 << true << half;
  QTest::newRow("4:4:4, by the one-pass scaler") << int(AV_PIX_FMT_YUV444P) << int(AVCOL_SPC_BT709) << limited << -20 << false << half;
  // clang-format on
}

void PictureConverterTest::scaledPictureHasTheExactColours() {
  QFETCH(int, format);
  QFETCH(int, space);
  QFETCH(int, range);
  QFETCH(int, brightness);
  QFETCH(bool, mirror);
  QFETCH(QSize, size);
  const FramePtr frame =
      frames::Ramps(static_cast<AVPixelFormat>(format), static_cast<AVColorSpace>(space),
                    static_cast<AVColorRange>(range), kWidth, kHeight);
  QVERIFY(frame);

  const QImage expected = Expected(
      frame.get(), range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P, brightness, mirror);

  PictureConverter converter;
  const QImage exact = converter.Convert(frame.get(), QSize(), brightness, mirror);
  QCOMPARE(exact.size(), QSize(kWidth, kHeight));
  VerifyClose(exact, expected, "own size");
  if (QTest::currentTestFailed()) return;
  const QImage scaled = converter.Convert(frame.get(), size, brightness, mirror);
  QCOMPARE(scaled.size(), size);
  QCOMPARE(scaled.format(), QImage::Format_RGB32);
  VerifyClose(scaled, expected.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
              "scaled");

  // Into a buffer the display reads in place: the same picture, written in that buffer.
  const auto pool = SharedImagePool::Create(1);
  const QImage into = converter.Convert(frame.get(), size, brightness, mirror, pool->Acquire(size));
  QVERIFY(pool->SegmentOf(into).shmId >= 0);
  QCOMPARE(into, scaled);
}

QTEST_GUILESS_MAIN(PictureConverterTest)
#include "PictureConverterTest.moc"
