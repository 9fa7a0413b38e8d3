// Range planning over a card's recordings, the time arguments, the layouts' sizes and the
// overlay texts: window-free logic, no media files.
#include <gtest/gtest.h>

#include <map>

#include "export/ClipPlan.h"
#include "export/ExportLayout.h"
#include "export/ExportTime.h"
#include "export/OverlayText.h"

namespace {

// An offset in seconds, kept as milliseconds with the wall clock flag off: Sec(50) holds 50'000.
ExportTime Sec(double s) { return ExportTime{false, static_cast<int64_t>(s * 1000)}; }
// The parse result is dereferenced without a check, so the text must be a valid time.
ExportTime Wall(const char* text) { return *ParseExportTime(QString::fromLatin1(text)); }

// A card: recordings by file name with their durations (ms) and stream sets.
struct FakeCard {
  std::vector<DriveRecording> recordings;
  std::map<QString, RecordingFacts> facts;
  int probes = 0;

  // Recordings keep the order of the Add calls, and the index given to Plan counts in that order.
  // A repeated name would add a second recording but overwrite the facts of the first, since those
  // are stored by path.
  void Add(const char* name, int64_t durationMs, const char* key = "a", bool loadable = true) {
    const QString path = QStringLiteral("/card/") + QLatin1String(name);
    // Character 14 is the letter after the second underscore: 'I' in 240315_142530_I1.mp4 leaves
    // the flag false, 'E' in an E1 name sets it. Names must therefore follow this pattern.
    recordings.push_back({path, RecordingStartFromName(QLatin1String(name)), name[14] != 'I'});
    facts[path] = RecordingFacts{loadable, durationMs, QLatin1String(key)};
  }
  ClipPlan Plan(int first, ExportTime from, ExportTime to) {
    return PlanClip(recordings, first, from, to, [this](const QString& path) {
      ++probes;
      // at() throws for a path that was not added, so a planner asking about an unknown recording
      // fails the test instead of getting empty facts.
      return facts.at(path);
    });
  }
};

TEST(ExportTimeTest, ParsesSecondsAndTimesOfDay) {
  // `wall` and `ms` count only for accepted texts; the loop skips them when `ok` is false. As an
  // example, 14:25:40 is 14 * 3600 + 25 * 60 + 40 = 51940 seconds, or 51940000 ms.
  struct Case {
    const char* text;
    bool ok;
    bool wall;
    int64_t ms;
  } cases[] = {
      {"12", true, false, 12000},
      {"12.5", true, false, 12500},
      {"0.045", true, false, 45},
      {"14:25:40", true, true, 51940000},
      {"9:05:00.25", true, true, 32700250},
      {"24:00:00", false, false, 0},
      {"14:60:00", false, false, 0},
      {"-3", false, false, 0},
      {"12s", false, false, 0},
      {"", false, false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<ExportTime> t = ParseExportTime(QString::fromLatin1(c.text));
    // An assertion, not an expectation: the lines below dereference the optional.
    ASSERT_EQ(t.has_value(), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(t->wallClock, c.wall) << c.text;
    EXPECT_EQ(t->ms, c.ms) << c.text;
  }
  EXPECT_EQ(WallClockText(51940500), QStringLiteral("14:25:40.500"));
}

TEST(ClipPlanTest, RangeCrossesIntoTheFollowingRecordingsOfTheDrive) {
  FakeCard card;
  card.Add("240315_142530_I1.mp4", 60'000);
  card.Add("240315_142630_I1.mp4", 60'500);
  card.Add("240315_142731_I1.mp4", 60'000);  // starts 0.5 s after the previous one ends
  // Seconds run along the joined recordings, not the clock. The files begin at 0, 60 and 120.5 s
  // of the drive, although the third one's name lies 121 s after the first: the half-second gap is
  // tolerated and takes up no drive time.
  const ClipPlan plan = card.Plan(0, Sec(50), Sec(130));
  ASSERT_TRUE(plan.Ok()) << plan.error.toStdString();
  ASSERT_EQ(plan.pieces.size(), 3u);
  EXPECT_EQ(plan.pieces[0].fromMs, 50'000);
  EXPECT_EQ(plan.pieces[0].toMs, 60'000);
  EXPECT_EQ(plan.pieces[1].fromMs, 0);
  EXPECT_EQ(plan.pieces[1].toMs, 60'500);
  EXPECT_EQ(plan.pieces[2].fromMs, 0);
  EXPECT_EQ(plan.pieces[2].toMs, 9'500);  // 130 s of drive = 120.5 s + 9.5 s
  EXPECT_EQ(plan.pieces[2].driveStartMs, 120'500);
  // 10'000 + 60'500 + 9'500 ms, the same as 130 s - 50 s.
  EXPECT_EQ(plan.DurationMs(), 80'000);
  // The first recording's start, 14:25:30, plus 50 s.
  EXPECT_EQ(plan.wallFrom.time(), QTime(14, 26, 20));
}

TEST(ClipPlanTest, DriveEndsAtAGapOrAChangeOfStreams) {
  struct Case {
    const char* second;
    const char* key;
  } cases[] = {
      {"240315_142633_I1.mp4", "a"},  // 3 s after the end: another drive
      {"240315_142630_I1.mp4", "b"},  // other cameras or sound
  };
  for (const Case& c : cases) {
    FakeCard card;
    card.Add("240315_142530_I1.mp4", 60'000);
    card.Add(c.second, 60'000, c.key);
    // In both cases the drive is the first recording alone, 14:25:30 to 14:26:30. Second 70 is
    // 14:26:40, ten seconds past its end, and the error must name both that time and the range
    // that can be had.
    const ClipPlan plan = card.Plan(0, Sec(50), Sec(70));
    EXPECT_FALSE(plan.Ok()) << c.second;
    EXPECT_TRUE(plan.error.contains(QStringLiteral("--to 14:26:40 is outside the recordings")))
        << plan.error.toStdString();
    EXPECT_TRUE(plan.error.contains(QStringLiteral("14:25:30 to 14:26:30")))
        << plan.error.toStdString();
  }
}

TEST(ClipPlanTest, FolderTimesPickTheRecordingHoldingThem) {
  FakeCard card;
  card.Add("240315_142530_I1.mp4", 60'000);
  card.Add("240315_142630_E1.mp4", 60'000);  // event recording of the same minute...
  card.Add("240315_142630_I1.mp4", 60'000);  // ...and the normal one: the drive goes on here
  card.Add("240315_142730_I1.mp4", 60'000);
  // With -1 no recording is chosen and the times are looked up among all of them. 14:26:50 lies 20
  // s into both recordings of 14:26:30, and the normal one must win; 14:27:40 is 10 s into the
  // next.
  const ClipPlan plan = card.Plan(-1, Wall("14:26:50"), Wall("14:27:40"));
  ASSERT_TRUE(plan.Ok()) << plan.error.toStdString();
  ASSERT_EQ(plan.pieces.size(), 2u);
  EXPECT_TRUE(plan.pieces[0].path.endsWith(QStringLiteral("142630_I1.mp4")));
  EXPECT_EQ(plan.pieces[0].fromMs, 20'000);
  EXPECT_EQ(plan.pieces[1].toMs, 10'000);

  // Seconds need a recording to count from, so they are refused when none is chosen.
  EXPECT_TRUE(card.Plan(-1, Sec(10), Sec(20)).error.contains(QStringLiteral("time of the drive")));
  EXPECT_TRUE(card.Plan(-1, Wall("15:00:00"), Wall("15:00:10"))
                  .error.contains(QStringLiteral("no recording holds 15:00:00")));
}

TEST(ClipPlanTest, BadRangesAndRecordingsAreRefused) {
  FakeCard card;
  card.Add("240315_142530_I1.mp4", 60'000);
  card.Add("240316_142530_I1.mp4", 60'000);  // same time of day, next day
  card.Add("240317_120000_I1.mp4", 60'000, "a", false);
  // `first` is the index of the recording as added above. The last case chooses none, and 14:25:40
  // exists on two days, so the planner must ask for the recording rather than pick a day.
  struct Case {
    int first;
    ExportTime from, to;
    const char* error;
  } cases[] = {
      {0, Sec(20), Sec(10), "must be after --from"},
      {0, Sec(20), Sec(20), "must be after --from"},
      {0, Sec(70), Sec(80), "--from 14:26:40 is outside the recordings"},
      {0, Wall("14:20:00"), Wall("14:25:40"), "before the recording starts"},
      {2, Sec(1), Sec(2), "cannot read 240317_120000_I1.mp4"},
      {-1, Wall("14:25:40"), Wall("14:25:50"), "pass the recording"},
  };
  for (const Case& c : cases) {
    const ClipPlan plan = card.Plan(c.first, c.from, c.to);
    EXPECT_FALSE(plan.Ok());
    EXPECT_TRUE(plan.error.contains(QLatin1String(c.error))) << plan.error.toStdString();
  }
}

TEST(ExportLayoutTest, PictureSizesOfEachLayout) {
  const PictureSize front{1920, 1080};
  const PictureSize rear{1280, 720};
  struct Case {
    ExportLayout layout;
    bool withRear;
    ExportLayout used;
    int width, height;
  } cases[] = {
      {ExportLayout::kFront, true, ExportLayout::kFront, 1920, 1080},
      {ExportLayout::kRear, true, ExportLayout::kRear, 1280, 720},
      {ExportLayout::kSideBySide, true, ExportLayout::kSideBySide, 3840, 1080},
      {ExportLayout::kPip, true, ExportLayout::kPip, 1920, 1080},
      {ExportLayout::kPip, false, ExportLayout::kFront, 1920, 1080},
      {ExportLayout::kSideBySide, false, ExportLayout::kFront, 1920, 1080},
  };
  for (const Case& c : cases) {
    const LayoutGraph g =
        PlanLayout(c.layout, front, c.withRear ? std::optional(rear) : std::nullopt, true,
                   OverlayFont{QStringLiteral("/f.ttf"), {}, {}, {}});
    EXPECT_TRUE(g.error.isEmpty());
    EXPECT_EQ(g.layout, c.used);
    EXPECT_EQ(g.size.width, c.width);
    EXPECT_EQ(g.size.height, c.height);
  }
  // The rear layout has no such fallback: without a rear stream it is an error.
  EXPECT_FALSE(PlanLayout(ExportLayout::kRear, front, std::nullopt, false, {}).error.isEmpty());
  // Odd camera sizes become even, as 4:2:0 needs.
  EXPECT_EQ(PlanLayout(ExportLayout::kFront, {641, 361}, std::nullopt, false, {}).size.width, 640);
}

TEST(ExportLayoutTest, FilterValuesAreEscapedForBothLevels) {
  // FFmpeg unescapes the value twice, for the graph and then for the filter's options. The colon
  // matters to the options, so its backslash is itself escaped; the quote matters to both and ends
  // up with three; comma and brackets matter to the graph alone and get one.
  EXPECT_EQ(EscapeFilterGraphValue(QStringLiteral("/a b/c:d's,[x].ttf")),
            QStringLiteral(R"(/a b/c\\:d\\\'s\,\[x\].ttf)"));
}

TEST(OverlayTextTest, LinesOfAFrame) {
  const QDateTime t(QDate(2024, 3, 15), QTime(14, 25, 31), Qt::UTC);
  GpsFix fix;
  fix.valid = true;
  // The sign turns into a letter, S for a negative latitude, and five decimals are kept by
  // rounding: 151.209296 shows as 151.20930.
  fix.latitude = -33.868820;
  fix.longitude = 151.209296;
  OverlayTexts texts = FormatOverlayTexts(t, fix, 57);
  EXPECT_EQ(texts.time, QStringLiteral("2024-03-15 14:25:31"));
  EXPECT_EQ(texts.speed, QStringLiteral("57 km/h"));
  EXPECT_EQ(texts.position, QStringLiteral("33.86882\u00B0 S  151.20930\u00B0 E"));
  // The speed is handed over in km/h: 57 / 1.609 is 35.4, shown as 35.
  EXPECT_EQ(FormatOverlayTexts(t, fix, 57, SpeedUnit::kMiles).speed, QStringLiteral("35 mph"));
  // Without a fix the speed is unknown, so dashes appear in place of the 0 passed in.
  fix.valid = false;
  texts = FormatOverlayTexts(t, fix, 0);
  EXPECT_EQ(texts.speed, QStringLiteral("-- km/h"));
  EXPECT_EQ(texts.position, QStringLiteral("no GPS fix"));
  EXPECT_EQ(FormatOverlayTexts(t, fix, 0, SpeedUnit::kMiles).speed, QStringLiteral("-- mph"));
}

}  // namespace
