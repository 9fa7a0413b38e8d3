#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "app/Language.h"
#include "library/RecordList.h"
#include "library/RecordName.h"
#include "library/RecordingNotes.h"

namespace {

RecEntry Entry(const QString& prefix, const QString& stem) {
  RecEntry entry =
      MakeRecEntry(prefix.chopped(prefix.isEmpty() ? 0 : 1), stem + QStringLiteral(".mp4"));
  return entry;
}

// A memo with text or any bookmark marks a recording; the empty memo row every opened
// recording gets does not; folders are read each from their own database, which stays as
// it was.
TEST(RecordingNotes, MemoOrBookmarkMarksTheRecording) {
  QTemporaryDir dir;
  const QString card = dir.path() + u'/';
  testsql::MakeInfoDb(card + QStringLiteral("info"),
                      {QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES "
                                      "('240315142530', 'parked badly', '')"),
                       QStringLiteral("INSERT INTO tavlo_tbl_rec_memo VALUES "
                                      "('240315142630', '', '')"),
                       QStringLiteral("INSERT INTO tavlo_tbl_rec_bookmark VALUES "
                                      "('240315142730', '12', '')")});
  // The same RecId in another folder is another recording.
  testsql::MakeInfoDb(card + QStringLiteral("2024/info"));
  // A file named info that is no database, and a link named info, mark nothing.
  testsql::Touch(card + QStringLiteral("junk/info"), "not a database");
  QDir().mkpath(card + QStringLiteral("linked"));
  QFile::link(card + QStringLiteral("info"), card + QStringLiteral("linked/info"));

  RecordingTable table = {
      Entry({}, QStringLiteral("240315_142530_I1")),
      Entry({}, QStringLiteral("240315_142630_I1")),
      Entry({}, QStringLiteral("240315_142730_E1")),
      Entry(QStringLiteral("2024/"), QStringLiteral("240315_142530_I1")),
      Entry(QStringLiteral("junk/"), QStringLiteral("240315_142530_I1")),
      Entry(QStringLiteral("linked/"), QStringLiteral("240315_142530_I1")),
      Entry(QStringLiteral("none/"), QStringLiteral("240315_142530_I1")),
  };
  const QStringList before = testsql::Rows(card + QStringLiteral("info"),
                                           QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo"));
  MarkNotedRecordings(card, table);
  std::vector<bool> noted;
  for (const RecEntry& entry : table) noted.push_back(entry.noted);
  EXPECT_EQ(noted, (std::vector<bool>{true, false, true, false, false, false, false}));
  EXPECT_EQ(testsql::Rows(card + QStringLiteral("info"),
                          QStringLiteral("SELECT * FROM tavlo_tbl_rec_memo")),
            before);
  EXPECT_FALSE(QFile::exists(card + QStringLiteral("none/info")));

  // The list rows carry the mark whatever their order.
  const RecordListView view =
      ShowRecordList(table, {true, true, true}, false, -1, kLanguageEnglish);
  ASSERT_EQ(view.rows.size(), 7);
  for (int row = 0; row < view.rows.size(); ++row) {
    EXPECT_EQ(view.rows[row].noted, table[static_cast<size_t>(view.RecordIndexOfRow(row))].noted)
        << row;
  }
}

}  // namespace
