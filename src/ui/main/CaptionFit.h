#pragma once

#include <QFont>
#include <QString>

// A button's caption as drawn: one that does not fit the button's width is drawn in a
// smaller size of its font, and narrowed where even the smallest size is too wide; its
// leading spaces, which keep the text clear of the check box drawn in the face, become an
// indent: the width of the spaces in the full-size font, or a fixed one.
struct FittedCaption {
  QString text;
  QFont font;
  int indent = 0;
};

// fixedIndent < 0: the indent is the width of the caption's leading spaces, and a caption
// that fits is left as it is.
FittedCaption FitCaption(const QString& caption, const QFont& font, int width,
                         int fixedIndent = -1);
