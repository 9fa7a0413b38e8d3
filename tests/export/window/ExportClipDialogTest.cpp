// The export dialog, offscreen: an export runs to the end with its progress bar full, a
// cancel stops it and leaves no file, and the window stays responsive meanwhile.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Language.h"
#include "cardgen/CardGen.h"
#include "export/ExportSource.h"
#include "export/window/ExportClipDialog.h"
#include "export/window/RecordingActions.h"
#include "library/RecordFolderScanner.h"
#include "support/LanguageScope.h"

namespace {

// Words of the Latin alphabet a text shows, apart from the format names every language
// keeps.
QStringList LatinWords(const QString& text) {
  // Two letters at least, so a lone unit letter such as "s" is no word. Digits end a run, which is
  // why MP4 is listed below as "MP".
  static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
  static const QStringList kKept = {QStringLiteral("GPX"), QStringLiteral("MP"),
                                    QStringLiteral("gpx"), QStringLiteral("mp")};
  QStringList words;
  for (auto match = kWord.globalMatch(text); match.hasNext();) {
    const QString word = match.next().captured();
    if (!kKept.contains(word)) words << word;
  }
  return words;
}

}  // namespace

class ExportClipDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    cardgen::RecordingOptions options;
    // Two video streams of different size give the dialog a front and a rear picture to combine.
    // The length of 3 s is what the To box is expected to show at first.
    options.video = {{320, 192, 10}, {160, 96, 10}};
    options.durationSec = 3;
    recording_ = dir_.filePath(QStringLiteral("240315_142530_I2.mp4"));
    QString error;
    // A failure here makes Qt Test skip the remaining slots, which could not work without the
    // recording.
    QVERIFY2(cardgen::WriteRecording(recording_, options, &error), qPrintable(error));
  }

  void exportsTheChosenRange() {
    ExportClipDialog dialog(recording_, kLanguageEnglish);
    QCOMPARE(dialog.ToBox()->value(), 3.0);
    QCOMPARE(dialog.LayoutBox()->currentText(), QStringLiteral("Picture in picture"));
    dialog.FromBox()->setValue(0.5);
    dialog.ToBox()->setValue(2.0);
    const QString out = dir_.filePath(QStringLiteral("clip.mp4"));
    dialog.OutputEdit()->setText(out);
    dialog.show();
    // The spy is connected before the export starts, so the signal cannot be missed.
    QSignalSpy finished(&dialog, &ExportClipDialog::exportFinished);
    dialog.StartExport();
    QVERIFY(dialog.Running());
    // wait() runs the event loop, through which the export's signals reach the dialog; a plain
    // sleep would block them.
    QVERIFY(finished.wait(30'000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(dialog.Progress()->value(), dialog.Progress()->maximum());
    // The status tells the length of the clip: 2.0 - 0.5 = 1.5 s.
    QVERIFY2(dialog.Status()->text().contains(QStringLiteral("1.5 s")),
             qPrintable(dialog.Status()->text()));
    QVERIFY(QFileInfo(out).size() > 0);
    // A picture for people to look at; no check depends on it.
    dialog.grab().save(QStringLiteral(ROADLOG_BINARY_DIR "/export-dialog.png"));
  }

  void cancelLeavesNoFile() {
    // A folder of its own, so the last check sees nothing but what this export left behind. Hidden
    // files count as well, which catches a partial file under a dotted name.
    QTemporaryDir out;
    ExportClipDialog dialog(recording_, kLanguageEnglish);
    dialog.OutputEdit()->setText(out.filePath(QStringLiteral("clip.mp4")));
    dialog.LayoutBox()->setCurrentText(QStringLiteral("Side by side"));
    QSignalSpy finished(&dialog, &ExportClipDialog::exportFinished);
    dialog.StartExport();
    dialog.reject();  // Escape while exporting: cancels, the dialog stays
    QVERIFY(finished.wait(30'000));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(dialog.Status()->text(), QStringLiteral("Export cancelled."));
    QVERIFY(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }

  void defaultOutputIsInAnExistingFolder() {
    // A home without a videos folder gets the clip in the home folder; with one, there.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    const QString withoutVideos =
        QFileInfo(ExportClipDialog(recording_, kLanguageEnglish).OutputEdit()->text())
            .absolutePath();
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Videos")));
    const QString withVideos =
        QFileInfo(ExportClipDialog(recording_, kLanguageEnglish).OutputEdit()->text())
            .absolutePath();
    qputenv("HOME", oldHome);
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(withoutVideos, home.path());
    QCOMPARE(withVideos, home.filePath(QStringLiteral("Videos")));
  }

  void badRangeIsShownNotExported() {
    ExportClipDialog dialog(recording_, kLanguageEnglish);
    dialog.FromBox()->setValue(2.0);
    dialog.ToBox()->setValue(1.0);
    dialog.StartExport();
    // The range is refused inside StartExport itself, so there is no signal to wait for.
    QVERIFY(!dialog.Running());
    QVERIFY2(dialog.Status()->text().contains(QStringLiteral("must be after")),
             qPrintable(dialog.Status()->text()));
  }

  // The context menu and the dialog speak the viewer's language: with the Japanese, Korean or
  // Chinese translation installed no English word is left.
  void textsAreInTheViewersLanguage() {
    for (int language : {kLanguageKorean, kLanguageJapanese, kLanguageChinese}) {
      const LanguageScope installed(language);
      QWidget owner;
      QMenu menu(&owner);
      AddRecordingActions(&menu, &owner, recording_, ExportContext{{}, language});
      QCOMPARE(menu.actions().size(), 3);
      QStringList shown;
      for (const QAction* action : menu.actions()) shown << action->text();
      ExportClipDialog dialog(recording_, language);
      shown << dialog.windowTitle();
      for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label != dialog.Status()) shown << label->text();  // the status names the file
      }
      for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        shown << button->text();
      for (int i = 0; i < dialog.LayoutBox()->count(); ++i)
        shown << dialog.LayoutBox()->itemText(i);
      shown << dialog.FromBox()->suffix();
      for (const QString& text : shown) {
        QVERIFY2(LatinWords(text).isEmpty(),
                 qPrintable(QStringLiteral("language %1: \"%2\"").arg(language).arg(text)));
      }
    }
  }

  // The GPX of an action camera's recording of two chapter files holds both chapters' tracks,
  // one segment each; a chapter that cannot be read is reported, and nothing is written.
  void gpxOfARecordingOfChapterFilesHoldsEveryChapter() {
    QTemporaryDir card;
    cardgen::CardOptions options;
    options.count = 1;
    options.eventEvery = 0;
    options.recording.durationSec = 3;
    options.recording.video = {{64, 48, 5}};
    options.recording.audio = cardgen::AudioKind::kNone;
    const QStringList chapters =
        cardgen::WriteLayoutCard(card.path(), cardgen::CardLayoutKind::kActionCam, options);
    QCOMPARE(chapters.size(), 2);
    const QString gpx = card.filePath(QStringLiteral("track.gpx"));
    QCOMPARE(ExportRecordingGpx(chapters[0], gpx, kLanguageEnglish, {chapters[1]}), QString());
    QFile file(gpx);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(text.count("<trkseg>"), 2);
    QVERIFY2(text.count("<trkpt") >= 6, text.constData());
    // The record list's Export clip... of that row takes the whole recording by default, and
    // plans among the card's rows (so through the chapters).
    const QString folder = card.path() + u'/';
    const ExportContext context{
        CardDriveRecordings(
            folder,
            RecordFolderScanner(RecordFolderScanner::Options{false}).ScanRecordFolder(folder)),
        kLanguageEnglish};
    QWidget owner;
    QMenu menu(&owner);
    AddRecordingActions(&menu, &owner, chapters[0], context);
    menu.actions().front()->trigger();
    ExportClipDialog* dialog = owner.findChild<ExportClipDialog*>();
    QVERIFY(dialog);
    QVERIFY(std::abs(dialog->ToBox()->value() - 6.0) < 0.15);
    delete dialog;

    const QString missing = card.filePath(QStringLiteral("none.gpx"));
    QVERIFY(!ExportRecordingGpx(chapters[0], missing, kLanguageEnglish, {card.filePath("GX9.MP4")})
                 .isEmpty());
    QVERIFY(!QFile::exists(missing));
  }

 private:
  QTemporaryDir dir_;
  QString recording_;
};

// Supplies main() with the application object widgets need. The moc include below it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ExportClipDialogTest)
#include "ExportClipDialogTest.moc"
