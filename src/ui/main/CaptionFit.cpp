#include "ui/main/CaptionFit.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// A caption is drawn no smaller than this to fit its button; below it the face is narrowed.
constexpr int kSmallestCaptionPixels = 11;
// The narrowest face a caption is drawn in, in percent of its normal width.
constexpr int kNarrowestStretch = 60;

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

// The largest pixel size below the font's own at which text fits width, or the smallest
// caption size. Every size measured loads a font of its own, so the search starts at the size
// the full size's width scales to and measures only the sizes around it.
int FittingPixelSize(const QFont& font, const QString& text, int width) {
  const auto fits = [&font, &text, width](int pixels) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    return TextWidth(sized, text) <= width;
  };
  const int full = font.pixelSize();
  const int fullWidth = TextWidth(font, text);
  int pixels = full - 1;
  if (fullWidth > 0)
    pixels = std::clamp(full * width / fullWidth, kSmallestCaptionPixels, full - 1);
  while (pixels > kSmallestCaptionPixels && !fits(pixels)) --pixels;
  while (pixels + 1 < full && fits(pixels + 1)) ++pixels;
  return pixels;
}

}  // namespace

FittedCaption FitCaption(const QString& caption, const QFont& font, int width, int fixedIndent) {
  if (fixedIndent < 0 && TextWidth(font, caption) <= width) return {caption, font, 0};
  qsizetype start = 0;
  while (start < caption.size() && caption[start].isSpace()) ++start;
  FittedCaption fitted{caption.mid(start), font,
                       fixedIndent >= 0 ? fixedIndent : TextWidth(font, caption.left(start))};
  const int room = width - fitted.indent;
  if (TextWidth(font, fitted.text) <= room) return fitted;
  fitted.font.setPixelSize(FittingPixelSize(font, fitted.text, room));
  const int smallest = TextWidth(fitted.font, fitted.text);
  if (smallest > room && smallest > 0) {
    int stretch = std::max(kNarrowestStretch, 100 * room / smallest);
    fitted.font.setStretch(stretch);
    while (stretch > kNarrowestStretch && TextWidth(fitted.font, fitted.text) > room)
      fitted.font.setStretch(--stretch);
  }
  return fitted;
}
