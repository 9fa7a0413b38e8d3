#pragma once

#include <QColor>

// The one palette of the program's dark look. Every bitmap takes its colours from here, so
// a change of look is a change of these values.
namespace skin {

inline const QColor kBackground25{25, 25, 25};  // message boxes, dial panel, memo display
inline const QColor kWindow{34, 34, 36};        // main window body
inline const QColor kPanel47{47, 47, 47};       // caption strips
inline const QColor kPanel51{51, 51, 51};       // time and name fields
inline const QColor kPanel70{70, 70, 70};       // graph captions
inline const QColor kLine{62, 62, 64};          // hairlines between areas
inline const QColor kTextDim{153, 153, 153};
inline const QColor kTextLight{204, 204, 204};
inline const QColor kAccent{255, 204, 0};
inline const QColor kAccentDeep{224, 134, 0};
inline const QColor kGlyphDisabled{86, 86, 88};
inline const QColor kEvent{236, 88, 0};
inline const QColor kParking{90, 150, 220};

// Button faces by state: top and bottom of a soft vertical gradient and the rim.
struct FaceColours {
  QColor top;
  QColor bottom;
  QColor rim;
  QColor glyph;
};

enum class ButtonState { Disabled, Normal, Pressed, Hover };

inline FaceColours FaceFor(ButtonState state) {
  switch (state) {
    case ButtonState::Disabled:
      return {QColor(44, 44, 46), QColor(40, 40, 42), QColor(54, 54, 56), kGlyphDisabled};
    case ButtonState::Normal:
      return {QColor(66, 66, 69), QColor(50, 50, 53), QColor(78, 78, 82), kTextLight};
    case ButtonState::Pressed:
      return {QColor(30, 30, 32), QColor(42, 42, 45), QColor(96, 78, 20), kAccent};
    case ButtonState::Hover:
      return {QColor(80, 80, 84), QColor(60, 60, 64), QColor(120, 100, 30), kAccent};
  }
  return {};
}

}  // namespace skin
