/*
 * Drives the settings dialog through its own sliders, buttons and fields, then checks the files on
 * the card, the message boxes shown and the state of the owner window. A temporary folder plays
 * the card, and a folder chooser set by the test replaces the real one. Where boxes are expected,
 * a MessageBoxWatcher collects their texts and supplies the queued answers, so its answers must be
 * set before the click that asks. Open() loads the folder without blocking, while exec() runs
 * until the dialog closes. The tests share no state: each builds its own card and dialogs.
 */
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "config/ConfigDialogRules.h"
#include "config/ConfigDialogTexts.h"
#include "config/SettingFile.h"
#include "config/window/ConfigDialog.h"
#include "support/FileSizeLimit.h"
#include "ui/skin/SkinSlider.h"
#include "ui/MessageBoxWatcher.h"
#include "ui/skin/MessageBoxes.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinButton.h"

namespace {

constexpr int kJapanese = 2;

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// the caller.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as a failure. The file closes when the function returns, so the bytes can
// be read back straight afterwards.
bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Moves a slider as a drag would and lets the dialog take the new position.
void MoveSlider(ConfigDialog& dialog, int id, int position) {
  SkinSlider* slider = dialog.Slider(id);
  slider->SetPos(position);
  emit slider->dragged(id);
}

void SetTime(ConfigDialog& dialog, const QStringList& texts) {
  // Counts on the six time fields having consecutive ids from the year on, in the order year,
  // month, day, hour, minute, second. The list must hold six texts.
  for (int i = 0; i < 6; ++i) dialog.TextField(ConfigDialog::kYearId + i)->SetText(texts[i]);
}

// The main window as the dialog sees it: its parent and the owner of its message boxes.
class OwnerWindow : public QWidget, public IMessageBoxOwner {
 public:
  // The interface method is const but has to hand out a pointer to a changeable widget, hence the
  // cast.
  QWidget* MessageBoxOwnerWindow() const override { return const_cast<OwnerWindow*>(this); }
  int MessageBoxLanguage() const override { return 1; }
  QFont MessageBoxFont(FontRole) const override { return font(); }
};

}  // namespace

class ConfigDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void firstUseAsksForTheFolderAndCancelCloses();
  void everyWayOutGivesTheOwnerBack_data();
  void everyWayOutGivesTheOwnerBack();
  void writesTheSameBytesAsTheCommandLine_data();
  void writesTheSameBytesAsTheCommandLine();
  void untouchedEntryTimeIsKept();
  void timeToggleAndDateCheck();
  void keypadDigitsAndLettersAreIgnored();
  void failedWritesAreReportedAndKeepTheOldFile();
  void garbageFileOpensWithFallbacks();
  void screenshots();
};

void ConfigDialogTest::firstUseAsksForTheFolderAndCancelCloses() {
  MessageBoxWatcher boxes;
  // The empty folder stands for a first use: nothing has been remembered yet.
  ConfigDialog dialog(nullptr, nullptr, kJapanese, QString());
  int asked = 0;
  QString title;
  dialog.SetFolderChooser([&](QWidget*, const QString& chooserTitle, const QString&) {
    // Only this chooser and the one of the last dialog count. The counter still being 1 at the end
    // proves that the last dialog never asked.
    ++asked;
    title = chooserTitle;
    return QString();
  });
  // An empty path from the chooser means cancel, so exec() returns by itself and no button has to
  // be pressed.
  QCOMPARE(dialog.exec(), int(QDialog::Rejected));
  QCOMPARE(asked, 1);
  QCOMPARE(title, ConfigCaptionText(ConfigCaption::FolderChooserTitle));
  QCOMPARE(boxes.texts, QStringList{ConfigMessageText(ConfigMessage::NoFolder)});

  // A chosen folder is remembered by the main window and loaded without asking again.
  QTemporaryDir dir;
  QSignalSpy chosen(&dialog, &ConfigDialog::configFolderChosen);
  dialog.SetFolderChooser([&](QWidget*, const QString&, const QString&) { return dir.path(); });
  QVERIFY(dialog.Open());
  QCOMPARE(boxes.texts.size(), 2);
  QCOMPARE(chosen.count(), 1);
  // The chooser returned the path without a closing slash; the signal carries it with one.
  QCOMPARE(chosen.first().first().toString(), dir.path() + u'/');
  ConfigDialog again(nullptr, nullptr, kJapanese, dialog.ConfigFolder());
  again.SetFolderChooser([&](QWidget*, const QString&, const QString&) {
    ++asked;
    return QString();
  });
  QVERIFY(again.Open());
  QCOMPARE(asked, 1);
  QCOMPARE(boxes.texts.size(), 2);
}

void ConfigDialogTest::everyWayOutGivesTheOwnerBack_data() {
  QTest::addColumn<bool>("remembered");  // a folder chosen earlier in this run
  QTest::addColumn<bool>("chooses");     // the folder chooser returns the card
  // Answers for the message boxes, in order: 1 accepts the new file, 2 declines it.
  QTest::addColumn<QList<int>>("answers");
  QTest::addColumn<int>("button");  // pressed in the open dialog; 0 for none
  QTest::addColumn<int>("result");
  QTest::addColumn<bool>("written");
  QTest::newRow("chooser cancelled")
      << false << false << QList<int>{} << 0 << int(QDialog::Rejected) << false;
  QTest::newRow("folder chosen, dialog cancelled")
      << false << true << QList<int>{} << int(ConfigDialog::kCancelId) << int(QDialog::Rejected)
      << false;
  QTest::newRow("new file created")
      << true << false << QList<int>{1} << int(ConfigDialog::kOkId) << int(QDialog::Accepted) << true;
  // Declining leaves the dialog open after OK, so the test presses Cancel as well and the result
  // is Rejected with no file written.
  QTest::newRow("new file declined, then cancelled")
      << true << false << QList<int>{2} << int(ConfigDialog::kOkId) << int(QDialog::Rejected)
      << false;
}

void ConfigDialogTest::everyWayOutGivesTheOwnerBack() {
  // The message boxes disable their owner, the main window, and leave it so while the dialog
  // is open; however the dialog ends, the main window is usable again.
  QFETCH(bool, remembered);
  QFETCH(bool, chooses);
  QFETCH(QList<int>, answers);
  QFETCH(int, button);
  QFETCH(int, result);
  QFETCH(bool, written);
  QTemporaryDir card;
  OwnerWindow owner;
  owner.show();
  MessageBoxWatcher boxes;
  boxes.answers = answers;
  // Declared after the owner so that it is destroyed first. The owner is its parent and would
  // otherwise delete a dialog that lives on the stack.
  ConfigDialog dialog(&owner, &owner, 1, remembered ? card.path() : QString());
  dialog.SetFolderChooser(
      [&](QWidget*, const QString&, const QString&) { return chooses ? card.path() : QString(); });
  bool ownerDisabledWhileOpen = false;
  bool pressed = false;
  // exec() blocks the test, so the button has to be pressed from a timer that fires inside the
  // dialog's event loop.
  QTimer press;
  press.setInterval(10);
  connect(&press, &QTimer::timeout, &dialog, [&] {
    // Ticks that come before the dialog is shown, or while it is disabled, are skipped; the next
    // one tries again 10 ms later.
    if (!dialog.isVisible() || !dialog.isEnabled()) return;
    // Read before the click, since the click may end the dialog and enable the owner again.
    ownerDisabledWhileOpen = !owner.isEnabled();
    pressed = true;
    // Stopped before the click: a modal message box runs an event loop of its own, in which a
    // running timer would fire again and press a second time.
    press.stop();
    dialog.Button(button)->click();
    // A declined new file leaves the dialog open; Cancel then closes it.
    if (dialog.isVisible()) dialog.Button(ConfigDialog::kCancelId)->click();
  });
  if (button != 0) press.start();
  QCOMPARE(dialog.exec(), result);
  // Guards against a dialog that ends before the timer could press anything, which would leave the
  // checks on the button without meaning.
  QCOMPARE(pressed, button != 0);
  if (button != 0) QVERIFY(ownerDisabledWhileOpen);
  QVERIFY(owner.isEnabled());
  QCOMPARE(QFile::exists(card.filePath(QStringLiteral("Setting.cfg"))), written);
}

void ConfigDialogTest::writesTheSameBytesAsTheCommandLine_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("lang");
  QTest::newRow("Korean") << 0 << QStringLiteral("ko");
  QTest::newRow("English") << 1 << QStringLiteral("en");
}

void ConfigDialogTest::writesTheSameBytesAsTheCommandLine() {
  QFETCH(int, language);
  QFETCH(QString, lang);
  QTemporaryDir dialogCard;
  QTemporaryDir toolCard;
  MessageBoxWatcher boxes;
  boxes.answers = {1};  // yes, create the new file
  ConfigDialog dialog(nullptr, nullptr, language, dialogCard.path());
  QVERIFY(dialog.Open());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // These are slider positions, not file values. The entry time goes in steps of 5 minutes from 5,
  // so position 2 gives 15; rear motion position 0 is written as 1, and blink position 113 shows
  // 1230. The tool below gets the resulting values.
  MoveSlider(dialog, kDriveShockSliderId, 3);
  MoveSlider(dialog, kMotionRearSliderId, 0);
  MoveSlider(dialog, kParkingTimerSliderId, 2);
  MoveSlider(dialog, kLedBlinkSliderId, 113);
  MoveSlider(dialog, kSpeakerVolumeSliderId, 0);
  QCOMPARE(dialog.ValueText(kLedBlinkSliderId)->Text(), QStringLiteral("1230"));
  QCOMPARE(dialog.ValueText(kParkingTimerSliderId)->Text(), QStringLiteral("15"));
  for (int id : {ConfigDialog::kVoiceOffId, ConfigDialog::kBeepOffId, ConfigDialog::kLedOffId,
                 ConfigDialog::kLedWhiteId, ConfigDialog::kResetOnId}) {
    dialog.Button(id)->click();
    // The chosen button is disabled (drawn highlighted), so pressing it again does nothing.
    QVERIFY(!dialog.Button(id)->isEnabled());
  }
  // Choosing one button of a pair must free the other, or the user could not change back.
  QVERIFY(dialog.Button(ConfigDialog::kVoiceOnId)->isEnabled());
  dialog.Button(ConfigDialog::kOkId)->click();
  QCOMPARE(boxes.texts, QStringList{ConfigMessageText(ConfigMessage::NoFileYet)});
  QCOMPARE(dialog.result(), int(QDialog::Accepted));

  QProcess tool;
  // The tool gets the same settings as file keys and values and writes to a card of its own, so
  // both files start from nothing.
  tool.start(QStringLiteral(ROADLOG_CFG_TOOL),
             {QStringLiteral("--lang"), lang,
              QStringLiteral("--set"),  QStringLiteral("DRIVE_SHOCK_SENSITIVITY=3"),
              QStringLiteral("--set"),  QStringLiteral("MOTION_REAR_SENSITIVITY=1"),
              QStringLiteral("--set"),  QStringLiteral("PARKING_TIMER=15"),
              QStringLiteral("--set"),  QStringLiteral("LED_BLINK=1230"),
              QStringLiteral("--set"),  QStringLiteral("SPK_VOLUME=0"),
              QStringLiteral("--set"),  QStringLiteral("VOICE_RECORD=OFF"),
              QStringLiteral("--set"),  QStringLiteral("BEEP_SOUND=OFF"),
              QStringLiteral("--set"),  QStringLiteral("SECURITY_LED=OFF"),
              QStringLiteral("--set"),  QStringLiteral("LED_OPERATION=A"),
              QStringLiteral("--set"),  QStringLiteral("FACTORY_RESET=YES"),
              toolCard.path()});
  QVERIFY(tool.waitForFinished(20000));
  QCOMPARE(tool.exitCode(), 0);
  const QByteArray written = ReadAll(dialogCard.filePath(QStringLiteral("Setting.cfg")));
  // Two missing files would both read as empty and compare equal. This check makes sure that there
  // is a file with the changed value in it.
  QVERIFY(written.contains("[1230]"));
  QCOMPARE(written, ReadAll(toolCard.filePath(QStringLiteral("Setting.cfg"))));
  // The time toggle was off: no time file.
  QVERIFY(!QFile::exists(dialogCard.filePath(QStringLiteral("Time.cfg"))));
}

// An entry time of 7 minutes lies between the slider's steps. The slider then stands at its first
// step, 5 minutes, while the text shows 7, and OK must write the 7 back rather than the slider's
// value.
void ConfigDialogTest::untouchedEntryTimeIsKept() {
  QTemporaryDir card;
  ConfigRecord record;
  record.parkingTimer = 7;
  record.modelName = QStringLiteral("CAM-7");
  const QByteArray original = BuildSettingFile(record, kSettingFileEnglish);
  QVERIFY(WriteAll(card.filePath(QStringLiteral("Setting.cfg")), original));
  MessageBoxWatcher boxes;
  ConfigDialog dialog(nullptr, nullptr, kJapanese, card.path());
  QVERIFY(dialog.Open());
  // The file keeps the language it was written in, although the dialog is Japanese. The byte
  // comparison below depends on that.
  QCOMPARE(dialog.FileLanguage(), kSettingFileEnglish);
  QCOMPARE(dialog.ValueText(kParkingTimerSliderId)->Text(), QStringLiteral("7"));
  QCOMPARE(dialog.Slider(kParkingTimerSliderId)->GetPos(), 0);  // the 5-minute step
  dialog.Button(ConfigDialog::kOkId)->click();
  QVERIFY(boxes.texts.isEmpty());
  QCOMPARE(ReadAll(card.filePath(QStringLiteral("Setting.cfg"))), original);

  // Defaults, confirmed, bring the entry time back to 10 minutes.
  ConfigDialog reset(nullptr, nullptr, kJapanese, card.path());
  QVERIFY(reset.Open());
  // Answers the question that the defaults button asks before it changes anything.
  boxes.answers = {1};
  reset.Button(ConfigDialog::kDefaultId)->click();
  QCOMPARE(reset.ValueText(kParkingTimerSliderId)->Text(), QStringLiteral("10"));
  QCOMPARE(reset.Slider(kParkingTimerSliderId)->GetPos(), 1);
  // The model name is no setting of the dialog's controls, so the defaults leave it as it was
  // read.
  QCOMPARE(reset.Record().modelName, QStringLiteral("CAM-7"));
}

void ConfigDialogTest::timeToggleAndDateCheck() {
  QTemporaryDir card;
  const QString timeFile = card.filePath(QStringLiteral("Time.cfg"));
  MessageBoxWatcher boxes;
  boxes.answers = {1, 1, 1};
  ConfigDialog dialog(nullptr, nullptr, kJapanese, card.path());
  QVERIFY(dialog.Open());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QVERIFY(!dialog.TimeToggleOn());
  // Giving a time field the focus turns the toggle on.
  dialog.TextField(ConfigDialog::kYearId + 2)->Edit()->setFocus();
  // The focus may arrive only in a later turn of the event loop, so the toggle is polled instead
  // of read once.
  QTRY_VERIFY(dialog.TimeToggleOn());

  // 2023 is no leap year, so 29 February does not exist. The time check comes before any writing:
  // the setting file must not appear either.
  SetTime(dialog, {"2023", "02", "29", "10", "20", "30"});
  dialog.Button(ConfigDialog::kOkId)->click();
  QCOMPARE(boxes.texts, QStringList{ConfigMessageText(ConfigMessage::BadTime)});
  QVERIFY(dialog.isVisible());
  QVERIFY(!QFile::exists(timeFile));
  QVERIFY(!QFile::exists(card.filePath(QStringLiteral("Setting.cfg"))));

  SetTime(dialog, {"2024", "02", "29", "23", "59", "59"});
  // The same dialog is still open after the refusal, and the corrected date, valid in 2024, goes
  // through.
  dialog.Button(ConfigDialog::kOkId)->click();
  QCOMPARE(ReadAll(timeFile), QByteArray("2024/02/29\r\n23:59:59"));
  QVERIFY(QFile::exists(card.filePath(QStringLiteral("Setting.cfg"))));

  // Pressing the visible toggle turns it off again: OK then writes no time file.
  QFile::remove(timeFile);
  ConfigDialog second(nullptr, nullptr, kJapanese, card.path());
  QVERIFY(second.Open());
  second.show();
  QVERIFY(QTest::qWaitForWindowExposed(&second));
  // Each of the two buttons stands for the current state, and pressing it switches to the other:
  // the off button turns the toggle on, the on button turns it off.
  second.Button(ConfigDialog::kTimeOffId)->click();
  QVERIFY(second.TimeToggleOn());
  second.Button(ConfigDialog::kTimeOnId)->click();
  QVERIFY(!second.TimeToggleOn());
  second.Button(ConfigDialog::kOkId)->click();
  QCOMPARE(second.result(), int(QDialog::Accepted));
  QVERIFY(!QFile::exists(timeFile));
}

void ConfigDialogTest::keypadDigitsAndLettersAreIgnored() {
  QTemporaryDir card;
  ConfigDialog dialog(nullptr, nullptr, kJapanese, card.path());
  QVERIFY(dialog.Open());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QWidget* year = dialog.TextField(ConfigDialog::kYearId)->Edit();
  year->setFocus();
  // Cleared first, so that the text below consists of the typed keys alone.
  dialog.TextField(ConfigDialog::kYearId)->SetText(QString());
  QTest::keyClick(year, Qt::Key_1);
  QTest::keyClick(year, Qt::Key_2, Qt::KeypadModifier);
  QTest::keyClick(year, Qt::Key_A);
  QTest::keyClick(year, Qt::Key_9);
  QTest::keyClick(year, Qt::Key_Return);
  // Of 1, keypad 2, A, 9 and Return only the 1 and the 9 arrive. Return adds nothing and leaves
  // the field usable, as the Backspace after it shows.
  QCOMPARE(dialog.TextField(ConfigDialog::kYearId)->Text(), QStringLiteral("19"));
  QTest::keyClick(year, Qt::Key_Backspace);
  QCOMPARE(dialog.TextField(ConfigDialog::kYearId)->Text(), QStringLiteral("1"));
  // Escape closes the dialog like cancel, writing nothing.
  QTest::keyClick(year, Qt::Key_Escape);
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(QDir(card.path()).entryList(QDir::Files).isEmpty());
}

void ConfigDialogTest::failedWritesAreReportedAndKeepTheOldFile() {
  QTemporaryDir card;
  const QString path = card.filePath(QStringLiteral("Setting.cfg"));
  ConfigRecord record;
  const QByteArray original = BuildSettingFile(record, kSettingFileEnglish);
  QVERIFY(WriteAll(path, original));
  MessageBoxWatcher boxes;
  ConfigDialog dialog(nullptr, nullptr, kJapanese, card.path());
  QVERIFY(dialog.Open());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Makes the new content differ from the old, so that finding the original bytes later proves
  // that the failed write did not replace them.
  MoveSlider(dialog, kSpeakerVolumeSliderId, 1);
  {
    // The limit holds only inside these braces; it has to be gone before the rest of the test. The
    // setting file must be larger than 512 bytes for the write to fail.
    FileSizeLimit full(512);  // the card is full
    dialog.Button(ConfigDialog::kOkId)->click();
  }
  QCOMPARE(boxes.texts.size(), 1);
  // Only the beginning is compared, as the box may add details after the message.
  QVERIFY(boxes.texts.first().startsWith(ConfigMessageText(ConfigMessage::WriteFailed)));
  QVERIFY(dialog.isVisible());
  QCOMPARE(ReadAll(path), original);
  // The listing must hold the old file alone: a failed write leaves no partial file beside it.
  QCOMPARE(QDir(card.path()).entryList(QDir::Files), QStringList{QStringLiteral("Setting.cfg")});

  // The card is pulled out: the failure is reported, nothing asked, nothing created.
  const QString folder = card.path();
  QVERIFY(card.remove());
  dialog.Button(ConfigDialog::kOkId)->click();
  // Exactly one more box: with the folder gone, the dialog must not ask whether to create a new
  // file.
  QCOMPARE(boxes.texts.size(), 2);
  QVERIFY(boxes.texts.last().startsWith(ConfigMessageText(ConfigMessage::WriteFailed)));
  QVERIFY(dialog.isVisible());
  QVERIFY(!QFileInfo::exists(folder));
}

void ConfigDialogTest::garbageFileOpensWithFallbacks() {
  QTemporaryDir card;
  QByteArray garbage;
  // 7919 is odd, so every 256 steps run through all byte values once, zero bytes included: 0, 239,
  // 222 and so on. The noise is the same in each run.
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 256);
  // One readable item follows the noise, on a line of its own. Its 0 is out of range, so the
  // parking sensor shows its fallback 3, which also proves that the parser got past the noise.
  garbage += "\r\n   - Parking Mode > G Sensor\r\n [0]\r\n";
  QVERIFY(WriteAll(card.filePath(QStringLiteral("Setting.cfg")), garbage));
  ConfigDialog dialog(nullptr, nullptr, kJapanese, card.path());
  QVERIFY(dialog.Open());
  // Out of range: the item's fallback; unmentioned items keep their defaults.
  QCOMPARE(dialog.ValueText(kParkingShockSliderId)->Text(), QStringLiteral("3"));
  QCOMPARE(dialog.ValueText(kDriveShockSliderId)->Text(), QStringLiteral("5"));
}

void ConfigDialogTest::screenshots() {
  // Pictures of the dialog in Korean and English for the documentation, in the build folder.
  QTemporaryDir card;
  for (const int language : {0, 1}) {
    ConfigDialog dialog(nullptr, nullptr, language, card.path());
    QVERIFY(dialog.Open());
    // Replaces the random name of the temporary folder, which would otherwise show in the picture
    // and change with each run.
    dialog.FolderText()->SetText(QStringLiteral("/media/user/CARD/"));  // as a user sees it
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString name = QStringLiteral(ROADLOG_BINARY_DIR "/config-dialog-%1.png")
                             .arg(language == 0 ? QStringLiteral("ko") : QStringLiteral("en"));
    // A picture that cannot be saved, for example because the build folder is not writable, fails
    // the test.
    QVERIFY(dialog.grab().save(name));
  }
}

// Supplies main() with the application object that widgets need and runs the private slots as
// tests. The moc include after it is required because the class with Q_OBJECT is declared in a
// source file, not in a header.
QTEST_MAIN(ConfigDialogTest)
#include "ConfigDialogTest.moc"
