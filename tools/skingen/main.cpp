// roadlog-skingen OUTDIR: draws every bitmap of the program by id into OUTDIR as <id>.png
// and <id>@2x.png, and writes OUTDIR/bitmaps.qrc listing them under the prefix /bitmaps.
// roadlog-skingen --icons DIR SIZE...: draws only the application icon, at each SIZE in
// pixels, as DIR/<SIZE>x<SIZE>/apps/roadlog.png (the layout of an icon theme).
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <set>

#include "Art.h"
#include "FastPng.h"

namespace {

bool IsOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
      return false;
  }
  return true;
}

QImage Render(const skin::Art& art, qreal scale) {
  QImage image((QSizeF(art.size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing, !art.binaryMask);
  painter.setRenderHint(QPainter::TextAntialiasing, !art.binaryMask);
  art.paint(painter);
  painter.end();
  if (art.binaryMask) {
    // Masks are strictly black (part of the button) and white (transparent).
    image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  } else if (IsOpaque(image)) {
    // Saved without an alpha channel: the program draws it as a plain copy instead of
    // blending every pixel.
    image = image.convertToFormat(QImage::Format_RGB32);
  } else {
    image = image.convertToFormat(QImage::Format_ARGB32);
  }
  return image;
}

int WriteApplicationIcons(const QString& dir, const QStringList& sizes) {
  skin::ArtList arts;
  skin::AddBackgrounds(arts);
  const auto icon = std::find_if(arts.begin(), arts.end(), [](const skin::Art& art) {
    return art.id == skin::bitmap::kApplicationIcon;
  });
  if (icon == arts.end() || sizes.isEmpty()) return 2;
  for (const QString& text : sizes) {
    const int size = text.toInt();
    if (size <= 0) {
      std::fprintf(stderr, "roadlog-skingen: %s is no icon size\n", qPrintable(text));
      return 2;
    }
    // The icon is drawn in logical pixels of its catalogue size, so any size is a scale.
    const QImage picture = Render(*icon, qreal(size) / icon->size.width());
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
    QDir().mkpath(folder);
    if (!WriteFastPng(picture, folder + QStringLiteral("/roadlog.png"))) {
      std::fprintf(stderr, "roadlog-skingen: cannot write the %d pixel icon\n", size);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc >= 3 && QLatin1String(argv[1]) == QLatin1String("--icons")) {
    QStringList sizes;
    for (int i = 3; i < argc; ++i) sizes << QString::fromLocal8Bit(argv[i]);
    return WriteApplicationIcons(QString::fromLocal8Bit(argv[2]), sizes);
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: roadlog-skingen OUTDIR | --icons DIR SIZE...\n");
    return 2;
  }
  if (!QFontDatabase::families().contains(QStringLiteral("Material Icons"))) {
    std::fprintf(stderr, "roadlog-skingen: the Material Icons font is not installed\n");
    return 1;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);

  skin::ArtList arts;
  skin::AddBackgrounds(arts);
  skin::AddMainButtons(arts);
  skin::AddCompanionButtons(arts);
  skin::AddGauge(arts);
  skin::AddControlsArt(arts);
  skin::AddPageArt(arts);

  std::set<int> seen;
  QFile qrc(outDir + QStringLiteral("/bitmaps.qrc"));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "roadlog-skingen: cannot write %s\n", qPrintable(qrc.fileName()));
    return 1;
  }
  QTextStream qrcText(&qrc);
  qrcText << "<RCC>\n  <qresource prefix=\"/bitmaps\">\n";
  for (const skin::Art& art : arts) {
    if (!seen.insert(art.id).second) {
      std::fprintf(stderr, "roadlog-skingen: bitmap %d is drawn twice\n", art.id);
      return 1;
    }
    if (art.size != skin::SizeOf(art.id)) {
      std::fprintf(stderr, "roadlog-skingen: bitmap %d is drawn at another size\n", art.id);
      return 1;
    }
    for (int scale : {1, 2}) {
      const QString name = scale == 1 ? QStringLiteral("%1.png").arg(art.id)
                                      : QStringLiteral("%1@2x.png").arg(art.id);
      const QImage picture = Render(art, scale);
      const QString path = outDir + QLatin1Char('/') + name;
      const bool written = picture.format() == QImage::Format_Mono ? picture.save(path, "PNG")
                                                                   : WriteFastPng(picture, path);
      if (!written) {
        std::fprintf(stderr, "roadlog-skingen: cannot write %s\n", qPrintable(name));
        return 1;
      }
      qrcText << "    <file>" << name << "</file>\n";
    }
  }
  qrcText << "  </qresource>\n</RCC>\n";
  // The catalogue and the drawings must agree both ways: an id the windows load but nobody
  // draws would show as an empty button.
  for (const skin::BitmapRange& range : skin::kBitmaps) {
    for (int id = range.first; id <= range.last; ++id) {
      if (!seen.count(id)) {
        std::fprintf(stderr, "roadlog-skingen: bitmap %d of the catalogue is not drawn\n", id);
        return 1;
      }
    }
  }
  return 0;
}
