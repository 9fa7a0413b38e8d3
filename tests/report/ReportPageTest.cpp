// The report page: exact bytes of its forms, the memo conversion, the GPS rule.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "report/ReportPage.h"

namespace {

// A file that can't be opened reads as empty, the same as an empty file; callers that care have to
// check for that.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Fixture(const char* name) {
  return ReadFile(QStringLiteral(ROADLOG_SOURCE_DIR "/tests/report/data/") + QLatin1String(name));
}

// Several tests share these inputs, and one fixture file holds their exact page, so changing a
// value here means changing that fixture and the literals in the other tests.
ReportPageInputs EnglishTwoChannels() {
  ReportPageInputs in;
  in.languageIndex = 1;
  in.fileNameLabel = QStringLiteral("240315_142530_I1.mp4");
  in.hourWord = QStringLiteral("h");
  in.minuteWord = QStringLiteral("m");
  in.secondWord = QStringLiteral("s");
  in.position = 75;
  in.gSensor = ReportGSensorRow{1, -2, 3};
  in.gps = ReportGpsRow{35.733849, 139.123456, 42};
  in.channels = 2;
  // The memo holds a blank, a CR LF pair and markup characters, so each kind of conversion takes
  // place in the page.
  in.memo = QStringLiteral("a b\r\nc <&> d");
  return in;
}

}  // namespace

TEST(ReportPage, FormsByteForByte) {
  // The G-sensor row and the memo stay unset here, so this form covers the page without them.
  ReportPageInputs korean;
  korean.languageIndex = 0;
  korean.fileNameLabel = QStringLiteral("231231_235959_E2.mp4");
  korean.hourWord = QStringLiteral("시");
  korean.minuteWord = QStringLiteral("분");
  korean.secondWord = QStringLiteral("초");
  korean.position = 3600;
  korean.gps = ReportGpsRow{0.0, 127.5, 10};  // latitude 0: no GPS
  korean.channels = 1;

  ReportPageInputs japanese;
  japanese.languageIndex = 2;
  japanese.fileNameLabel = QStringLiteral("240101_000000_N1.mp4");
  japanese.hourWord = QStringLiteral("時");
  japanese.minuteWord = QStringLiteral("分");
  japanese.secondWord = QStringLiteral("秒");
  japanese.position = 0;
  japanese.gSensor = ReportGSensorRow{0, 0, 0};
  // Negative coordinates are ordinary positions; only a zero counts as missing.
  japanese.gps = ReportGpsRow{-33.86882, -151.20929, 0};
  japanese.channels = 1;
  japanese.memo = QStringLiteral("memo");

  const struct {
    const char* fixture;
    ReportPageInputs inputs;
  } cases[] = {
      {"report_en_two_channels.html", EnglishTwoChannels()},
      {"report_ko_one_channel.html", korean},
      {"report_ja_one_channel.html", japanese},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const QByteArray expected = Fixture(c.fixture);
    // Without this check a missing fixture would read as empty and could match an empty page.
    ASSERT_FALSE(expected.isEmpty());
    // Each case writes to the same path, so a page also has to replace the previous one
    // completely.
    const QString path = dir.filePath(kReportPageFileName);
    QString error;
    ASSERT_TRUE(WriteReportPage(path, c.inputs, &error)) << error.toStdString();
    EXPECT_EQ(ReadFile(path), expected);
  }
}

TEST(ReportPage, PiecesOfThePage) {
  const QString page = BuildReportPage(EnglishTwoChannels());
  // The date and time come from the file name 240315_142530, and position 75 becomes 01:15.
  EXPECT_TRUE(page.contains(
      QStringLiteral("<strong>&nbsp;2024 / 03 / "
                     "15&nbsp;-&nbsp;14h&nbsp;25m&nbsp;30s&nbsp;(01:15)&nbsp;</strong>\n")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td>35.733849</td>\n")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td>42 km/h</td>\n")));
  ReportPageInputs inMiles = EnglishTwoChannels();
  inMiles.unit = SpeedUnit::kMiles;
  // 42 km/h is about 26.1 mph, printed as 26.
  EXPECT_TRUE(BuildReportPage(inMiles).contains(QStringLiteral("<td>26 mph</td>\n")));
  EXPECT_FALSE(page.contains(QStringLiteral("<caption>")));
  // The memo came in with a CR LF, so this shows that no carriage return survives into the page.
  EXPECT_FALSE(page.contains(u'\r'));

  // No GPS table at all, and a zero longitude, both count as no GPS.
  for (const std::optional<ReportGpsRow>& gps :
       {std::optional<ReportGpsRow>{}, std::optional<ReportGpsRow>{ReportGpsRow{35.0, 0.0, 5}}}) {
    ReportPageInputs in = EnglishTwoChannels();
    in.gps = gps;
    in.gSensor.reset();
    const QString text = BuildReportPage(in);
    // The usable latitude of 35.0 doesn't save the second case: one zero coordinate gives the same
    // three cells as having no GPS row.
    EXPECT_EQ(text.count(QStringLiteral("<td>No GPS Info</td>\n")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("\nNo Map\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("> No Sensor Info</span></td>\n")));
  }

  // Only a CR LF pair becomes a line break; a lone LF stays as it is. Markup is escaped without
  // regard to entities already there, so "&amp;" turns into "&amp;amp;". Escaping has to come
  // before the blanks and breaks are replaced, or the inserted tags would be escaped too.
  const struct {
    const char* memo;
    const char* html;
  } memos[] = {{"a b\r\nc", "a&nbsp;b<br>c"},
               {"<b>&amp;", "&lt;b&gt;&amp;amp;"},
               {"x\ny", "x\ny"},
               {"", ""}};
  for (const auto& m : memos) {
    EXPECT_EQ(ReportMemoHtml(QString::fromUtf8(m.memo)), QString::fromUtf8(m.html)) << m.memo;
  }
}

TEST(ReportPage, UnwritablePathIsReported) {
  QString error;
  EXPECT_FALSE(WriteReportPage(QStringLiteral("/nonexistent-folder/_report.html"),
                               EnglishTwoChannels(), &error));
  EXPECT_FALSE(error.isEmpty());
}
