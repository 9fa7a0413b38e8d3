// The export dialog, offscreen: an export runs to the end with its progress bar full, a
// cancel stops it and leaves no file, and the window stays responsive meanwhile.
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "cardgen/CardGen.h"
#include "export/window/ExportClipDialog.h"

class ExportClipDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    cardgen::RecordingOptions options;
    options.video = {{320, 192, 10}, {160, 96, 10}};
    options.durationSec = 3;
    recording_ = dir_.filePath(QStringLiteral("240315_142530_I2.mp4"));
    QString error;
    QVERIFY2(cardgen::WriteRecording(recording_, options, &error), qPrintable(error));
  }

  void exportsTheChosenRange() {
    ExportClipDialog dialog(recording_);
    QCOMPARE(dialog.ToBox()->value(), 3.0);
    QCOMPARE(dialog.LayoutBox()->currentText(), QStringLiteral("pip"));
    dialog.FromBox()->setValue(0.5);
    dialog.ToBox()->setValue(2.0);
    const QString out = dir_.filePath(QStringLiteral("clip.mp4"));
    dialog.OutputEdit()->setText(out);
    dialog.show();
    QSignalSpy finished(&dialog, &ExportClipDialog::exportFinished);
    dialog.StartExport();
    QVERIFY(dialog.Running());
    QVERIFY(finished.wait(30'000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(dialog.Progress()->value(), dialog.Progress()->maximum());
    QVERIFY2(dialog.Status()->text().contains(QStringLiteral("1.5 s")),
             qPrintable(dialog.Status()->text()));
    QVERIFY(QFileInfo(out).size() > 0);
    dialog.grab().save(QStringLiteral(ROADLOG_BINARY_DIR "/export-dialog.png"));
  }

  void cancelLeavesNoFile() {
    QTemporaryDir out;
    ExportClipDialog dialog(recording_);
    dialog.OutputEdit()->setText(out.filePath(QStringLiteral("clip.mp4")));
    dialog.LayoutBox()->setCurrentText(QStringLiteral("side-by-side"));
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
        QFileInfo(ExportClipDialog(recording_).OutputEdit()->text()).absolutePath();
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Videos")));
    const QString withVideos =
        QFileInfo(ExportClipDialog(recording_).OutputEdit()->text()).absolutePath();
    qputenv("HOME", oldHome);
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(withoutVideos, home.path());
    QCOMPARE(withVideos, home.filePath(QStringLiteral("Videos")));
  }

  void badRangeIsShownNotExported() {
    ExportClipDialog dialog(recording_);
    dialog.FromBox()->setValue(2.0);
    dialog.ToBox()->setValue(1.0);
    dialog.StartExport();
    QVERIFY(!dialog.Running());
    QVERIFY2(dialog.Status()->text().contains(QStringLiteral("must be after")),
             qPrintable(dialog.Status()->text()));
  }

 private:
  QTemporaryDir dir_;
  QString recording_;
};

QTEST_MAIN(ExportClipDialogTest)
#include "ExportClipDialogTest.moc"
