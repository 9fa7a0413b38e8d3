/*
 * Runs the roadlog info command-line program as a separate process and checks its exit status,
 * standard output and standard error. The fixture lays out a small card, RoadlogInfo starts the
 * program on it under a chosen locale, and the tests then inspect both the printed rows and what
 * is left on disk. A plain run must leave the card as it was, while a run with --scan also tidies
 * its databases and folders.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "app/Language.h"

namespace {

struct InfoRun {
  int exitCode;
  QByteArray out;
  QByteArray err;
};

// LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed; otherwise the settings of
// the machine running the tests would override the locale under test.
InfoRun RoadlogInfo(const QStringList& args, const QString& locale = QStringLiteral("C.UTF-8")) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LC_ALL"));
  environment.remove(QStringLiteral("LC_MESSAGES"));
  environment.insert(QStringLiteral("LANG"), locale);
  process.setProcessEnvironment(environment);
  // ROADLOG_INFO_EXE has to be defined by the build as a string literal, since QStringLiteral
  // accepts nothing else.
  process.start(QStringLiteral(ROADLOG_INFO_EXE), args);
  process.waitForFinished(30000);
  // A crash is reported as -1, so it cannot pass for the status 1 that the error tests expect.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

class RoadlogInfoTest : public ::testing::Test {
 protected:
  // Two traces are planted for a scan to clear: a marked memo row whose recording does not exist,
  // and a folder holding nothing but a database. The tests tell a reading run from a scanning one
  // by whether these survive.
  void SetUp() override {
    card_ = dir_.path() + QStringLiteral("/card/");
    testsql::Touch(card_ + QStringLiteral("240315_142530_E1.mp4"));
    testsql::Touch(card_ + QStringLiteral("2024/091231_235959_I1.mp4"));
    testsql::MakeInfoDb(
        card_ + QStringLiteral("2024/info"),
        {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES ('1', 'gone', '5')")});
    testsql::MakeInfoDb(card_ + QStringLiteral("empty/info"));
  }

  QTemporaryDir dir_;
  QString card_;
};

TEST_F(RoadlogInfoTest, ListsWithoutWritingAnything) {
  const InfoRun run = RoadlogInfo({card_});
  ASSERT_EQ(run.exitCode, 0) << run.err.constData();
  const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  const QStringList first = lines[0].split(u'\t');
  // The columns are display text, type, RecId and full path. Rows are ordered by RecId, so the
  // 2009 recording comes first although it lies in a sub-folder.
  ASSERT_EQ(first.size(), 4);
  EXPECT_EQ(first[1], QStringLiteral("0"));
  EXPECT_EQ(first[2], QStringLiteral("091231235959"));
  EXPECT_EQ(first[3], card_ + QStringLiteral("2024/091231_235959_I1.mp4"));
  // The display text here has no leading type digit, unlike the viewer's list text; the type has
  // its own column.
  EXPECT_TRUE(first[0].startsWith(QStringLiteral("09.12.31 - 23"))) << qPrintable(first[0]);
  EXPECT_TRUE(lines[1].contains(QStringLiteral("\t1\t240315142530\t")));

  EXPECT_TRUE(QFile::exists(card_ + QStringLiteral("empty/info")));
  EXPECT_EQ(testsql::Rows(card_ + QStringLiteral("2024/info"),
                          QStringLiteral("SELECT RecMemo FROM tavlo_tbl_rec_memo")),
            QStringList{QStringLiteral("gone")});
}

TEST_F(RoadlogInfoTest, ScanCleansUpAndJsonCarriesTheSameRows) {
  const InfoRun run = RoadlogInfo({QStringLiteral("--scan"), QStringLiteral("--json"), card_});
  ASSERT_EQ(run.exitCode, 0) << run.err.constData();
  // The whole of standard output must be one JSON document; any extra text would make parsing fail
  // and leave the object empty.
  const QJsonObject root = QJsonDocument::fromJson(run.out).object();
  EXPECT_EQ(root.value(QStringLiteral("count")).toInt(), 2);
  const QJsonArray rows = root.value(QStringLiteral("recordings")).toArray();
  ASSERT_EQ(rows.size(), 2);
  const QJsonObject last = rows[1].toObject();
  EXPECT_EQ(last.value(QStringLiteral("type")).toInt(), 1);
  EXPECT_EQ(last.value(QStringLiteral("recId")).toString(), QStringLiteral("240315142530"));
  EXPECT_EQ(last.value(QStringLiteral("path")).toString(),
            card_ + QStringLiteral("240315_142530_E1.mp4"));

  // With --scan the folder goes together with its database, and the memo row without a recording
  // is swept, whereas the plain listing keeps both.
  EXPECT_FALSE(QFile::exists(card_ + QStringLiteral("empty")));
  EXPECT_TRUE(testsql::Rows(card_ + QStringLiteral("2024/info"),
                            QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo"))
                  .isEmpty());
}

TEST_F(RoadlogInfoTest, ErrorsGoToStandardErrorWithStatusOne) {
  testsql::Touch(dir_.path() + QStringLiteral("/plain.txt"));
  // The three cases are a path that does not exist, a path that is a file, and no path at all.
  for (const QStringList& args :
       {QStringList{dir_.path() + QStringLiteral("/absent")},
        QStringList{dir_.path() + QStringLiteral("/plain.txt")}, QStringList{}}) {
    const InfoRun run = RoadlogInfo(args);
    EXPECT_EQ(run.exitCode, 1);
    // Standard output stays empty on failure, so a script reading the rows never gets an error
    // message among them.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(run.err.isEmpty());
  }
}

// A folder without recordings is a valid card: the status is 0 and the count is 0, unlike a
// missing folder, which gives 1.
TEST_F(RoadlogInfoTest, EmptyCardListsNothing) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("blank")));
  const InfoRun run =
      RoadlogInfo({QStringLiteral("--json"), dir_.path() + QStringLiteral("/blank")});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(QJsonDocument::fromJson(run.out).object().value(QStringLiteral("count")).toInt(), 0);
}

// The display texts follow the desktop's locale as the viewer's do; --lang overrides it, and the
// C and POSIX locales give English.
TEST_F(RoadlogInfoTest, TextsFollowTheLocaleOrLang) {
  struct LanguageCase {
    QString locale;
    QStringList options;
    QString display;  // of the first recording, 09.12.31 23:59:59
  };
  const QString japanese = QStringLiteral("09.12.31 - 23時59分59秒");
  const LanguageCase cases[] = {
      {QStringLiteral("en_US.UTF-8"), {}, QStringLiteral("09.12.31 - 23h59m59s")},
      {QStringLiteral("ko_KR.UTF-8"), {}, QStringLiteral("09.12.31 - 23시59분59초")},
      {QStringLiteral("zh_CN.UTF-8"), {}, QStringLiteral("09.12.31 - 23时59分59秒")},
      {QStringLiteral("ja_JP.UTF-8"), {}, japanese},
      {QStringLiteral("C.UTF-8"), {}, QStringLiteral("09.12.31 - 23h59m59s")},
      {QStringLiteral("POSIX"), {}, QStringLiteral("09.12.31 - 23h59m59s")},
      {QStringLiteral("ko_KR.UTF-8"), {QStringLiteral("--lang"), QStringLiteral("en")},
       QStringLiteral("09.12.31 - 23h59m59s")},
      {QStringLiteral("en_US.UTF-8"), {QStringLiteral("--lang=ja")}, japanese},
  };
  for (const LanguageCase& c : cases) {
    // The options go before the card path. Where a case sets both, as with ko_KR.UTF-8 and --lang
    // en, the English text shows that the option wins.
    const InfoRun run = RoadlogInfo(c.options + QStringList{card_}, c.locale);
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Everything before the first tab of the output is the display text of the first row, which is
    // the 2009 recording.
    EXPECT_EQ(QString::fromUtf8(run.out).section(u'\t', 0, 0), c.display)
        << qPrintable(c.locale + u' ' + c.options.join(u' '));
  }
  // An unsupported language is an error rather than a fallback to English, and the message has to
  // name the rejected value.
  const InfoRun wrong = RoadlogInfo({QStringLiteral("--lang"), QStringLiteral("de"), card_});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_TRUE(wrong.err.contains("de")) << wrong.err.constData();
  EXPECT_TRUE(wrong.out.isEmpty());
}

}  // namespace
