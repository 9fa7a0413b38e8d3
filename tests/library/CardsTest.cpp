/*
 * Follows a memory card through the program with faked data: mount table text is parsed, new
 * removable mounts are picked out, their folders are searched for recordings, and a watch
 * announces the ones that hold some. A last test covers the list of recent cards and its ini file.
 * Temporary folders and a hand-written mount table take the place of real devices. The main
 * function creates the Qt application object before the tests run, because the watch test waits
 * for a signal in an event loop.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/RecentCards.h"
#include "library/CardProbe.h"
#include "library/CardWatch.h"
#include "library/MountTable.h"

namespace {

// Creates an empty file and its missing parent folders. A failed ASSERT returns from this helper
// only, so the calling test goes on.
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Fields of a mount line are separated by spaces, so a space in the mount point is written as the
// octal escape \040; "NEW CARD" would otherwise split into two fields.
QByteArray MountLine(int id, const QString& mountPoint, const QString& device) {
  QByteArray point = mountPoint.toUtf8();
  point.replace(" ", "\\040");
  return QByteArray::number(id) + " 1 8:17 / " + point + " rw,nosuid shared:7 - vfat " +
         device.toUtf8() + " rw\n";
}

TEST(MountTable, ParsesLinesAndFindsTheNewRemovableOnes) {
  const QByteArray text =
      "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "30 22 0:5 / /proc rw - proc proc rw\n"
      "garbage line\n"
      "31 22 8:17 / /media/user/MY\\040CARD rw,nosuid - exfat /dev/sdb1 rw\n"
      "32 22 179:1 / /mnt/sd rw - vfat /dev/mmcblk0p1 rw\n"
      "33 22 0:40 / /run/media/user/DASH/ rw - vfat /dev/sdc1 rw\n";
  // Six lines give five mounts, as "garbage line" is skipped without ending the parse. Some lines
  // have a "shared:1" field before the dash and others do not, so the type and device have to be
  // found from the dash and not by a fixed position.
  const std::vector<Mount> mounts = ParseMountInfo(text);
  ASSERT_EQ(mounts.size(), 5u);
  EXPECT_EQ(mounts[2].mountPoint, QStringLiteral("/media/user/MY CARD"));
  EXPECT_EQ(mounts[2].device, QStringLiteral("/dev/sdb1"));
  EXPECT_EQ(mounts[2].fsType, QStringLiteral("exfat"));
  EXPECT_EQ(mounts[4].mountPoint, QStringLiteral("/run/media/user/DASH"));

  RemovableRules rules;
  rules.sysBlockRoot = QStringLiteral("/nonexistent/");
  // No disk flag can be read below a folder that does not exist, so the three hits have to come
  // from the other rules.
  const bool expected[] = {false, false, true, true, true};
  for (std::size_t i = 0; i < mounts.size(); ++i)
    EXPECT_EQ(IsRemovableMount(mounts[i], rules), expected[i]) << i;
  // The media folder itself is no volume.
  EXPECT_FALSE(IsRemovableMount({"/dev/sda2", "/media", "ext4"}, rules));

  // The root and /proc mounts play the earlier table; the other three are new and keep their
  // order.
  const std::vector<Mount> before(mounts.begin(), mounts.begin() + 2);
  const std::vector<Mount> added = NewMounts(before, mounts);
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[0].mountPoint, QStringLiteral("/media/user/MY CARD"));
}

TEST(MountTable, RemovableFlagOfThePartitionsDisk) {
  QTemporaryDir sys;
  ASSERT_TRUE(sys.isValid());
  // /sys/class/block/sdb1 links to the partition inside its disk's folder.
  QDir().mkpath(sys.filePath("devices/sdb/sdb1"));
  QDir().mkpath(sys.filePath("block"));
  QFile flag(sys.filePath("devices/sdb/removable"));
  ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
  flag.write("1\n");
  // Closing writes out the buffered "1", which the lookup would otherwise not find in the file
  // yet.
  flag.close();
  // The flag lies in the disk's folder, one level above the partition, so it is found only by
  // following this link to devices/sdb/sdb1 and going to its parent.
  QFile::link(sys.filePath("devices/sdb/sdb1"), sys.filePath("block/sdb1"));
  RemovableRules rules;
  // Without media roots the mount point decides nothing and the answer rests on the flag. sda1 has
  // no entry under block and so counts as not removable.
  rules.mediaRoots = {};
  rules.sysBlockRoot = sys.filePath("block/");
  EXPECT_TRUE(IsRemovableMount({"/dev/sdb1", "/srv/x", "vfat"}, rules));
  EXPECT_FALSE(IsRemovableMount({"/dev/sda1", "/srv/y", "vfat"}, rules));
  EXPECT_FALSE(IsRemovableMount({"/dev/../etc", "/srv/z", "vfat"}, rules));
}

TEST(CardProbe, FindsRecordingsWithinItsDepthAndBudget) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString card = root.filePath("card");
  Touch(card + "/RECORD/NORMAL/240101_120000_I1.mp4");
  const QString deep = root.filePath("deep");
  Touch(deep + "/a/b/c/d/240101_120000_I1.mp4");  // four levels down: too deep
  const QString other = root.filePath("other");
  Touch(other + "/DCIM/photo.jpg");
  Touch(other + "/240101_120000.mp4");  // not the camera's name
  const QString dashcam = root.filePath("dashcam");
  Touch(dashcam + "/BlackVue/Record/20240101_120000_NR.mp4");
  const QString tesla = root.filePath("tesla");
  // Three folders down is still within reach; the recording in "deep" lies one folder further.
  Touch(tesla + "/TeslaCam/SentryClips/2024-01-01_12-10-00/2024-01-01_12-00-00-back.mp4");
  const QString crowded = root.filePath("crowded");
  for (int i = 0; i < 300; ++i) Touch(crowded + QStringLiteral("/a/junk%1.bin").arg(i));
  Touch(crowded + "/b/x/240101_120000_E1.mp4");  // read after all of a

  CardProbe probe;
  EXPECT_TRUE(probe.HoldsRecordings(card));
  EXPECT_FALSE(probe.HoldsRecordings(deep));
  EXPECT_FALSE(probe.HoldsRecordings(other));
  EXPECT_TRUE(probe.HoldsRecordings(dashcam));
  EXPECT_TRUE(probe.HoldsRecordings(tesla));
  EXPECT_FALSE(probe.HoldsRecordings(root.filePath("gone")));
  EXPECT_TRUE(probe.HoldsRecordings(crowded));

  CardProbe small(100);
  // The crowded card has 304 entries: a and b, 300 junk files, x and the recording. The default
  // budget is enough to reach the recording, a budget of 100 is not.
  EXPECT_FALSE(small.HoldsRecordings(crowded));
  // The entry that exceeds the budget is counted too, hence 101.
  EXPECT_EQ(small.EntriesRead(), 101);
}

TEST(CardWatch, AnnouncesOnlyCardsMountedAfterStart) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString media = root.filePath("media");
  Touch(media + "/OLD/RECORD/NORMAL/240101_120000_I1.mp4");
  Touch(media + "/NEW CARD/RECORD/EVENT/240101_120500_E1.mp4");
  Touch(media + "/STICK/music.mp3");
  const QString table = root.filePath("mountinfo");
  // Truncating drops mounts of the earlier text, and the file closes when the lambda returns, so
  // the next Recheck reads the complete new table.
  auto writeTable = [&](const QByteArray& text) {
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  };
  // OLD holds a recording too, but is mounted before Start, so it must stay unannounced.
  const QByteArray base = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n" +
                          MountLine(40, media + "/OLD", "/dev/sdb1");
  writeTable(base);

  CardWatch::Options options;
  options.mountInfoPath = table;
  options.rules.mediaRoots = {media + "/"};
  options.pollMs = 60000;  // the test says when to look
  CardWatch watch(options);
  QSignalSpy found(&watch, &CardWatch::cardFound);
  watch.Start();
  watch.Recheck();
  writeTable(base + MountLine(41, media + "/STICK", "/dev/sdc1") +
             MountLine(42, media + "/NEW CARD", "/dev/sdd1"));
  watch.Recheck();
  // The search goes on after Recheck returns, and wait runs the event loop until its signal
  // arrives. STICK is mounted in the same step but has no recording, so the count stays at one.
  ASSERT_TRUE(found.wait(5000));
  ASSERT_EQ(found.count(), 1);
  EXPECT_EQ(found[0][0].toString(), media + "/NEW CARD");
  EXPECT_EQ(found[0][1].toString(), QStringLiteral("NEW CARD"));

  // Taken out and put back: offered again. Taken out before the look ends: not offered.
  writeTable(base);
  watch.Recheck();
  writeTable(base + MountLine(43, media + "/NEW CARD", "/dev/sdd1"));
  watch.Recheck();
  // No Recheck follows this change, so the watch itself has to notice that the card is gone before
  // it announces the result.
  writeTable(base);
  ASSERT_FALSE(found.wait(1000));
  EXPECT_EQ(found.count(), 1);
}

TEST(RecentCards, KeepsTheLastCardsFirstAndSurvivesTheFile) {
  std::vector<RecentCard> cards;
  for (int i = 1; i <= 6; ++i)
    cards = WithRecentCard(cards, {QStringLiteral("/media/c%1").arg(i), QStringLiteral("C%1").arg(i)});
  // Six cards go in and c6 to c2 remain: the newest is first and c1 has dropped out. Folders given
  // without a final slash are stored with one.
  ASSERT_EQ(cards.size(), std::size_t(kMaxRecentCards));
  EXPECT_EQ(cards.front().folder, QStringLiteral("/media/c6/"));
  EXPECT_EQ(cards.back().folder, QStringLiteral("/media/c2/"));
  // c4 is already listed, so it moves to the front with its new label instead of being added
  // twice, and c6 becomes second.
  cards = WithRecentCard(cards, {QStringLiteral("/media/c4/"), QStringLiteral("Renamed")});
  ASSERT_EQ(cards.size(), std::size_t(kMaxRecentCards));
  EXPECT_EQ(cards.front(), (RecentCard{QStringLiteral("/media/c4/"), QStringLiteral("Renamed")}));
  EXPECT_EQ(cards[1].folder, QStringLiteral("/media/c6/"));

  QTemporaryDir dir;
  const QString ini = dir.filePath("roadlog.ini");
  ASSERT_TRUE(WriteRecentCards(ini, cards));
  EXPECT_EQ(ReadRecentCards(ini), cards);
  // A label with a line break cannot be kept; the others keep their order.
  cards.insert(cards.begin() + 1, {QStringLiteral("/media/x/"), QStringLiteral("a\nb")});
  ASSERT_TRUE(WriteRecentCards(ini, cards));
  const std::vector<RecentCard> read = ReadRecentCards(ini);
  // Six entries were written. The skipped one must not use up a place, or c2 at the end would be
  // lost.
  ASSERT_EQ(read.size(), std::size_t(kMaxRecentCards));
  EXPECT_EQ(read[1].folder, QStringLiteral("/media/c6/"));
  EXPECT_TRUE(ReadRecentCards(dir.filePath("missing.ini")).empty());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
