/*
 * Drives CaptureCommand with made-up pictures and a fixed time, then checks the files on disk, the
 * returned result and the messages shown. A MessageBoxWatcher stands between the command and the
 * user: it supplies answers and records texts, so no test waits for a click. The tests go from a
 * full capture through a partial and an empty one to failures, where no picture may remain. The
 * last failure is brought about with FileSizeLimit, which affects the whole process while it is in
 * scope.
 */
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "ReportWindowTests.h"
#include "report/window/CaptureCommand.h"
#include "support/FileSizeLimit.h"
#include "support/LanguageScope.h"
#include "ui/MessageBoxWatcher.h"

namespace {

constexpr int kJapanese = 2;
// This time gives the file name stem 20260305_140709; the single-digit month, day, hour and second
// show the zero padding.
const QDateTime kWhen(QDate(2026, 3, 5), QTime(14, 7, 9));

// Flat pictures are (90, 165, 14) throughout and shrink to little as JPEG. Noisy ones vary from
// pixel to pixel and compress badly, which makes large files and bytes that differ from the flat
// ones.
QImage Picture(int width, int height, bool noisy) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int v = noisy ? (x * 7919 + y * 104729) % 251 : 90;
      image.setPixel(x, y, qRgb(v, 255 - v, (v * 3) % 256));
    }
  }
  return image;
}

}  // namespace

class CaptureCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void bothCamerasShareOneTimestampAndOpenTheFolder();
  void oneCameraWritesTheFrontOnlyAndNoPictureWritesNothing();
  void failuresAreReportedAndLeaveNothingBehind();

 private:
  // Being a member, the language scope lasts as long as the test object and so covers all its
  // tests.
  const LanguageScope japanese_{kJapanese};  // the messages in Japanese
};

void CaptureCommandTest::bothCamerasShareOneTimestampAndOpenTheFolder() {
  QTemporaryDir dir;
  // Neither level of this folder exists yet, so the command has to create both.
  const QString folder = dir.filePath(QStringLiteral("Roadlog/capture"));
  MessageBoxWatcher boxes;
  boxes.answers = {1};  // Open
  CaptureCommand command(nullptr, kJapanese, folder);
  QList<QUrl> opened;
  // Replaces the real opening of a folder, so the test only records which URL was asked for.
  command.SetFolderOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  const CaptureResult result = command.Run(Picture(160, 96, false), Picture(128, 64, false), kWhen);
  QCOMPARE(result.status, CaptureResult::kSaved);
  const QStringList expected{folder + QStringLiteral("/20260305_140709_front.jpg"),
                             folder + QStringLiteral("/20260305_140709_rear.jpg")};
  QCOMPARE(result.files, expected);
  QCOMPARE(QImageReader(expected[0]).format(), QByteArray("jpeg"));
  QCOMPARE(QImageReader(expected[0]).size(), QSize(160, 96));
  QCOMPARE(QImageReader(expected[1]).size(), QSize(128, 64));
  QCOMPARE(boxes.texts, QStringList{QStringLiteral("キャプチャが 完了しました。")});
  QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});

  // A second capture in the same second replaces the pictures; Close opens nothing.
  const QByteArray before = [&] {
    QFile f(expected[0]);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  command.Run(Picture(160, 96, true), Picture(128, 64, true), kWhen);
  QFile after(expected[0]);
  QVERIFY(after.open(QIODevice::ReadOnly));
  // The flat picture became a noisy one, so equal bytes would mean the old file was kept.
  QVERIFY(after.readAll() != before);
  QCOMPARE(opened.size(), 1);
  QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
}

void CaptureCommandTest::oneCameraWritesTheFrontOnlyAndNoPictureWritesNothing() {
  QTemporaryDir dir;
  MessageBoxWatcher boxes;
  CaptureCommand command(nullptr, kJapanese, dir.path());
  const CaptureResult one = command.Run(Picture(160, 96, false), QImage(), kWhen);
  QCOMPARE(one.status, CaptureResult::kSaved);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
           QStringList{QStringLiteral("20260305_140709_front.jpg")});
  QCOMPARE(boxes.texts.size(), 1);

  // Nothing on screen: no file, no message.
  QTemporaryDir empty;
  CaptureCommand nothing(nullptr, kJapanese, empty.filePath(QStringLiteral("capture")));
  // A rear picture alone isn't enough: without a front picture the command stops before it creates
  // its folder.
  QCOMPARE(nothing.Run(QImage(), Picture(128, 64, false), kWhen).status, CaptureResult::kNoPicture);
  QVERIFY(!QFileInfo::exists(empty.filePath(QStringLiteral("capture"))));
  QCOMPARE(boxes.texts.size(), 1);
}

void CaptureCommandTest::failuresAreReportedAndLeaveNothingBehind() {
  QTemporaryDir dir;
  MessageBoxWatcher boxes;
  // The folder cannot be made: a file stands where it would go.
  QFile blocker(dir.filePath(QStringLiteral("Roadlog")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  CaptureCommand blocked(nullptr, kJapanese, dir.filePath(QStringLiteral("Roadlog/capture")));
  const CaptureResult noFolder = blocked.Run(Picture(160, 96, false), QImage(), kWhen);
  QCOMPARE(noFolder.status, CaptureResult::kFailed);
  QCOMPARE(boxes.texts.size(), 1);
  // The message starts with the general failure text on its own line, and the reason follows.
  QVERIFY(boxes.texts.first().startsWith(CaptureCommand::FailedText() + u'\n'));

  // The disk fills up after the front picture: its file goes again.
  QTemporaryDir full;
  CaptureCommand command(nullptr, kJapanese, full.path());
  // The small flat front picture fits the 8 KiB limit and the large noisy rear one doesn't, so the
  // failure comes when one file is already written.
  const QImage front = Picture(32, 32, false);
  const QImage rear = Picture(320, 240, true);
  CaptureResult result;
  {
    // The block lifts the limit before the checks, so the test's own output isn't held to it.
    FileSizeLimit limit(8 * 1024);
    result = command.Run(front, rear, kWhen);
  }
  QCOMPARE(result.status, CaptureResult::kFailed);
  QVERIFY(!result.error.isEmpty());
  QCOMPARE(boxes.texts.size(), 2);
  // Hidden files are listed too, so a leftover temporary file would also fail the test.
  QVERIFY(QDir(full.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QObject* NewCaptureCommandTest() { return new CaptureCommandTest; }

#include "CaptureCommandTest.moc"
