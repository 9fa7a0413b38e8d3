/*
 * Turns a layout choice and the cameras' picture sizes into the text of a libavfilter graph, with
 * the clip size and overlay geometry that belong to it. PlanLayout settles which layout is
 * possible, rounds sizes to even numbers and joins scaling, text and stacking filters into one
 * description. The overlay filters fetch their words from frame metadata while the graph runs, so
 * one description serves a whole clip while the texts change. No state is kept between calls.
 */
#include "export/ExportLayout.h"

#include <algorithm>

namespace {

// Overlay text height as a share of the picture height: readable on a phone, small
// enough to leave the road visible.
constexpr int kFontDivisor = 28;
// Takes over for pictures less than 280 pixels high.
constexpr int kMinFontSize = 10;
// The rear picture of pip takes this share of the front picture's width.
constexpr int kPipWidthDivisor = 3;
constexpr int kPipBorder = 2;  // light frame around the pip picture, pixels

// Rounds down to an even number but never below 2: 1081 becomes 1080, and 0 or 1 becomes 2.
int Even(int v) { return std::max(2, v / 2 * 2); }

// `special` has to include the backslash itself, or a backslash already in the value would be read
// as an escape.
QString Escape(const QString& value, const QString& special) {
  QString out;
  for (QChar c : value) {
    if (special.contains(c)) out += u'\\';
    out += c;
  }
  return out;
}

QString DrawText(const OverlayFont& font, const OverlayGeometry& g, int line, const char* key,
                 const QString& sample) {
  // Builds drawtext's metadata expansion, where an optional second argument is the text for frames
  // without the key. That is why a colon in the sample is escaped: 12:30 becomes 12\:30.
  QString text = QStringLiteral("%{metadata:") + QLatin1String(key);
  if (!sample.isEmpty()) text += u':' + Escape(sample, QStringLiteral("\\:}"));
  text += u'}';
  return QStringLiteral(
             "drawtext=fontfile=%1:text=%2:fontsize=%3:fontcolor=white:box=1:"
             "boxcolor=black@0.55:boxborderw=%4:x=%5:y=%6")
      .arg(EscapeFilterGraphValue(font.file), EscapeFilterGraphValue(text))
      .arg(g.fontSize)
      .arg(g.boxBorder)
      .arg(g.x)
      .arg(g.firstLineY + line * g.lineStep);
}

// Filters appended to the branch that carries the telemetry ("" without overlay).
QString OverlayChain(bool overlay, const OverlayFont& font, const OverlayGeometry& g) {
  // The chain starts with a comma because it is appended to a filter that is already in the
  // branch.
  if (!overlay) return {};
  return u',' + DrawText(font, g, 0, kOverlayTimeKey, font.timeSample) + u',' +
         DrawText(font, g, 1, kOverlaySpeedKey, font.speedSample) + u',' +
         DrawText(font, g, 2, kOverlayPositionKey, font.positionSample);
}

QString ScaleTo(PictureSize from, int w, int h) {
  // The pass-through filter keeps a filter at the head of the branch, so the comma that follows
  // stays valid.
  if (from.width == w && from.height == h) return QStringLiteral("null");
  return QStringLiteral("scale=%1:%2").arg(w).arg(h);
}

}  // namespace

std::optional<ExportLayout> ParseExportLayout(const QString& text) {
  // Matching goes through ExportLayoutName, so names are case-sensitive and a new layout must be
  // added to this list to be recognised.
  for (ExportLayout l :
       {ExportLayout::kFront, ExportLayout::kRear, ExportLayout::kSideBySide, ExportLayout::kPip}) {
    if (text == ExportLayoutName(l)) return l;
  }
  return std::nullopt;
}

QString ExportLayoutName(ExportLayout layout) {
  switch (layout) {
    case ExportLayout::kFront:
      return QStringLiteral("front");
    case ExportLayout::kRear:
      return QStringLiteral("rear");
    case ExportLayout::kSideBySide:
      return QStringLiteral("side-by-side");
    case ExportLayout::kPip:
      return QStringLiteral("pip");
  }
  return {};
}

OverlayGeometry OverlayGeometryFor(int pictureHeight) {
  OverlayGeometry g;
  g.fontSize = std::max(kMinFontSize, pictureHeight / kFontDivisor);
  g.boxBorder = std::max(2, g.fontSize / 5);
  g.x = g.boxBorder + std::max(2, pictureHeight / 60);
  g.firstLineY = g.x;
  g.lineStep = g.fontSize + 3 * g.boxBorder;
  return g;
}

// The option level comes first because the graph parser removes its own level first when reading.
// For a:b the inner pass gives a\:b and the outer one a\\:b.
QString EscapeFilterGraphValue(const QString& value) {
  return Escape(Escape(value, QStringLiteral("\\':")), QStringLiteral("\\'[],;"));
}

LayoutGraph PlanLayout(ExportLayout requested, PictureSize front, std::optional<PictureSize> rear,
                       bool overlay, const OverlayFont& font) {
  LayoutGraph g;
  g.overlay = overlay;
  g.layout = requested;
  if (!rear && requested == ExportLayout::kRear) {
    g.error = QStringLiteral("the recording has no rear camera picture");
    return g;
  }
  // From here on any layout other than front has a rear size, which the cases below rely on when
  // they dereference it.
  if (!rear) g.layout = ExportLayout::kFront;

  // Odd sizes cannot be encoded in 4:2:0; cameras write even ones, but make sure.
  const PictureSize evenFront{Even(front.width), Even(front.height)};
  switch (g.layout) {
    case ExportLayout::kFront: {
      g.usesFront = true;
      g.size = evenFront;
      g.overlayGeometry = OverlayGeometryFor(g.size.height);
      g.graph = QStringLiteral("[front]%1%2,format=yuv420p[out]")
                    .arg(ScaleTo(front, g.size.width, g.size.height),
                         OverlayChain(overlay, font, g.overlayGeometry));
      break;
    }
    case ExportLayout::kRear: {
      g.usesRear = true;
      g.size = {Even(rear->width), Even(rear->height)};
      g.overlayGeometry = OverlayGeometryFor(g.size.height);
      g.graph = QStringLiteral("[rear]%1%2,format=yuv420p[out]")
                    .arg(ScaleTo(*rear, g.size.width, g.size.height),
                         OverlayChain(overlay, font, g.overlayGeometry));
      break;
    }
    case ExportLayout::kSideBySide: {
      // The front picture keeps its full size (it carries the detail that matters: plates,
      // signs); the rear one is scaled to the same height.
      g.usesFront = g.usesRear = true;
      // hstack needs equal heights. For a 1920x1080 front and a 1280x720 rear the rear becomes
      // 1920 wide and the clip 3840x1080.
      const int h = evenFront.height;
      const int rearWidth =
          Even(static_cast<int>(static_cast<int64_t>(rear->width) * h / std::max(1, rear->height)));
      g.size = {evenFront.width + rearWidth, h};
      g.overlayGeometry = OverlayGeometryFor(h);
      g.graph =
          QStringLiteral("[front]%1%2[f];[rear]%3[r];[f][r]hstack=inputs=2,format=yuv420p[out]")
              .arg(ScaleTo(front, evenFront.width, h),
                   OverlayChain(overlay, font, g.overlayGeometry), ScaleTo(*rear, rearWidth, h));
      break;
    }
    case ExportLayout::kPip: {
      g.usesFront = g.usesRear = true;
      g.size = evenFront;
      g.overlayGeometry = OverlayGeometryFor(g.size.height);
      // With a 1920x1080 front and a 1280x720 rear the inset is 640x360, or 644x364 with its
      // border. The margin of 18 matches the left edge of the text boxes and puts the inset at x
      // 1258, y 18.
      const int pipWidth = Even(g.size.width / kPipWidthDivisor);
      const int pipHeight = Even(static_cast<int>(static_cast<int64_t>(rear->height) * pipWidth /
                                                  std::max(1, rear->width)));
      const int margin = g.overlayGeometry.x - g.overlayGeometry.boxBorder;
      g.graph =
          QStringLiteral(
              "[front]%1%2[f];[rear]scale=%3:%4,pad=w=iw+%5:h=ih+%5:x=%6:y=%6:color=0xE0E0E0[r];"
              "[f][r]overlay=x=W-w-%7:y=%7,format=yuv420p[out]")
              .arg(ScaleTo(front, g.size.width, g.size.height),
                   OverlayChain(overlay, font, g.overlayGeometry))
              .arg(pipWidth)
              .arg(pipHeight)
              .arg(2 * kPipBorder)
              .arg(kPipBorder)
              .arg(margin);
      break;
    }
  }
  return g;
}
