// The G-sensor graph's drawing rules: value heights, bookmark button seconds, texts.
#include <gtest/gtest.h>

#include "app/Language.h"
#include "support/LanguageScope.h"
#include "telemetry/GraphPlot.h"
#include "telemetry/TimeSlider.h"

using namespace GraphPlot;

TEST(GraphPlot, ValuesAndSpeedsLieOnTheirHeights) {
  const struct {
    int kmh, y;
  } speeds[] = {{0, 41}, {100, 21}, {159, 10}, {160, 9}, {200, 9}, {4, 41}, {5, 40}};
  for (const auto& c : speeds) EXPECT_EQ(ValueY(SpeedValue(c.kmh)), c.y) << c.kmh;
  EXPECT_EQ(ValueY(0), 41);
  EXPECT_EQ(ValueY(32), 9);
}

TEST(GraphPlot, BookmarkButtonsEveryFiveSeconds) {
  auto fives = [](int from, int to) {
    std::vector<int> v;
    for (int s = from; s <= to; s += 5) v.push_back(s);
    return v;
  };
  const struct {
    int duration;
    bool flags;
    std::vector<int> seconds;
  } cases[] = {
      {15, true, {}},           {16, true, {5, 10}},
      {17, true, {5, 10, 15}},  {60, true, fives(5, 55)},
      {60, false, {}},          {0, true, fives(5, 95)},  // shorter than a second: percent steps
      {-1, true, fives(5, 95)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ButtonSeconds(c.duration, c.flags), c.seconds) << c.duration;
}

TEST(GraphPlot, TipsAndQuestionsInSecondsOrPercent) {
  EXPECT_EQ(ButtonTip(65, 120), QStringLiteral("01:05"));
  EXPECT_EQ(ButtonTip(35, 0), QStringLiteral("35 %"));
  EXPECT_EQ(QuestionText(5, 60, AddQuestion()), QStringLiteral("[ 00:05 ] Add Bookmark ?"));
  EXPECT_EQ(QuestionText(40, 0, DeleteQuestion()), QStringLiteral("[ 40 % ] Delete Bookmark ?"));
  const LanguageScope japanese(kLanguageJapanese);
  EXPECT_EQ(AddQuestion(), QString::fromUtf8("ポイントに\nブックマークを設定しますか？"));
}

TEST(TimeSlider, PixelToSecond) {
  std::vector<int> x60(61);
  for (int i = 0; i <= 60; ++i) x60[size_t(i)] = i * 12;
  const struct {
    int x, second;
  } cases[] = {{0, 0},    {6, 0},    {7, 1},    {100, 8}, {400, 33},
               {702, 58}, {703, 59}, {719, 59}, {800, 59}};
  for (const auto& c : cases) EXPECT_EQ(TimeSliderSecond(c.x, x60, 12.0f, 60), c.second) << c.x;
  EXPECT_EQ(TimeSliderSecond(500, {0, 720}, 720.0f, 1), 0);  // shorter than two seconds
  EXPECT_EQ(TimeSliderSecond(500, {}, 0.0f, -1), 0);
}

TEST(GraphPlot, EventMarksLieOnTheTimelineInsideTheGraph) {
  EXPECT_EQ(EventMarkX(30000, 12.0f), 360);  // a 60 s recording: half-way
  EXPECT_EQ(EventMarkX(0, 12.0f), 0);
  EXPECT_EQ(EventMarkX(60000, 12.0f), kWidth - 1);
  EXPECT_EQ(EventMarkX(-5, 12.0f), 0);
}

TEST(GraphPlot, PressOnAnEventMarkFindsItsEvent) {
  // A 60 s recording (12 px a second): marks at x 120 and 126 (touching), and 600.
  std::vector<DrivingEvent> events(3);
  events[0].timeMs = 10000;
  events[1].timeMs = 10500;
  events[2].timeMs = 50000;
  const struct {
    int x, y, event;
  } cases[] = {{120, 0, 0}, {116, 3, 0},  {122, 2, 0},  {125, 2, 1},  {131, 0, 1},
               {600, 7, 2}, {600, 8, -1}, {606, 0, -1}, {360, 0, -1}, {120, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(EventMarkAt(events, 12.0f, c.x, c.y), c.event) << c.x << "," << c.y;
  }
  EXPECT_EQ(EventMarkAt({}, 12.0f, 120, 0), -1);
}
