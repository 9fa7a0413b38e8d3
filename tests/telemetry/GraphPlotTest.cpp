// The G-sensor graph's drawing rules: value heights, bookmark button seconds, texts.
#include <gtest/gtest.h>

#include "app/Language.h"
#include "support/LanguageScope.h"
#include "telemetry/DriveGraph.h"
#include "telemetry/GraphPlot.h"
#include "telemetry/TimeSlider.h"

using namespace GraphPlot;

TEST(GraphPlot, ValuesAndSpeedsLieOnTheirHeights) {
  // Five km/h make one step of height, rounded down and capped at 32 steps, and each step lifts
  // the point one pixel from y 41. So 159 km/h gives 31 steps and y 10, while 160 and 200 both
  // reach the cap at y 9.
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
  // A button needs at least two seconds left after it: 15 is missing at a length of 16 and present
  // at 17. A recording of 15 seconds or less gets none at all, although 5 and 10 would fit that
  // rule.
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
  // With a duration of 0 the first number is read as a percentage, not as seconds.
  EXPECT_EQ(ButtonTip(35, 0), QStringLiteral("35 %"));
  EXPECT_EQ(QuestionText(5, 60, AddQuestion()), QStringLiteral("[ 00:05 ] Add Bookmark ?"));
  EXPECT_EQ(QuestionText(40, 0, DeleteQuestion()), QStringLiteral("[ 40 % ] Delete Bookmark ?"));
  // Texts asked for from here on are Japanese, so the English expectations have to come before
  // this line.
  const LanguageScope japanese(kLanguageJapanese);
  EXPECT_EQ(AddQuestion(), QString::fromUtf8("ポイントに\nブックマークを設定しますか？"));
}

TEST(TimeSlider, PixelToSecond) {
  // One entry a second plus one for the recording's end, so 60 seconds need 61 entries.
  std::vector<int> x60(61);
  for (int i = 0; i <= 60; ++i) x60[size_t(i)] = i * 12;
  // The nearest second wins, and a press exactly half-way stays with the earlier one: 702 is 6
  // pixels past second 58 (696) and gives 58, 703 gives 59. From 715 on the nearest would be 60,
  // which is held at 59, the last second that can be played.
  const struct {
    int x, second;
  } cases[] = {{0, 0},    {6, 0},    {7, 1},    {100, 8}, {400, 33},
               {702, 58}, {703, 59}, {719, 59}, {800, 59}};
  for (const auto& c : cases) EXPECT_EQ(TimeSliderSecond(c.x, x60, 12.0f, 60), c.second) << c.x;
  EXPECT_EQ(TimeSliderSecond(500, {0, 720}, 720.0f, 1), 0);  // shorter than two seconds
  // An empty table must not be indexed; the answer is second 0.
  EXPECT_EQ(TimeSliderSecond(500, {}, 0.0f, -1), 0);
}

TEST(GraphPlot, EventMarksLieOnTheTimelineInsideTheGraph) {
  EXPECT_EQ(EventMarkX(30000, 12.0f), 360);  // a 60 s recording: half-way
  EXPECT_EQ(EventMarkX(0, 12.0f), 0);
  // 60 s at 12 pixels is 720, one past the last column, so the mark is pulled back to stay
  // visible.
  EXPECT_EQ(EventMarkX(60000, 12.0f), kWidth - 1);
  EXPECT_EQ(EventMarkX(-5, 12.0f), 0);
}

TEST(GraphPlot, PressOnAnEventMarkFindsItsEvent) {
  // A 60 s recording (12 px a second): marks at x 120 and 126 (touching), and 600.
  std::vector<DrivingEvent> events(3);
  events[0].timeMs = 10000;
  events[1].timeMs = 10500;
  events[2].timeMs = 50000;
  // A mark is hit up to 5 pixels to either side and in rows 0 to 7. Where two reaches overlap the
  // nearer mark wins: 122 is 2 pixels from the first and 4 from the second, 125 is 5 and 1.
  const struct {
    int x, y, event;
  } cases[] = {{120, 0, 0}, {116, 3, 0},  {122, 2, 0},  {125, 2, 1},  {131, 0, 1},
               {600, 7, 2}, {600, 8, -1}, {606, 0, -1}, {360, 0, -1}, {120, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(EventMarkAt(events, 12.0f, c.x, c.y), c.event) << c.x << "," << c.y;
  }
  EXPECT_EQ(EventMarkAt({}, 12.0f, 120, 0), -1);
}

TEST(GraphPlot, DriveTimesLieWhereTheSliderPutsThem) {
  // The position is ms * 720 / length, held within 0 to 720. Unlike an event mark, a time at the
  // very end may lie on 720. In an hour's drive one pixel covers 5 s, and a length of 0 gives 0
  // instead of a division.
  const struct {
    int64_t ms, length;
    int x;
  } cases[] = {{0, 80000, 0},       {40000, 80000, 360}, {80000, 80000, 720},
               {90000, 80000, 720}, {-5, 80000, 0},      {20000, 80000, 180},
               {1000, 3600000, 0},  {5000, 3600000, 1},  {10000, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(DriveX(c.ms, c.length), c.x) << c.ms << "/" << c.length;
}

TEST(GraphPlot, BookmarkButtonsOnADriveThinOutToAStepThatFits) {
  // The step is the smallest one that covers at least 13 pixels, a button's width, so neighbours
  // don't overlap: at 2.6 pixels a second 5 s is 13 pixels, at 2.5 only 12.5, so 10 s is taken. At
  // 0.003 even an hour is too narrow, and 0 means no buttons.
  const struct {
    float pixelsPerSecond;
    int step;
  } steps[] = {{12.0f, 5},  {2.6f, 5},    {2.5f, 10},     {1.0f, 15}, {0.8f, 30},
               {0.2f, 120}, {0.05f, 300}, {0.004f, 3600}, {0.003f, 0}};
  for (const auto& c : steps)
    EXPECT_EQ(DriveButtonStep(c.pixelsPerSecond), c.step) << c.pixelsPerSecond;

  auto every = [](int step, int from, int to) {
    std::vector<int> v;
    for (int s = from; s <= to; s += step) v.push_back(s);
    return v;
  };
  // Start, length and drive are milliseconds, the duration and the expected buttons are seconds
  // counted from the recording's own start. The drive's length sets the scale: 3000 s on 720
  // pixels is 0.24 a second, where 30 s is 7.2 pixels and 60 s is 14.4, hence minute steps.
  const struct {
    const char* what;
    int duration;
    bool flags;
    int64_t start, length, drive;
    std::vector<int> seconds;
  } cases[] = {
      {"two of a minute, the first", 60, true, 0, 60000, 120000, every(5, 5, 55)},
      {"an hour of minutes: two-minute steps pass a minute", 60, true, 0, 60000, 3600000, {}},
      {"ten of five minutes: minute steps", 300, true, 600000, 300000, 3000000, every(60, 60, 240)},
      {"24 minutes: 30 s steps", 300, true, 0, 300000, 1440000, every(30, 30, 270)},
      {"the last before the next event button is left out", 57, true, 57000, 57000, 114000,
       every(5, 5, 50)},
      {"fifteen seconds", 15, true, 0, 15000, 30000, {}},
      {"no bookmark flags", 60, false, 0, 60000, 120000, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DriveButtonSeconds(c.duration, c.flags, c.start, c.length, c.drive), c.seconds)
        << c.what;
}

TEST(GraphPlot, DriveGraphMarksEveryRecordingsEventsOnItsStretch) {
  // Three recordings of 20 s, 20 s and 40 s (80 s, 9 px a second); the second not read.
  auto events = [](std::vector<int64_t> times) {
    std::vector<DrivingEvent> v(times.size());
    for (size_t i = 0; i < times.size(); ++i) v[i].timeMs = times[i];
    return v;
  };
  const std::vector<DrivingEvent> first = events({5000}), third = events({0, 17000, 40000});
  std::vector<int> speeds(21, 50);
  speeds.back() = 0;  // the entry at the recording's end holds no sample
  const std::vector<int> gValues(41, 10);
  // The middle part has only its start and length, yet it still takes up its stretch, so the third
  // part begins at 40 s * 9 = 360.
  const DriveGraph graph({{0, 20000, &speeds, &gValues, &first},
                          {20000, 20000},
                          {40000, 40000, &speeds, &gValues, &third}});
  EXPECT_EQ(graph.LengthMs(), 80000);
  EXPECT_EQ(graph.SeamsX(), (std::vector<int>{180, 360}));
  EXPECT_EQ(graph.PartLeft(2), 360);
  EXPECT_EQ(graph.PartRight(2), 720);
  // Second 17 of the third part is 57 s into the drive, and 57 * 9 = 513.
  EXPECT_EQ(graph.SecondX(2, 17), 513);
  EXPECT_EQ(graph.SecondX(0, 30), 180);  // clamped to its own end
  std::vector<int> marks;
  for (const DriveGraph::Mark& m : graph.Marks()) marks.push_back(m.x);
  // The marks run through all parts in drive order. The last event, at 80 s, would lie on 720 and
  // is held at 719.
  EXPECT_EQ(marks, (std::vector<int>{45, 360, 513, 719}));
  const struct {
    int x, y, mark;
  } presses[] = {{45, 0, 0},  {50, 6, 0},  {51, 0, -1},  {362, 3, 1},
                 {515, 2, 2}, {719, 0, 3}, {513, 8, -1}, {270, 0, -1}};
  for (const auto& c : presses) EXPECT_EQ(graph.MarkAt(c.x, c.y), c.mark) << c.x << "," << c.y;
  EXPECT_EQ(graph.Marks()[2].part, 2);
  // The event number counts within its own part: this is the third mark of the drive but the
  // second event of the third recording.
  EXPECT_EQ(graph.Marks()[2].event, 1);

  // Lines: nothing for the part not read; a point a second on its stretch, the end entry
  // holding the last second's value.
  EXPECT_TRUE(graph.SpeedLine(1).empty());
  const std::vector<DriveGraph::Point> line = graph.SpeedLine(0);
  ASSERT_EQ(line.size(), size_t(21));
  EXPECT_EQ(line.front().x, 0);
  EXPECT_EQ(line.back().x, 180);
  // The table's last entry is 0, so a line drawn straight from it would drop to the bottom at the
  // seam.
  EXPECT_EQ(line.back().y, ValueY(SpeedValue(50)));
  EXPECT_EQ(graph.GLine(2).size(), size_t(41));
}
