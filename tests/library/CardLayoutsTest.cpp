// Other cameras' cards: their names read by the layouts' rules, the files of one moment
// grouped into a row, and the scan of such a card leaving the card untouched.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SqlHelpers.h"
#include "library/ContainerTime.h"
#include "library/InfoDatabase.h"
#include "library/LayoutName.h"
#include "library/RecordFolderScanner.h"
#include "library/RecordName.h"
#include "library/RecordingFiles.h"
#include "library/RecordingNotes.h"
#include "library/UserNotesStore.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

TEST(LayoutName, NamesOfEachLayout) {
  struct Case {
    const char* folder;
    const char* name;
    CardLayout layout;
    // Empty when the name does not tell the camera.
    const char* camera;
    uint8_t type;
    // The digits of year, month, day, hour, minute and second as one decimal number, so 2024-03-15
    // 14:25:30 is 20240315142530 and comparing numbers compares times. 0 means the name holds no
    // date.
    qint64 start;
    // Counts from 1, also for files that are not split. GX and GH names carry the chapter
    // directly, so GH030042 is 3; GOPR0042 is the first chapter of its series and GP010042 the one
    // after it, hence 2.
    int chapter;
  };
  // In the dated names the first letter gives the type, N and P normal, E and M event, and the
  // second the camera. In the movie and TeslaCam layouts the folder decides the type: RO, Event,
  // SentryClips and SavedClips make an event. The years 1970 and 2099 are still accepted and 2100
  // is not. A name its layout refuses goes to the plain rule, which can still find a date: the NX
  // file keeps its start but gets no camera.
  const Case cases[] = {
      {"/c/Record", "20240315_142530_NF.mp4", CardLayout::kDatedRecord, "front", kRecTypeNormal,
       20240315142530, 1},
      {"/c/Record", "20240315_142530_ER.mp4", CardLayout::kDatedRecord, "rear", kRecTypeEvent,
       20240315142530, 1},
      {"/c/Record", "20240315_142530_MI.mp4", CardLayout::kDatedRecord, "interior", kRecTypeEvent,
       20240315142530, 1},
      {"/c/Record", "20240315_142530_PF.MP4", CardLayout::kDatedRecord, "front", kRecTypeNormal,
       20240315142530, 1},
      {"/c/Record", "19700101_000000_NF.mp4", CardLayout::kDatedRecord, "front", kRecTypeNormal,
       19700101000000, 1},
      {"/c/DCIM/Movie", "2024_0315_142530_001F.MP4", CardLayout::kOemMovie, "front", kRecTypeNormal,
       20240315142530, 1},
      {"/c/DCIM/Movie/RO", "2024_0315_142530_002R.MP4", CardLayout::kOemMovie, "rear",
       kRecTypeEvent, 20240315142530, 1},
      {"/c/Video/Event", "2017_0101_060101_001A.MP4", CardLayout::kOemMovie, "front", kRecTypeEvent,
       20170101060101, 1},
      {"/c/DCIM/Movie", "2099_1231_235959_010.MOV", CardLayout::kOemMovie, "", kRecTypeNormal,
       20991231235959, 1},
      {"/c/TeslaCam/RecentClips", "2024-03-15_14-25-30-back.mp4", CardLayout::kTeslaCam, "rear",
       kRecTypeNormal, 20240315142530, 1},
      {"/c/TeslaCam/SentryClips/2024-03-15_14-30-00", "2024-03-15_14-25-30-left_repeater.mp4",
       CardLayout::kTeslaCam, "left_repeater", kRecTypeEvent, 20240315142530, 1},
      {"/c/TeslaCam/SavedClips/x", "2024-03-15_14-25-30-cabin.mp4", CardLayout::kTeslaCam, "cabin",
       kRecTypeEvent, 20240315142530, 1},
      {"/c/DCIM/100GOPRO", "GX010042.MP4", CardLayout::kActionCam, "", kRecTypeNormal, 0, 1},
      {"/c/DCIM/100GOPRO", "GH030042.MP4", CardLayout::kActionCam, "", kRecTypeNormal, 0, 3},
      {"/c/DCIM/100GOPRO", "GOPR0042.MP4", CardLayout::kActionCam, "", kRecTypeNormal, 0, 1},
      {"/c/DCIM/100GOPRO", "GP010042.MP4", CardLayout::kActionCam, "", kRecTypeNormal, 0, 2},
      // Plain files: a date in one of the usual forms anywhere in the name, else none.
      {"/c", "VID_20240315_142530.mp4", CardLayout::kPlainFolder, "", kRecTypeNormal,
       20240315142530, 1},
      {"/c", "trip 2024-03-15_14-25-30.mov", CardLayout::kPlainFolder, "", kRecTypeNormal,
       20240315142530, 1},
      {"/c", "clip.mp4", CardLayout::kPlainFolder, "", kRecTypeNormal, 0, 1},
      // Dates that are no dates: the layouts do not claim them and the plain rule finds none.
      {"/c/Record", "20241399_142530_NF.mp4", CardLayout::kPlainFolder, "", kRecTypeNormal, 0, 1},
      {"/c/Record", "21000101_000000_NF.mp4", CardLayout::kPlainFolder, "", kRecTypeNormal, 0, 1},
      {"/c/Record", "20240315_142530_NX.mp4", CardLayout::kPlainFolder, "", kRecTypeNormal,
       20240315142530, 1},
      {"/c/DCIM/100GOPRO", "GX000042.MP4", CardLayout::kPlainFolder, "", kRecTypeNormal, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is turned into hints first; the name is then read with them, without touching a
    // disk.
    const LayoutName name =
        ReadLayoutName(QString::fromUtf8(c.name), HintsOfFolder(QString::fromUtf8(c.folder)));
    EXPECT_EQ(name.layout, c.layout);
    EXPECT_EQ(name.camera, QString::fromUtf8(c.camera));
    EXPECT_EQ(name.type, c.type);
    EXPECT_EQ(name.start, c.start);
    EXPECT_EQ(name.chapter, c.chapter);
  }
  // The ending is compared without regard to case, and companion files such as LRV and gps are not
  // videos.
  EXPECT_TRUE(IsVideoFileName(u"a.MOV"));
  EXPECT_FALSE(IsVideoFileName(u"GL010042.LRV"));
  EXPECT_FALSE(IsVideoFileName(u"20240315_142530_N.gps"));
}

// Gives each test an empty temporary card and helpers that take paths relative to it. A test fills
// the card with Touch or Write, calls Scan and compares the rows; Tree is taken before and after
// where the card must stay as it was.
class OtherCardTest : public ::testing::Test {
 protected:
  // Moves Qt's standard paths to test locations, so the notes store used here is not the one of
  // the person running the tests.
  void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
  // The store lies outside the temporary card and would outlive it; a memo left there could show
  // up in the next test.
  void TearDown() override { QFile::remove(UserNotesStorePath()); }

  // Ends with a slash, so relative paths can simply be appended.
  QString Card() const { return dir_.path() + u'/'; }
  void Touch(const QString& relative) { testsql::Touch(Card() + relative); }
  void Write(const QString& relative, const QByteArray& bytes) {
    testsql::Touch(Card() + relative, bytes);
  }

  // Uses a new scanner each time, so nothing is remembered between scans. `stats_` belongs to the
  // latest scan and must be read after it.
  RecordingTable Scan() {
    RecordFolderScanner scanner;
    RecordingTable table = scanner.ScanRecordFolder(Card());
    stats_ = scanner.GetStats();
    return table;
  }

  // Each row as its files' paths, "+" between them.
  static QStringList Rows(const RecordingTable& table) {
    QStringList rows;
    for (const RecEntry& entry : table) {
      QStringList files;
      for (const RecFile& file : entry.files) files.append(file.path);
      rows.append(files.join(u'+'));
    }
    return rows;
  }

  // Every file under the card with the hash of its bytes, and every folder.
  QStringList Tree() const {
    QStringList tree;
    // Hidden and system entries are included, so a journal or a dotted temporary file left on the
    // card would show up as a difference.
    QDirIterator it(Card(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      // Stays "dir" for whatever is not a readable file, so a folder that appears or vanishes
      // changes the list as well.
      QByteArray hash = "dir";
      if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly)) {
        hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
      }
      tree.append(path + u' ' + QString::fromLatin1(hash));
    }
    // The iterator promises no order, and two lists of the same card must compare equal.
    tree.sort();
    return tree;
  }

  QTemporaryDir dir_;
  RecordFolderScanner::Stats stats_;
};

TEST_F(OtherCardTest, FilesOfOneMomentAreOneRowFrontFirst) {
  Touch(QStringLiteral("Record/20240315_142530_NR.mp4"));
  Touch(QStringLiteral("Record/20240315_142530_NF.mp4"));
  Touch(QStringLiteral("Record/20240315_142530_N.gps"));
  Touch(QStringLiteral("Record/20240315_142530_N.3gf"));
  Touch(QStringLiteral("Record/20240315_142530_EF.mp4"));  // same second, other type: own row
  Touch(QStringLiteral("Record/20240315_142630_NR.mp4"));  // a rear camera without its front
  Touch(QStringLiteral("Record/20240315_142730_NF.mp4"));  // two files claim one camera and
  Touch(QStringLiteral("Record/20240315_142730_NF.MP4"));  // moment: never paired together
  Touch(QStringLiteral("Record/20240315_142730_NR.mp4"));
  const RecordingTable table = Scan();
  // At the same second the event row comes before the normal one. The rear file is created first,
  // yet the front leads its row. Of the two NF files of 14:27:30 the .MP4 one gets the rear camera
  // and the other stands alone. The gps and 3gf files add no rows. Those two names differ in case
  // alone, so the test needs a file system that tells them apart.
  EXPECT_EQ(Rows(table), QStringList({
                             "Record/20240315_142530_EF.mp4",
                             "Record/20240315_142530_NF.mp4+Record/20240315_142530_NR.mp4",
                             "Record/20240315_142630_NR.mp4",
                             "Record/20240315_142730_NF.MP4+Record/20240315_142730_NR.mp4",
                             "Record/20240315_142730_NF.mp4",
                         }));
  // Stops here on a wrong count, since the lines below index the table.
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0].type, kRecTypeEvent);
  EXPECT_EQ(table[1].type, kRecTypeNormal);
  // The id leaves out the century: 20240315142530 becomes 240315142530.
  EXPECT_EQ(RecIdText(table[1].recId), QStringLiteral("240315142530"));
  EXPECT_EQ(ShownDisplayText(table[1]), QStringLiteral("24.03.15 - 14h25m30s"));
  EXPECT_EQ(FileNameLabel(table[1]), QStringLiteral("20240315_142530_NF.mp4"));
  EXPECT_EQ(RecordingFilePath(Card(), table[1]), Card() + "Record/20240315_142530_NF.mp4");

  // Turns a row into full paths by putting the card's folder in front, one camera per file and in
  // the row's order.
  const RecordingFiles files = FilesOf(Card(), table[1]);
  ASSERT_EQ(files.cameras.size(), 2u);
  EXPECT_EQ(files.cameras[0].path, Card() + "Record/20240315_142530_NF.mp4");
  EXPECT_EQ(files.cameras[0].name, QStringLiteral("front"));
  EXPECT_EQ(files.cameras[1].name, QStringLiteral("rear"));
  EXPECT_FALSE(files.SingleFile());
  // The lone rear file plays as the only camera.
  const RecordingFiles rearOnly = FilesOf(Card(), table[2]);
  ASSERT_EQ(rearOnly.cameras.size(), 1u);
  EXPECT_EQ(rearOnly.cameras[0].name, QStringLiteral("rear"));
}

TEST_F(OtherCardTest, TeslaCamEventsChaptersAndPlainFilesInTimeOrder) {
  const QString event = QStringLiteral("TeslaCam/SentryClips/2024-03-15_14-40-12/");
  // Created out of order on purpose: the row must come out as front, back, left, right whatever
  // order the folder lists them in.
  for (const char* camera : {"right_repeater", "back", "front", "left_repeater"}) {
    Touch(event + "2024-03-15_14-39-00-" + camera + ".mp4");
  }
  Touch(event + QStringLiteral("event.json"));
  Touch(QStringLiteral("TeslaCam/RecentClips/2024-03-15_14-38-00-front.mp4"));
  Touch(QStringLiteral("DCIM/100GOPRO/GX020007.MP4"));
  Touch(QStringLiteral("DCIM/100GOPRO/GX010007.MP4"));
  Touch(QStringLiteral("DCIM/100GOPRO/GX010007.THM"));
  Touch(QStringLiteral("DCIM/100GOPRO/GL010007.LRV"));
  Touch(QStringLiteral("movies/1999_0101_000000_001F.MP4"));
  // Its start, 14:39:30, lies between the event at 14:39:00 and the chapters, so rows of different
  // layouts must be sorted together by time.
  Touch(QStringLiteral("RECORD/NORMAL/240315_143930_I1.mp4"));  // the camera family's own
  const RecordingTable table = Scan();
  const QStringList rows = Rows(table);
  // The order is 1999, then 14:38:00, 14:39:00 and 14:39:30 in 2024. The chapters are dated by
  // files made during the test run and so come last.
  ASSERT_EQ(rows.size(), 5) << rows.join(u'\n').toStdString();
  EXPECT_EQ(rows[0], QStringLiteral("movies/1999_0101_000000_001F.MP4"));
  EXPECT_EQ(rows[1], QStringLiteral("TeslaCam/RecentClips/2024-03-15_14-38-00-front.mp4"));
  EXPECT_EQ(rows[2], event + "2024-03-15_14-39-00-front.mp4+" + event +
                         "2024-03-15_14-39-00-back.mp4+" + event +
                         "2024-03-15_14-39-00-left_repeater.mp4+" + event +
                         "2024-03-15_14-39-00-right_repeater.mp4");
  EXPECT_EQ(table[2].type, kRecTypeEvent);
  EXPECT_EQ(table[3].layout, CardLayout::kFamily);
  // The empty chapter files carry no creation time: the modification time dates them.
  EXPECT_EQ(rows[4], QStringLiteral("DCIM/100GOPRO/GX010007.MP4+DCIM/100GOPRO/GX020007.MP4"));
  const RecordingFiles chapters = FilesOf(Card(), table[4]);
  // Chapters follow one another in time, so they are one camera with a list of later files, not
  // two cameras.
  ASSERT_EQ(chapters.cameras.size(), 1u);
  EXPECT_TRUE(chapters.SingleFile());
  EXPECT_EQ(chapters.laterChapters, std::vector<QString>{Card() + "DCIM/100GOPRO/GX020007.MP4"});
  // One movie file, one recent clip, four event cameras and two chapters make 8. The family's own
  // recording and the json, THM and LRV files are not counted.
  EXPECT_EQ(stats_.otherCameraFiles, 8);
  // The two chapters share one start, so the pair counts once.
  EXPECT_EQ(stats_.startsReadFromFiles, 1);
}

TEST_F(OtherCardTest, JunkAndOddFilesNeverBreakTheScan) {
  // Names that look right and hold no video, a box that claims to be huge, a folder named
  // like a video, a loop of links.
  Write(QStringLiteral("Record/20240315_142530_NF.mp4"), "not a video");
  Write(QStringLiteral("odd.mp4"), QByteArray::fromHex("ffffffff6d6f6f76") + "x");
  Write(QStringLiteral("tiny.mov"), "a");
  QDir().mkpath(Card() + QStringLiteral("folder.mp4"));
  // A link from the card to itself: a scan that followed it would walk the same folders again and
  // again.
  QFile::link(Card(), Card() + QStringLiteral("loop"));
  const RecordingTable table = Scan();
  // The three files get rows although they hold no video, because a row rests on the name and the
  // file times. The folder called folder.mp4 and the link add none.
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(ContainerCreationTime(Card() + QStringLiteral("odd.mp4")), std::nullopt);
}

TEST_F(OtherCardTest, ScanMemoAndBookmarksLeaveAnotherCamerasCardUntouched) {
  Touch(QStringLiteral("Record/20240315_142530_NF.mp4"));
  Touch(QStringLiteral("Record/20240315_142530_NR.mp4"));
  Touch(QStringLiteral("Record/20240315_142630_NF.mp4"));
  QDir().mkpath(Card() + QStringLiteral("Empty"));
  // An "info" database a viewer once left in an empty folder stays where it is.
  testsql::Exec(Card() + QStringLiteral("Old/info"),
                QStringLiteral("CREATE TABLE tavlo_tbl_rec_memo ( RecId VARCHAR(14), RecMemo "
                               "VARCHAR(300), ReadId VARCHAR(12) ); CREATE TABLE "
                               "tavlo_tbl_rec_bookmark ( RecId VARCHAR(14), TimeIndex "
                               "VARCHAR(3) NOT NULL, ReadId VARCHAR(12) )"));
  // Taken before the first scan, so a change made by scanning shows up as well as one made by
  // saving notes.
  const QStringList before = Tree();

  RecordingTable table = Scan();
  ASSERT_EQ(table.size(), 2u);
  // The place holds the database to open and the key of the row in it. For another camera's card
  // the database must lie outside the card.
  const NotesPlace place = NotesPlaceOf(Card(), table[0]);
  EXPECT_TRUE(place.inUserStore);
  EXPECT_FALSE(place.databasePath.startsWith(Card()));
  // The store's folder has to exist before the database in it is opened.
  ASSERT_TRUE(MakeUserNotesFolder());
  {
    // The inner scope destroys this database object before the card is compared and scanned again.
    InfoDatabase db;
    // Opening also returns the memo saved under the key, empty here because nothing has been
    // written yet.
    EXPECT_EQ(db.OpenInfoDatabase(place.databasePath, place.rowKey), QString());
    EXPECT_TRUE(db.SaveMemo(place.rowKey, QStringLiteral("a memo")));
    EXPECT_TRUE(db.AddBookmark(place.rowKey, 1));
  }
  EXPECT_EQ(Tree(), before);

  // Back again: the memo is the recording's, found by its key, and the list marks it.
  table = Scan();
  // Sets `noted` in the table it is given; the row without notes must stay unmarked.
  MarkNotedRecordings(Card(), table);
  EXPECT_TRUE(table[0].noted);
  EXPECT_FALSE(table[1].noted);
  InfoDatabase db;
  // The key is worked out again from the new scan, which shows that it does not change between
  // scans.
  EXPECT_EQ(db.OpenInfoDatabase(place.databasePath, NotesPlaceOf(Card(), table[0]).rowKey),
            QStringLiteral("a memo"));
  // Bookmark 1 is read back as text padded to three digits.
  EXPECT_EQ(db.ReadBookmarkTexts(place.rowKey), QStringList{QStringLiteral("001")});
  EXPECT_EQ(Tree(), before);
}

// The key joins the card's prefix, the path within the card, a bar and the start, so equal file
// names on two cards keep separate notes. Changing any of these parts would cut existing notes off
// from their recordings.
TEST_F(OtherCardTest, TheNotesKeyNamesTheCardThePathAndTheStart) {
  Touch(QStringLiteral("Record/20240315_142530_NF.mp4"));
  const RecordingTable table = Scan();
  ASSERT_EQ(table.size(), 1u);
  // A folder on an unlabelled volume (the test's temporary folder) is named by its path.
  EXPECT_EQ(NotesRowKey(table[0]),
            CardNotesPrefix(Card()) + "Record/20240315_142530_NF.mp4|" + "20240315142530");
  EXPECT_TRUE(CardNotesPrefix(Card()).endsWith(QDir(dir_.path()).dirName() + u'/'));
  // The camera family's recordings keep their RecId rows in the folder's database.
  RecEntry family = MakeRecEntry(QStringLiteral("RECORD/NORMAL"), "240315_142530_I1.mp4");
  // Here the database is the info file in the recording's own folder, on the card, and the row is
  // found by the RecId alone.
  const NotesPlace place = NotesPlaceOf(Card(), family);
  EXPECT_EQ(place.databasePath, Card() + "RECORD/NORMAL/info");
  EXPECT_EQ(place.rowKey, QStringLiteral("240315142530"));
  EXPECT_FALSE(place.inUserStore);
}

// A movie header box of version 0 (32-bit times) or 1 (64-bit), inside moov, after ftyp and
// a large free box that uses the 64-bit size form.
QByteArray MovieWithCreationTime(quint64 created, bool version1) {
  // Writes a number with the highest byte first, as MP4 boxes store them: be(8, 4) gives the bytes
  // 0, 0, 0, 8.
  const auto be = [](quint64 v, int bytes) {
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i) out.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return out;
  };
  // The size in front counts its own four bytes and the four of the type, so a payload of 4 bytes
  // gives a box of 12.
  const auto box = [&be](const char* type, const QByteArray& payload) {
    return be(payload.size() + 8, 4) + QByteArray(type, 4) + payload;
  };
  // Creation time followed by modification time, both set to the same value. Version 1 doubles
  // their width to 8 bytes each.
  const QByteArray times =
      version1 ? be(created, 8) + be(created, 8) : be(created, 4) + be(created, 4);
  const QByteArray mvhd = box(
      "mvhd", QByteArray(1, char(version1 ? 1 : 0)) + QByteArray(3, 0) + times + QByteArray(80, 0));
  // A size of 1 says that the real size follows the type in 8 bytes: 16 bytes of header and 5 of
  // payload make 21. A reader that took the 1 literally would lose its place before reaching moov.
  const QByteArray largeFree = be(1, 4) + QByteArray("free") + be(16 + 5, 8) + QByteArray(5, 0);
  // The empty udta box stands before mvhd, so the reader has to step over boxes inside moov too
  // instead of expecting mvhd first.
  return box("ftyp", "isom") + largeFree + box("moov", box("udta", "") + mvhd);
}

TEST_F(OtherCardTest, TheContainerDatesAFileWithoutDateInItsName) {
  // 2024-03-15 14:25:30, counted in seconds from 1904.
  constexpr quint64 kCreated = 1710512730ULL + 2082844800ULL;
  // The sum is 3793357530, which fits the 32-bit field of version 0 only when read as unsigned.
  Write(QStringLiteral("v0.mp4"), MovieWithCreationTime(kCreated, false));
  Write(QStringLiteral("v1.MOV"), MovieWithCreationTime(kCreated, true));
  Write(QStringLiteral("unset.mp4"), MovieWithCreationTime(0, false));
  // Adds 3162240000 seconds, about a hundred years. The sum no longer fits 32 bits, so this file
  // needs version 1.
  Write(QStringLiteral("late.mp4"), MovieWithCreationTime(kCreated + 100ULL * 366 * 86400, true));
  // The seconds are turned into digits without a shift to the local time zone, so the result is
  // the same wherever the test runs.
  EXPECT_EQ(ContainerCreationTime(Card() + "v0.mp4"), 20240315142530);
  EXPECT_EQ(ContainerCreationTime(Card() + "v1.MOV"), 20240315142530);
  // A creation time of 0 means that none was set, not the year 1904.
  EXPECT_EQ(ContainerCreationTime(Card() + "unset.mp4"), std::nullopt);
  EXPECT_EQ(ContainerCreationTime(Card() + "late.mp4"), std::nullopt);  // after 2099
  const RecordingTable table = Scan();
  ASSERT_EQ(table.size(), 4u);
  // The two dated files come first. The other two have no usable time in the container and are
  // placed after them by their modification time.
  EXPECT_EQ(table[0].start, 20240315142530);
  EXPECT_EQ(table[1].start, 20240315142530);
  // Counts files whose name gave no date, including the two whose container had no usable time.
  EXPECT_EQ(stats_.startsReadFromFiles, 4);
}

}  // namespace
