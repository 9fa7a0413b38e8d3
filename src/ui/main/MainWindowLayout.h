#pragma once

// The main window's layout table: where every control of the 1024 × 600 screen sits, which
// pictures, texts, fonts and colours it has and how it starts. Plain data without widgets:
// the main window builds itself from it, the skin generator draws the background's fields
// under it and the gallery shows it.

#include <QCoreApplication>
#include <QString>

#include "playback/VideoWindowTexts.h"
#include "ui/skin/SkinCatalogue.h"

namespace mainlayout {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
};

enum class Align { Left, Centre, Right };

// How a control starts, before the first control state is applied.
enum class Start { Enabled, Disabled, Hidden };

// A text of the layout: its English source text (null: none) and, where one English text
// stands for texts that differ in other languages, the note that tells them apart in the
// translation files (context "MainWindow").
struct LayoutText {
  const char* source = nullptr;
  const char* comment = nullptr;

  bool IsEmpty() const { return source == nullptr; }
  // The text in the installed language.
  QString Translated() const {
    return source ? QCoreApplication::translate("MainWindow", source, comment) : QString();
  }
};

inline constexpr LayoutText kNoText{};

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 600;
// The video area, where the front view sits.
inline constexpr Rect kVideoArea{10, 42, 800, 450};

// Control ids of the main window.
namespace id {
inline constexpr int kClose = 1000;
inline constexpr int kMinimise = 1001;
inline constexpr int kFolder = 1003;
inline constexpr int kMap = 1004;
inline constexpr int kCapture = 1005;
inline constexpr int kConfig = 1006;
inline constexpr int kNormalCheck = 1007;
inline constexpr int kEventCheck = 1008;
inline constexpr int kUserCheck = 1009;
inline constexpr int kPrint = 1010;
inline constexpr int kNormalUncheck = 1011;
inline constexpr int kFullScreen = 1012;
inline constexpr int kEventUncheck = 1013;
inline constexpr int kAbout = 1014;
inline constexpr int kUserUncheck = 1015;
inline constexpr int kCameraLabel = 1016;
inline constexpr int kMemo = 1021;
inline constexpr int kPrevFile = 1023;
inline constexpr int kPrevBookmark = 1024;
inline constexpr int kStepBack = 1025;
inline constexpr int kPause = 1026;
inline constexpr int kStepForward = 1027;
inline constexpr int kNextBookmark = 1028;
inline constexpr int kNextFile = 1029;
inline constexpr int kMute = 1030;
inline constexpr int kSortDescending = 1031;  // the "dec" button
inline constexpr int kUnmute = 1032;
inline constexpr int kSortAscending = 1033;  // the "asc" button
inline constexpr int kSeekSlider = 1034;
inline constexpr int kVolumeSlider = 1035;
inline constexpr int kStop = 1036;
inline constexpr int kBrightnessSlider = 1037;
inline constexpr int kPlay = 1042;
inline constexpr int kSlower = 1043;
inline constexpr int kFaster = 1044;
inline constexpr int kNormalSpeed = 1045;
inline constexpr int kMemoDisplay = 26000;
}  // namespace id

// A skinned button of the main window.
struct ButtonPlacement {
  int id;
  skin::Faces faces;
  Rect rect;
  LayoutText hint;  // kNoText: no hint
  Start start;
};

// The buttons, in the order the window creates them.
inline constexpr ButtonPlacement kButtons[] = {
    {id::kFolder,
     {2011, 2012, 2013, 2014},
     {565, 6, 52, 25},
     {QT_TRANSLATE_NOOP("MainWindow", "Select Folder")},
     Start::Enabled},
    {id::kMap,
     {2015, 2016, 2017, 2018},
     {622, 6, 52, 25},
     {QT_TRANSLATE_NOOP("MainWindow", "Map On/Off")},
     Start::Enabled},
    {id::kCapture,
     {2021, 2022, 2023, 2024},
     {679, 6, 52, 25},
     {QT_TRANSLATE_NOOP("MainWindow", "Capture")},
     Start::Disabled},
    {id::kPrint,
     {2063, 2064, 2065, 2066},
     {736, 6, 52, 25},
     {QT_TRANSLATE_NOOP("MainWindow", "Print")},
     Start::Disabled},
    {id::kFullScreen,
     {2267, 2268, 2269, 2270},
     {793, 6, 52, 25},
     {QT_TRANSLATE_NOOP("MainWindow", "Full Screen")},
     Start::Disabled},
    {id::kConfig,
     {2025, 2026, 2027, 2028},
     {850, 6, 52, 25},
     {QT_TRANSLATE_NOOP("MainWindow", "Setting")},
     Start::Enabled},
    {id::kAbout,
     {2271, 2271, 2272, 2273},
     {907, 6, 52, 25},
     {QT_TRANSLATE_NOOP("MainWindow", "About")},
     Start::Enabled},
    {id::kMinimise,
     {2031, 2032, 2033, 2034},
     {961, 10, 24, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Minimized")},
     Start::Enabled},
    {id::kClose,
     {2036, 2036, 2037, 2038},
     {986, 10, 24, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Exit")},
     Start::Enabled},
    {id::kCameraLabel, {2283, 2283, 2283, 2283}, {298, 17, 228, 22}, kNoText, Start::Enabled},
    {id::kNormalCheck, {0, 2198, 2199, 2200}, {840, 40, 54, 23}, kNoText, Start::Enabled},
    {id::kNormalUncheck, {0, 2201, 2202, 2203}, {840, 40, 54, 23}, kNoText, Start::Hidden},
    {id::kEventCheck, {0, 2500, 2501, 2502}, {896, 40, 54, 23}, kNoText, Start::Enabled},
    {id::kEventUncheck, {0, 2503, 2504, 2505}, {896, 40, 54, 23}, kNoText, Start::Hidden},
    {id::kUserCheck, {0, 2506, 2507, 2508}, {952, 40, 54, 23}, kNoText, Start::Hidden},
    {id::kUserUncheck, {0, 2509, 2510, 2511}, {952, 40, 54, 23}, kNoText, Start::Hidden},
    {id::kSortAscending,
     {2238, 2239, 2240, 2241},
     {985, 41, 24, 22},
     QT_TRANSLATE_NOOP3("MainWindow", "Sort", "newest first"),
     Start::Enabled},
    {id::kSortDescending,
     {2242, 2243, 2244, 2245},
     {985, 41, 24, 22},
     QT_TRANSLATE_NOOP3("MainWindow", "Sort", "oldest first"),
     Start::Hidden},
    {id::kMemo,
     {2191, 2192, 2193, 2194},
     {990, 317, 24, 22},
     {QT_TRANSLATE_NOOP("MainWindow", "New/Modify Memo")},
     Start::Disabled},
    {id::kSlower,
     {2246, 2247, 2248, 2249},
     {10, 496, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Slower")},
     Start::Disabled},
    {id::kNormalSpeed,
     {2251, 2251, 2252, 2253},
     {34, 496, 30, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Normal")},
     Start::Disabled},
    {id::kFaster,
     {2254, 2255, 2256, 2257},
     {65, 496, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Faster")},
     Start::Disabled},
    {id::kPrevFile,
     {2041, 2042, 2043, 2044},
     {11, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Prev. File")},
     Start::Disabled},
    {id::kPrevBookmark,
     {2045, 2046, 2047, 2048},
     {37, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Prev. Bookmark")},
     Start::Disabled},
    {id::kStepBack,
     {2051, 2052, 2053, 2054},
     {63, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Prev. Step")},
     Start::Disabled},
    {id::kPlay,
     {2155, 2156, 2157, 2158},
     {89, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Play")},
     Start::Hidden},
    {id::kPause,
     {2161, 2162, 2163, 2164},
     {89, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Pause")},
     Start::Disabled},
    {id::kStepForward,
     {2165, 2166, 2167, 2168},
     {115, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Next Step")},
     Start::Disabled},
    {id::kNextBookmark,
     {2171, 2172, 2173, 2174},
     {141, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Next Bookmark")},
     Start::Disabled},
    {id::kNextFile,
     {2175, 2176, 2177, 2178},
     {167, 573, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Next File")},
     Start::Disabled},
    {id::kMute,
     {0, 2182, 2183, 2184},
     {688, 574, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Mute On")},
     Start::Enabled},
    {id::kUnmute,
     {2186, 2186, 2186, 2186},
     {688, 574, 23, 16},
     {QT_TRANSLATE_NOOP("MainWindow", "Mute Off")},
     Start::Hidden},
};

constexpr const ButtonPlacement* FindButton(int controlId) {
  for (const ButtonPlacement& b : kButtons) {
    if (b.id == controlId) return &b;
  }
  return nullptr;
}

// Buttons that carry a text over their picture.
struct ButtonText {
  int id;
  LayoutText text;
  skin::FontRole font;
  Align align;
  Rgb colour;
  Rgb hoverColour;
};

inline constexpr Rgb kGrey153{153, 153, 153};
inline constexpr Rgb kWhite{255, 255, 255};

inline constexpr LayoutText kNormalText{QT_TRANSLATE_NOOP("MainWindow", "\u3000 Nor.")};
inline constexpr LayoutText kEventText{QT_TRANSLATE_NOOP("MainWindow", "\u3000 Event")};
inline constexpr LayoutText kParkingText{QT_TRANSLATE_NOOP("MainWindow", "\u3000 Parking")};
// The camera label reads the mirror mark followed by the camera's name, as the video
// windows' captions do.
inline constexpr LayoutText kCamera1Text{QT_TRANSLATE_NOOP("MainWindow", "Camera 1")};
inline constexpr const char16_t* kMirrorMark = VideoWindowTexts::kMirrorMark;

inline constexpr ButtonText kButtonTexts[] = {
    {id::kCameraLabel,
     kCamera1Text,
     skin::FontRole::A,
     Align::Centre,
     {204, 204, 204},
     {204, 204, 204}},
    {id::kNormalCheck, kNormalText, skin::FontRole::A, Align::Left, kGrey153, kWhite},
    {id::kNormalUncheck, kNormalText, skin::FontRole::A, Align::Left, kGrey153, kWhite},
    {id::kEventCheck, kEventText, skin::FontRole::A, Align::Left, kGrey153, kWhite},
    {id::kEventUncheck, kEventText, skin::FontRole::A, Align::Left, kGrey153, kWhite},
    {id::kUserCheck, kParkingText, skin::FontRole::A, Align::Left, kGrey153, kWhite},
    {id::kUserUncheck, kParkingText, skin::FontRole::A, Align::Left, kGrey153, kWhite},
    {id::kNormalSpeed,
     {QT_TRANSLATE_NOOP("MainWindow", "1x")},
     skin::FontRole::B,
     Align::Centre,
     kGrey153,
     {224, 134, 0}},
};

// The skinned static texts (no control id; addressed by role).
enum class StaticRole {
  Time,
  RecordingName,
  Speed,
  MemoCaption,
  DistanceCaption,
  Distance,
  AverageMaxCaption,
  AverageMax,
  GraphUpperCaption,
  GraphLowerCaption,
};

struct StaticPlacement {
  StaticRole role;
  LayoutText text;
  skin::FontRole font;
  Align align;
  Rgb colour;
  Rgb background;
  Rect rect;
};

inline constexpr Rgb kBackground25{25, 25, 25};
inline constexpr Rgb kBackground51{51, 51, 51};
inline constexpr Rgb kBackground47{47, 47, 47};
inline constexpr Rgb kBackground70{70, 70, 70};

inline constexpr LayoutText kZeroSpeedText{QT_TRANSLATE_NOOP("MainWindow", "0 km/h")};
inline constexpr LayoutText kZeroDistanceText{QT_TRANSLATE_NOOP("MainWindow", "0 km ")};
inline constexpr LayoutText kZeroAverageMaxText{QT_TRANSLATE_NOOP("MainWindow", "0 / 0 km/h ")};

inline constexpr StaticPlacement kStatics[] = {
    {StaticRole::Time,
     kNoText,
     skin::FontRole::C,
     Align::Left,
     kGrey153,
     kBackground51,
     {202, 571, 90, 20}},
    {StaticRole::RecordingName,
     kNoText,
     skin::FontRole::C,
     Align::Centre,
     kGrey153,
     kBackground51,
     {294, 571, 250, 20}},
    {StaticRole::Speed,
     kZeroSpeedText,
     skin::FontRole::C,
     Align::Right,
     {255, 204, 0},
     kBackground25,
     {887, 526, 63, 15}},
    {StaticRole::MemoCaption,
     {QT_TRANSLATE_NOOP("MainWindow", "Memo")},
     skin::FontRole::A,
     Align::Left,
     kGrey153,
     kBackground47,
     {834, 315, 156, 26}},
    {StaticRole::DistanceCaption,
     {QT_TRANSLATE_NOOP("MainWindow", "Distance :")},
     skin::FontRole::A,
     Align::Left,
     kGrey153,
     kBackground25,
     {826, 548, 94, 20}},
    {StaticRole::Distance,
     kZeroDistanceText,
     skin::FontRole::B,
     Align::Right,
     kWhite,
     kBackground25,
     {916, 548, 97, 20}},
    {StaticRole::AverageMaxCaption,
     {QT_TRANSLATE_NOOP("MainWindow", "Average / Max :")},
     skin::FontRole::A,
     Align::Left,
     kGrey153,
     kBackground25,
     {826, 569, 94, 20}},
    {StaticRole::AverageMax,
     kZeroAverageMaxText,
     skin::FontRole::B,
     Align::Right,
     kWhite,
     kBackground25,
     {916, 569, 97, 20}},
    {StaticRole::GraphUpperCaption,
     {QT_TRANSLATE_NOOP("MainWindow", "G value")},
     skin::FontRole::A,
     Align::Centre,
     kGrey153,
     kBackground70,
     {8, 524, 51, 18}},
    {StaticRole::GraphLowerCaption,
     {QT_TRANSLATE_NOOP("MainWindow", "Speed")},
     skin::FontRole::A,
     Align::Centre,
     kGrey153,
     kBackground70,
     {8, 544, 51, 18}},
};

constexpr const StaticPlacement& FindStatic(StaticRole role) {
  for (const StaticPlacement& s : kStatics) {
    if (s.role == role) return s;
  }
  return kStatics[0];
}

// The memo display (a read-only skinned edit).
struct MemoPlacement {
  int id;
  Rect rect;
  Rgb colour;
  Rgb background;
};
inline constexpr MemoPlacement kMemoDisplay{
    id::kMemoDisplay, {824, 343, 188, 47}, {128, 128, 128}, kBackground25};

// The speed gauge: every needle picture sits in this box over the dial of the background.
inline constexpr Rect kGauge{851, 418, 135, 112};

// Sliders: seek, volume, brightness.
struct SliderPlacement {
  int id;
  int strip;
  Rect rect;
  int rangeMax;
  LayoutText hint;
  skin::PixelSize popup;  // the value pop-up shown while it is moved
};

inline constexpr SliderPlacement kSliders[] = {
    {id::kSeekSlider, skin::bitmap::kSeekStrip, {90, 497, 720, 14}, 720, kNoText, {46, 20}},
    {id::kVolumeSlider,
     skin::bitmap::kLevelStrip,
     {712, 575, 100, 14},
     99,
     {QT_TRANSLATE_NOOP("MainWindow", "Volume")},
     {20, 20}},
    {id::kBrightnessSlider, skin::bitmap::kLevelStrip, {580, 575, 100, 14}, 99, kNoText, {30, 20}},
};

constexpr const SliderPlacement& FindSlider(int controlId) {
  for (const SliderPlacement& s : kSliders) {
    if (s.id == controlId) return s;
  }
  return kSliders[0];
}

// Value pop-up colours.
inline constexpr Rgb kPopupText = kWhite;
inline constexpr Rgb kPopupBackground = kBackground51;

// Companion windows that are children of the main window. The windows placed against it
// keep their places themselves: the rear video window in RearWindowLayout, the map windows in
// SmallMapWindow and LargeMapWindow.
inline constexpr Rect kRecordList{819, 73, 198, 234};
inline constexpr Rect kGraph{90, 521, 720, 43};

}  // namespace mainlayout
