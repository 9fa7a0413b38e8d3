// The time file, the dialog's time check and the version box text.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "config/TimeFile.h"
#include "config/VersionText.h"

// The size is fixed: 10 bytes of date, 2 of CR LF and 8 of time make 20, with nothing after the
// seconds. Year 99 has to come out as 0099, or the file would be two bytes short.
TEST(TimeFile, TwentyBytesWithCrLfBetweenDateAndTime) {
  const struct {
    int fields[6];
    const char* expected;
  } cases[] = {
      {{2024, 5, 5, 9, 7, 3}, "2024/05/05\r\n09:07:03"},
      {{2024, 2, 29, 23, 59, 59}, "2024/02/29\r\n23:59:59"},
      {{99, 1, 1, 0, 0, 0}, "0099/01/01\r\n00:00:00"},
  };
  for (const auto& c : cases) {
    const auto& f = c.fields;
    const QByteArray bytes = BuildTimeFile(f[0], f[1], f[2], f[3], f[4], f[5]);
    EXPECT_EQ(bytes, QByteArray(c.expected));
    EXPECT_EQ(bytes.size(), 20);
  }

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString error;
  // The folder goes in with its closing slash; the file must then appear directly in it as
  // Time.cfg.
  ASSERT_TRUE(WriteTimeFile(dir.path() + u'/', 2024, 5, 5, 9, 7, 3, &error)) << error.toStdString();
  QFile file(dir.filePath(QStringLiteral("Time.cfg")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("2024/05/05\r\n09:07:03"));
}

// The leap year rows pin the century rule: 2000 divides by 400 and has a 29 February, 1900 divides
// only by 100 and has none. Year 0 is refused, while 99 passes, in line with the padded year
// above.
TEST(TimeFile, ValidatesLikeTheDialog) {
  const struct {
    int fields[6];
    TimeFieldError expected;
  } cases[] = {
      {{2024, 2, 29, 12, 0, 0}, TimeFieldError::None},
      {{2000, 2, 29, 12, 0, 0}, TimeFieldError::None},
      {{2023, 2, 29, 12, 0, 0}, TimeFieldError::Day},
      {{1900, 2, 29, 12, 0, 0}, TimeFieldError::Day},
      {{2023, 4, 31, 12, 0, 0}, TimeFieldError::Day},
      {{2023, 1, 0, 12, 0, 0}, TimeFieldError::Day},
      {{0, 1, 1, 0, 0, 0}, TimeFieldError::Year},
      {{99, 12, 31, 23, 59, 59}, TimeFieldError::None},
      {{2024, 0, 1, 0, 0, 0}, TimeFieldError::Month},
      {{2024, 13, 1, 0, 0, 0}, TimeFieldError::Month},
      {{2024, 1, 1, 24, 0, 0}, TimeFieldError::Hour},
      {{2024, 1, 1, 0, 60, 0}, TimeFieldError::Minute},
      {{2024, 1, 1, 0, 0, 60}, TimeFieldError::Second},
      {{2024, 1, 1, -1, 0, 0}, TimeFieldError::Hour},
  };
  for (const auto& c : cases) {
    const auto& f = c.fields;
    // The rows share this one check, so the fields are printed to tell which row failed.
    EXPECT_EQ(ValidateTimeFields(f[0], f[1], f[2], f[3], f[4], f[5]), c.expected)
        << f[0] << "/" << f[1] << "/" << f[2] << " " << f[3] << ":" << f[4] << ":" << f[5];
  }
}

TEST(VersionText, ShowsVersionsOrDashes) {
  EXPECT_EQ(
      VersionBoxText(0, QStringLiteral("Ver. 1.0.0"), QStringLiteral("Ver. 1.0.7")),
      QStringLiteral("            ● H/W 버전 : Ver. 1.0.0\n            ● S/W 버전 : Ver. 1.0.7"));
  for (int language : {1, 2, 3}) {
    // The hardware text holds a %1 that must come out unchanged. Filling the texts in with chained
    // arg() calls would put the software version there instead.
    EXPECT_EQ(VersionBoxText(language, QStringLiteral("H%1"), QStringLiteral("S")),
              QStringLiteral("            ● H/W Ver. : H%1\n            ● S/W Ver. : S"));
  }
  // One missing version turns both lines into dashes, even though the software version is known
  // here.
  EXPECT_EQ(VersionBoxText(1, QString(), QStringLiteral("Ver. 1.0.7")),
            QStringLiteral("            ● H/W Ver. : -----\n            ● S/W Ver. : -----"));
}
