#pragma once

// The main window's layout table: where every control of the 1024 × 600 screen sits, which
// pictures, texts, fonts and colours it has and how it starts. Plain data without widgets:
// the main window builds itself from it, the skin generator draws the background's fields
// under it and the gallery shows it.

#include "app/Language.h"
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

inline constexpr TextTable kNoText = {nullptr, nullptr, nullptr, nullptr};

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
  TextTable hint;  // kNoText: no hint
  Start start;
};

// The buttons, in the order the window creates them.
inline constexpr ButtonPlacement kButtons[] = {
    {id::kFolder,
     {2011, 2012, 2013, 2014},
     {565, 6, 52, 25},
     {u"폴더선택", u"Select Folder", u"フォルダを選択", u"选择文件"},
     Start::Enabled},
    {id::kMap,
     {2015, 2016, 2017, 2018},
     {622, 6, 52, 25},
     {u"지도 On/Off", u"Map On/Off", u"地図On/Off", u"地图ON/OFF"},
     Start::Enabled},
    {id::kCapture,
     {2021, 2022, 2023, 2024},
     {679, 6, 52, 25},
     {u"화면캡쳐", u"Capture", u"画面キャプチャ", u"截屏"},
     Start::Disabled},
    {id::kPrint,
     {2063, 2064, 2065, 2066},
     {736, 6, 52, 25},
     {u"인쇄", u"Print", u"印刷", u"印刷"},
     Start::Disabled},
    {id::kFullScreen,
     {2267, 2268, 2269, 2270},
     {793, 6, 52, 25},
     {u"전체화면", u"Full Screen", u"フルスクリーン", u"全部画面"},
     Start::Disabled},
    {id::kConfig,
     {2025, 2026, 2027, 2028},
     {850, 6, 52, 25},
     {u"설정", u"Setting", u"環境設定", u"设置"},
     Start::Enabled},
    {id::kAbout,
     {2271, 2271, 2272, 2273},
     {907, 6, 52, 25},
     {u"프로그램 정보", u"About", u"バージョン情報", u"关于"},
     Start::Enabled},
    {id::kMinimise,
     {2031, 2032, 2033, 2034},
     {961, 10, 24, 16},
     {u"최소화", u"Minimized", u"最小化", u"最小化"},
     Start::Enabled},
    {id::kClose,
     {2036, 2036, 2037, 2038},
     {986, 10, 24, 16},
     {u"종료", u"Exit", u"終了", u"退出"},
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
     {u"최신 날짜순 정렬", u"Sort", u"最新の日付順", u"升序日期排列"},
     Start::Enabled},
    {id::kSortDescending,
     {2242, 2243, 2244, 2245},
     {985, 41, 24, 22},
     {u"오래된 날짜순 정렬", u"Sort", u"古い日付順", u"降序日期排列"},
     Start::Hidden},
    {id::kMemo,
     {2191, 2192, 2193, 2194},
     {990, 317, 24, 22},
     {u"메모 등록/수정", u"New/Modify Memo", u"メモ登録 / 修正", u"备忘录 新建/修改"},
     Start::Disabled},
    {id::kSlower,
     {2246, 2247, 2248, 2249},
     {10, 496, 23, 16},
     {u"재생속도 느리게", u"Slower", u"再生速度遅く", u"慢速播放"},
     Start::Disabled},
    {id::kNormalSpeed,
     {2251, 2251, 2252, 2253},
     {34, 496, 30, 16},
     {u"정상 속도로 재생", u"Normal", u"通常の速度で再生", u"正常播放"},
     Start::Disabled},
    {id::kFaster,
     {2254, 2255, 2256, 2257},
     {65, 496, 23, 16},
     {u"재생속도 빠르게", u"Faster", u"再生速度速く", u"快速播放"},
     Start::Disabled},
    {id::kPrevFile,
     {2041, 2042, 2043, 2044},
     {11, 573, 23, 16},
     {u"이전 파일", u"Prev. File", u"以前のファイル", u"上一个文件"},
     Start::Disabled},
    {id::kPrevBookmark,
     {2045, 2046, 2047, 2048},
     {37, 573, 23, 16},
     {u"이전 북마크", u"Prev. Bookmark", u"前のブックマーク", u"上一个书签"},
     Start::Disabled},
    {id::kStepBack,
     {2051, 2052, 2053, 2054},
     {63, 573, 23, 16},
     {u"5초 이전으로", u"Prev. Step", u"5秒前に", u"5秒前"},
     Start::Disabled},
    {id::kPlay,
     {2155, 2156, 2157, 2158},
     {89, 573, 23, 16},
     {u"재생", u"Play", u"再生", u"播放"},
     Start::Hidden},
    {id::kPause,
     {2161, 2162, 2163, 2164},
     {89, 573, 23, 16},
     {u"일시정지", u"Pause", u"一時停止", u"暂停"},
     Start::Disabled},
    {id::kStepForward,
     {2165, 2166, 2167, 2168},
     {115, 573, 23, 16},
     {u"5초 이후로", u"Next Step", u"5秒後に", u"5秒后"},
     Start::Disabled},
    {id::kNextBookmark,
     {2171, 2172, 2173, 2174},
     {141, 573, 23, 16},
     {u"다음 북마크", u"Next Bookmark", u"次のブックマーク", u"下一个书签"},
     Start::Disabled},
    {id::kNextFile,
     {2175, 2176, 2177, 2178},
     {167, 573, 23, 16},
     {u"다음 파일", u"Next File", u"次のファイル", u"下一个文件"},
     Start::Disabled},
    {id::kMute,
     {0, 2182, 2183, 2184},
     {688, 574, 23, 16},
     {u"음소거", u"Mute On", u"ミュート", u"静音"},
     Start::Enabled},
    {id::kUnmute,
     {2186, 2186, 2186, 2186},
     {688, 574, 23, 16},
     {u"음소거 해제", u"Mute Off", u"ミュートを解除", u"取消静音"},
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
  TextTable text;
  skin::FontRole font;
  Align align;
  Rgb colour;
  Rgb hoverColour;
};

inline constexpr Rgb kGrey153{153, 153, 153};
inline constexpr Rgb kWhite{255, 255, 255};

inline constexpr TextTable kNormalText = {u"\u3000 상시", u"\u3000 Nor.", u"\u3000 常時",
                                          u"\u3000 常时"};
inline constexpr TextTable kEventText = {u"\u3000 이벤트", u"\u3000 Event", u"\u3000 イベント",
                                         u"\u3000 事件"};
inline constexpr TextTable kParkingText = {u"\u3000 주차", u"\u3000 Parking", u"\u3000 駐車場",
                                           u"\u3000 停车"};
// The camera label reads the mirror mark followed by the camera's name, as the video
// windows' captions do.
inline constexpr TextTable kCamera1Text = VideoWindowTexts::kCamera1;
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
     {u"1x", u"1x", u"1x", u"1x"},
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
  TextTable text;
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

inline constexpr TextTable kZeroSpeedText = {u"0 km/h", u"0 km/h", u"0 km/h", u"0 km/h"};
inline constexpr TextTable kZeroDistanceText = {u"0 km ", u"0 km ", u"0 km ", u"0 km "};
inline constexpr TextTable kZeroAverageMaxText = {u"0 / 0 km/h ", u"0 / 0 km/h ", u"0 / 0 km/h ",
                                                  u"0 / 0 km/h "};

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
     {u"메모", u"Memo", u"メモ", u"备忘录"},
     skin::FontRole::A,
     Align::Left,
     kGrey153,
     kBackground47,
     {834, 315, 156, 26}},
    {StaticRole::DistanceCaption,
     {u"총 주행거리", u"Distance :", u"総走行距離", u"总行驶距离"},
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
     {u"평균/최고속도", u"Average / Max :", u"平均/最高速度", u"平均/最高速度"},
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
     {u"충격", u"G value", u"衝撃", u"冲击"},
     skin::FontRole::A,
     Align::Centre,
     kGrey153,
     kBackground70,
     {8, 524, 51, 18}},
    {StaticRole::GraphLowerCaption,
     {u"속도", u"Speed", u"速度", u"速度"},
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
  TextTable hint;
  skin::PixelSize popup;  // the value pop-up shown while it is moved
};

inline constexpr SliderPlacement kSliders[] = {
    {id::kSeekSlider, skin::bitmap::kSeekStrip, {90, 497, 720, 14}, 720, kNoText, {46, 20}},
    {id::kVolumeSlider,
     skin::bitmap::kLevelStrip,
     {712, 575, 100, 14},
     99,
     {u"볼륨조정", u"Volume", u"ボリュームの調整", u"音量调节"},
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
