#pragma once

#include <QColor>
#include <QRect>

#include "ui/main/MainWindowLayout.h"

// The layout table's plain values as Qt values.
namespace mainlayout {

inline QRect ToQRect(const Rect& r) { return QRect(r.x, r.y, r.width, r.height); }
inline QColor ToQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }
// Horizontal alignment on one vertically centred line.
inline int ToTextFormat(Align align) {
  const Qt::Alignment horizontal = align == Align::Left    ? Qt::AlignLeft
                                   : align == Align::Right ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
  return static_cast<int>((horizontal | Qt::AlignVCenter).toInt()) | Qt::TextSingleLine;
}

}  // namespace mainlayout
