#pragma once

// The skin catalogue: every bitmap of the program by resource id with its size in pixels at
// 1x, the pictures of each kind of button and the fonts of the windows. Plain data without
// widgets: the skin generator draws each id at the size given here, the windows load the ids
// named here, and the tests compare the drawn pictures with this table.

#include <optional>

namespace skin {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// A button's pictures. 0 = none; a button without a disabled picture shows the normal one.
struct Faces {
  int disabled = 0;
  int normal = 0;
  int pressed = 0;
  int hover = 0;
};

// Bitmap ids the program addresses by name.
namespace bitmap {
// Backgrounds.
inline constexpr int kMainWindow = 3008;
inline constexpr int kLoadingDialog = 3009;
inline constexpr int kWaitNotice = 3010;
inline constexpr int kAboutWindow = 3011;
inline constexpr int kMemoDialog = 2009;
inline constexpr int kRearWindowSmall = 2284;
inline constexpr int kRearWindowLarge = 2285;
inline constexpr int kSmallMapWindow = 3012;
inline constexpr int kLargeMapWindow = 3013;
inline constexpr int kGaugeDialMph = 3014;  // the gauge's place of kMainWindow, dial in mph
// Controls.
inline constexpr int kScrollBarSkin = 2002;
inline constexpr int kSliderThumbs = 2003;  // disabled, normal and pressed thumb side by side
inline constexpr int kSeekStrip = 2004;
inline constexpr int kLevelStrip = 2005;  // volume and brightness
inline constexpr int kSliderThumbWidth = 8;
inline constexpr int kSliderThumbHeight = 14;
// Record list icon strips by recording type (normal, event, user).
inline constexpr int kIconStripNormal = 2010;
inline constexpr int kIconStripEvent = 2219;
inline constexpr int kIconStripUser = 2220;
inline constexpr int kListIconWidth = 16;
inline constexpr int kListIconHeight = 20;
// Message-box and loading dialog icons.
inline constexpr int kIconInformation = 2227;
inline constexpr int kIconLoading = 2228;
inline constexpr int kIconWarning = 2229;
inline constexpr int kIconQuestion = 2230;
inline constexpr Faces kDialogButton{2231, 2231, 2232, 2233};
inline constexpr int kCameraLabel = 2283;
// Rear video window buttons (its collapse button shares the main window's minimise faces).
inline constexpr Faces kRearZoom{2234, 2235, 2236, 2237};
inline constexpr Faces kRearExpand{0, 2288, 2289, 2290};
inline constexpr Faces kRearUndock{0, 2213, 2214, 2215};
inline constexpr Faces kRearDock{0, 2216, 2217, 2218};
inline constexpr Faces kRearNextCamera{0, 2294, 2295, 2296};  // three or more cameras
// Large map window: close, map lock (shown while docked), map unlock (shown while free).
inline constexpr Faces kLargeMapClose{0, 2276, 2277, 2278};
inline constexpr Faces kLargeMapLock{0, 2279, 2280, 2281};
inline constexpr Faces kLargeMapUnlock{0, 2291, 2292, 2293};
// Graph bookmark pins: picture, hot picture and shape mask, for a set and an unset bookmark.
inline constexpr int kPinSet = 2195;
inline constexpr int kPinSetHot = 2196;
inline constexpr int kPinSetMask = 2197;
inline constexpr int kPinUnset = 2204;
inline constexpr int kPinUnsetHot = 2205;
inline constexpr int kPinUnsetMask = 2206;
// Graph previous and next driving event buttons (disabled: no event that way).
inline constexpr Faces kEventPrevious{2520, 2521, 2522, 2523};
inline constexpr Faces kEventNext{2524, 2525, 2526, 2527};
inline constexpr int kRearCameraCaption = 2286;
inline constexpr int kAboutLink = 2275;
// Speed gauge: needle k (0..87) is 2300 + 2k, its shape mask 2301 + 2k.
inline constexpr int kGaugeFirst = 2300;
inline constexpr int kGaugeNeedles = 88;
constexpr int GaugeNeedle(int k) { return kGaugeFirst + 2 * k; }
constexpr int GaugeMask(int k) { return kGaugeFirst + 1 + 2 * k; }
// The application icon (window icon, desktop entry).
inline constexpr int kApplicationIcon = 128;
}  // namespace bitmap

// Ids first..last share one size.
struct BitmapRange {
  int first;
  int last;
  PixelSize size;
};

// Every bitmap of the program.
inline constexpr BitmapRange kBitmaps[] = {
    // Window and dialog backgrounds.
    {3008, 3008, {1024, 600}},
    {3009, 3009, {364, 150}},
    {3010, 3010, {364, 121}},
    {3011, 3011, {364, 150}},
    {2009, 2009, {340, 340}},
    {2284, 2284, {224, 186}},
    {2285, 2285, {664, 537}},
    {3012, 3012, {300, 150}},
    {3013, 3013, {500, 600}},
    {3014, 3014, {135, 112}},
    {128, 128, {64, 64}},
    // Main window tool bar, window buttons, sort, memo.
    {2011, 2018, {52, 25}},
    {2021, 2028, {52, 25}},
    {2063, 2066, {52, 25}},
    {2267, 2273, {52, 25}},
    {2031, 2034, {24, 16}},
    {2036, 2038, {24, 16}},
    {2238, 2245, {24, 22}},
    {2191, 2194, {24, 22}},
    // Playback speed and transport, sound.
    {2246, 2249, {23, 16}},
    {2251, 2253, {30, 16}},
    {2254, 2257, {23, 16}},
    {2041, 2048, {23, 16}},
    {2051, 2054, {23, 16}},
    {2155, 2158, {23, 16}},
    {2161, 2168, {23, 16}},
    {2171, 2178, {23, 16}},
    {2182, 2184, {23, 16}},
    {2186, 2186, {23, 16}},
    // List filters, camera label.
    {2198, 2203, {54, 23}},
    {2500, 2511, {54, 23}},
    {2283, 2283, {228, 22}},
    // Companion windows and dialogs.
    {2286, 2286, {104, 18}},
    {2234, 2237, {24, 16}},
    {2288, 2290, {24, 16}},
    {2213, 2218, {24, 16}},
    {2294, 2296, {24, 16}},
    {2231, 2233, {60, 22}},
    {2195, 2197, {13, 44}},
    {2204, 2206, {13, 44}},
    {2520, 2527, {9, 20}},
    {2275, 2275, {250, 20}},
    {2276, 2278, {24, 16}},
    {2279, 2281, {52, 25}},
    {2291, 2293, {52, 25}},
    // Speed gauge needles and masks.
    {2300, 2475, {135, 112}},
    // Sliders (strip = control width + thumb width, four frames of the thumb's height),
    // scroll-bar grid, list icon strips, box icons.
    {2003, 2003, {3 * bitmap::kSliderThumbWidth, bitmap::kSliderThumbHeight}},
    {2004, 2004, {720 + bitmap::kSliderThumbWidth, 4 * bitmap::kSliderThumbHeight}},
    {2005, 2005, {100 + bitmap::kSliderThumbWidth, 4 * bitmap::kSliderThumbHeight}},
    {2002, 2002, {117, 39}},
    {2010, 2010, {128, 20}},
    {2219, 2220, {128, 20}},
    {2227, 2230, {56, 46}},
    // Map page buttons and report page pictures.
    {210, 211, {18, 18}},
    {202, 209, {24, 24}},
    {212, 212, {5, 5}},
    {213, 213, {9, 9}},
    {214, 214, {615, 23}},
    {215, 215, {286, 166}},
    {216, 216, {286, 266}},
    {217, 217, {615, 42}},
};

// The size of a bitmap, or nothing for an id the program does not have.
constexpr std::optional<PixelSize> BitmapSize(int id) {
  for (const BitmapRange& range : kBitmaps) {
    if (id >= range.first && id <= range.last) return range.size;
  }
  return std::nullopt;
}

// Fonts. The main window creates three fonts A, B and C; the message box, the loading dialog
// and the value pop-ups borrow them, the memo display has its own height. Heights are cell
// heights of the window design; CellToPixelSize turns them into the em size Qt takes. Every
// language has the same sizes: Chinese texts drawn 2 pixels smaller than the others (a face
// of its own at cell heights 11 and 13) were hard to read and left the captions too narrow
// for the check boxes beside them. Han, kana and hangul come from the language's own CJK
// face (CjkFamily), so each language shows its regional glyph forms.
enum class FontRole { A, B, C, Memo };

struct FontSpec {
  const char* family;
  int cellHeight;
  bool bold;
};

constexpr FontSpec MainFont(FontRole role, int /*languageIndex*/) {
  switch (role) {
    case FontRole::A:
      return FontSpec{"Arial", 15, false};
    case FontRole::B:
      return FontSpec{"Arial", 15, true};
    case FontRole::C:
      return FontSpec{"Arial", 17, true};
    case FontRole::Memo:
      return FontSpec{"Arial", 14, false};
  }
  return FontSpec{"Arial", 15, false};
}

// The face for the characters Arial lacks, by language index.
constexpr const char* CjkFamily(int languageIndex) {
  switch (languageIndex) {
    case 0:
      return "Noto Sans CJK KR";
    case 3:
      return "Noto Sans CJK SC";
    default:
      return "Noto Sans CJK JP";
  }
}

// Arial's ascent and descent add up to about 1.15 em; rounding 4/5 of the cell keeps the
// design's 15-pixel rows at 12-pixel text, as the pictures were drawn for.
constexpr int CellToPixelSize(int cellHeight) { return (cellHeight * 4 + 2) / 5; }

}  // namespace skin
