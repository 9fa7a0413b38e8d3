#include <gtest/gtest.h>

#include "config/CodePage.h"
#include "library/MemoText.h"

namespace {

struct LimitCase {
  int language;
  const char* codePage;
  QString fillUnit;  // repeated to exactly 300 bytes
  int unitBytes;
};

}  // namespace

TEST(MemoText, LimitIsCountedInTheLanguagesCodePage) {
  const LimitCase cases[] = {
      {0, "CP949", QStringLiteral("가"), 2},
      {1, "CP1252", QStringLiteral("é"), 1},
      {2, "CP932", QStringLiteral("あ"), 2},
      {3, "CP936", QStringLiteral("中"), 2},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.codePage);
    EXPECT_STREQ(LanguageCodePage(c.language), c.codePage);
    const QString full = c.fillUnit.repeated(kMemoLimitBytes / c.unitBytes);
    EXPECT_EQ(MemoByteCount(full, c.codePage), 300);
    EXPECT_EQ(MemoByteCount(full + u'a', c.codePage), 301);
  }
}

TEST(MemoText, LineBreaksAndUnmappableCharacters) {
  // A line break is stored as CR LF and counts two bytes in every code page.
  EXPECT_EQ(MemoByteCount(MemoFromEditText(QStringLiteral("a\nb")), "CP1252"), 4);
  // A character the code page cannot hold counts as the one '?' it would become.
  EXPECT_EQ(MemoByteCount(QStringLiteral("가"), "CP1252"), 1);
  EXPECT_EQ(MemoByteCount(QStringLiteral("가"), "CP949"), 2);
  EXPECT_EQ(MemoByteCount(QString(), "CP932"), 0);
}

TEST(MemoText, EditTextAndMemoLineBreaks) {
  EXPECT_EQ(MemoFromEditText(QStringLiteral("a b\nc")), QStringLiteral("a b\r\nc"));
  EXPECT_EQ(MemoToEditText(QStringLiteral("a b\r\nc")), QStringLiteral("a b\nc"));
  // A memo written elsewhere with bare CR or LF keeps its lines, and CR LF is never doubled.
  EXPECT_EQ(MemoFromEditText(MemoToEditText(QStringLiteral("x\ry\nz\r\n"))),
            QStringLiteral("x\r\ny\r\nz\r\n"));
}
