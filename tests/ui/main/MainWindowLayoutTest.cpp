#include <gtest/gtest.h>

#include <set>

#include "ui/main/MainWindowLayout.h"
#include "ui/skin/SkinCatalogue.h"

namespace {

using mainlayout::Rect;

bool Inside(const Rect& r) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= mainlayout::kWidth &&
         r.y + r.height <= mainlayout::kHeight;
}

// Every picture a button of the main window shows exists at the button's size, and every
// button lies inside the window.
TEST(MainWindowLayout, ButtonPicturesFitTheirButtons) {
  std::set<int> ids;
  for (const mainlayout::ButtonPlacement& b : mainlayout::kButtons) {
    EXPECT_TRUE(ids.insert(b.id).second) << "control " << b.id << " placed twice";
    EXPECT_TRUE(Inside(b.rect)) << b.id;
    for (int picture : {b.faces.disabled, b.faces.normal, b.faces.pressed, b.faces.hover}) {
      if (picture == 0) continue;
      const auto size = skin::BitmapSize(picture);
      ASSERT_TRUE(size.has_value()) << "control " << b.id << " picture " << picture;
      EXPECT_EQ(*size, (skin::PixelSize{b.rect.width, b.rect.height}))
          << "control " << b.id << " picture " << picture;
    }
    EXPECT_NE(b.faces.normal, 0) << b.id;
  }
}

// A slider's strip is one thumb wider than the slider and holds four thumb-high frames;
// the gauge box is a needle's size; the background covers the window.
TEST(MainWindowLayout, StripsGaugeAndBackgroundMatchTheirPlaces) {
  for (const mainlayout::SliderPlacement& s : mainlayout::kSliders) {
    EXPECT_TRUE(Inside(s.rect)) << s.id;
    EXPECT_EQ(skin::BitmapSize(s.strip),
              (skin::PixelSize{s.rect.width + skin::bitmap::kSliderThumbWidth,
                               4 * skin::bitmap::kSliderThumbHeight}))
        << s.id;
    EXPECT_EQ(s.rect.height, skin::bitmap::kSliderThumbHeight) << s.id;
  }
  EXPECT_EQ(skin::BitmapSize(skin::bitmap::GaugeNeedle(0)),
            (skin::PixelSize{mainlayout::kGauge.width, mainlayout::kGauge.height}));
  EXPECT_EQ(skin::BitmapSize(skin::bitmap::kMainWindow),
            (skin::PixelSize{mainlayout::kWidth, mainlayout::kHeight}));
  for (const mainlayout::StaticPlacement& s : mainlayout::kStatics) EXPECT_TRUE(Inside(s.rect));
  EXPECT_TRUE(Inside(mainlayout::kVideoArea));
  EXPECT_TRUE(Inside(mainlayout::kRecordList));
  EXPECT_TRUE(Inside(mainlayout::kGraph));
  EXPECT_TRUE(Inside(mainlayout::kMemoDisplay.rect));
}

// The pairs that share a place (play/pause, sound/no sound, asc/dec, each filter's check and
// uncheck) sit exactly on top of each other, and one of each starts hidden.
TEST(MainWindowLayout, PairsShareTheirPlace) {
  namespace id = mainlayout::id;
  const std::pair<int, int> pairs[] = {{id::kPlay, id::kPause},
                                       {id::kMute, id::kUnmute},
                                       {id::kSortAscending, id::kSortDescending},
                                       {id::kNormalCheck, id::kNormalUncheck},
                                       {id::kEventCheck, id::kEventUncheck}};
  for (const auto& [a, b] : pairs) {
    const auto* first = mainlayout::FindButton(a);
    const auto* second = mainlayout::FindButton(b);
    ASSERT_TRUE(first && second) << a << " " << b;
    EXPECT_EQ(first->rect.x, second->rect.x) << a;
    EXPECT_EQ(first->rect.y, second->rect.y) << a;
    EXPECT_NE(first->start == mainlayout::Start::Hidden, second->start == mainlayout::Start::Hidden)
        << a;
  }
}

// Fonts: the design's cell heights of 15 and 17 give the 12- and 14-pixel text the pictures
// were drawn for, in every language.
TEST(MainWindowLayout, FontsByLanguage) {
  EXPECT_EQ(skin::CellToPixelSize(skin::MainFont(skin::FontRole::A, 2).cellHeight), 12);
  EXPECT_EQ(skin::CellToPixelSize(skin::MainFont(skin::FontRole::C, 1).cellHeight), 14);
  // Chinese texts are as large as the other languages' texts.
  EXPECT_EQ(skin::MainFont(skin::FontRole::C, 3).cellHeight,
            skin::MainFont(skin::FontRole::C, 1).cellHeight);
  EXPECT_STREQ(skin::CjkFamily(3), "Noto Sans CJK SC");
  EXPECT_TRUE(skin::MainFont(skin::FontRole::B, 0).bold);
}

}  // namespace
