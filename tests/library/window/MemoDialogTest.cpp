/*
 * Drives the memo dialog as a user would, against an information database in a temporary folder,
 * and checks the 300-byte limit, its warnings and what OK and Cancel store. A fresh database is
 * opened before each test and dropped after it, so no memo carries over. Text goes in by typing or
 * by SetMemoText(), then a button is clicked and the dialog's result, its memoSaved signal and
 * ReadMemo() are compared. A MessageBoxWatcher made before the dialog collects the warning texts.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "library/InfoDatabase.h"
#include "library/RecordName.h"
#include "library/window/MemoDialog.h"
#include "support/LanguageScope.h"
#include "ui/MessageBoxWatcher.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinButton.h"

namespace {

// A whole number this size is exact in a double. The database calls take the number, the dialog
// takes its text from RecIdText().
constexpr double kRecId = 240315142530.0;
constexpr int kJapanese = 2;

// Types text as the user would: inserted at the cursor, so the edit checks the fit.
void Type(MemoDialog& dialog, const QString& text) { dialog.Edit()->Edit()->insertPlainText(text); }

}  // namespace

// QtTest calls init() before and cleanup() after each of the other private slots, which are the
// tests.
class MemoDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void exactlyTheLimitIsStored();
  void passingTheLimitWarnsOncePerExcursionAndBlocksOk();
  void escapeIsSwallowedAndCancelStoresNothing();
  void markupAndSqlAreStoredAsText();

 private:
  const LanguageScope japanese_{kJapanese};  // the dialogs' texts in Japanese
  // Declared before db_, so that the database is also destroyed first if cleanup() has not run.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<InfoDatabase> db_;
};

void MemoDialogTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  db_ = std::make_unique<InfoDatabase>();
  db_->OpenInfoDatabase(dir_->filePath(QStringLiteral("info")), kRecId);
}

void MemoDialogTest::cleanup() {
  // The database goes first, so that it no longer uses the file when the folder is removed.
  db_.reset();
  dir_.reset();
}

void MemoDialogTest::exactlyTheLimitIsStored() {
  MessageBoxWatcher boxes;
  MemoDialog dialog(nullptr, nullptr, db_.get(), RecIdText(kRecId), kJapanese);
  QSignalSpy saved(&dialog, &MemoDialog::memoSaved);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // 150 double-byte characters of code page 932 are 300 bytes.
  const QString full = QStringLiteral("あ").repeated(150);
  Type(dialog, full);
  QCOMPARE(dialog.ByteCount(), 300);
  QCOMPARE(dialog.CountText(), QStringLiteral("メモ  (300 / 300)"));
  // Leaves a picture to look at. The result of save() is not checked, so a failed write does not
  // fail the test.
  dialog.grab().save(QStringLiteral(ROADLOG_BINARY_DIR "/memo-dialog.png"));
  dialog.Button(MemoDialog::kOkId)->click();
  // Exactly 300 bytes still fits: no warning, and OK accepts.
  QVERIFY(boxes.texts.isEmpty());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(saved.count(), 1);
  QCOMPARE(db_->ReadMemo(kRecId), std::optional<QString>(full));
}

void MemoDialogTest::passingTheLimitWarnsOncePerExcursionAndBlocksOk() {
  MessageBoxWatcher boxes;
  MemoDialog dialog(nullptr, nullptr, db_.get(), RecIdText(kRecId), kJapanese);
  dialog.SetMemoText(QStringLiteral("before"));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // Clears the six bytes of "before". With them left in, the 150 characters would make 306 bytes
  // and warn too early.
  dialog.SetMemoText(QString());
  Type(dialog, QStringLiteral("あ").repeated(150));
  QVERIFY(boxes.texts.isEmpty());
  Type(dialog, QStringLiteral("a"));  // 301 bytes
  // The character that passes the limit is warned about but not removed.
  QCOMPARE(dialog.ByteCount(), 301);
  QCOMPARE(boxes.texts, QStringList{MemoDialog::OverLimitText()});
  QCOMPARE(boxes.texts.first(), QStringLiteral("300 文字まで入力が可能です。"));
  Type(dialog, QStringLiteral("bc"));  // still above: no second warning
  QCOMPARE(boxes.texts.size(), 1);

  // OK above the limit warns again and keeps the dialog open with nothing stored.
  dialog.Button(MemoDialog::kOkId)->click();
  QCOMPARE(boxes.texts.size(), 2);
  QVERIFY(dialog.isVisible());
  // A record without a stored memo reads as an empty string, not as nullopt.
  QCOMPARE(db_->ReadMemo(kRecId), std::optional<QString>(QString()));

  // Back to the limit, then past it again: a new excursion warns again.
  for (int i = 0; i < 3; ++i) dialog.Edit()->Edit()->textCursor().deletePreviousChar();
  // 303 bytes less three one-byte characters is 300, which counts as within the limit and ends the
  // excursion.
  QCOMPARE(dialog.ByteCount(), 300);
  Type(dialog, QStringLiteral("z"));
  QCOMPARE(boxes.texts.size(), 3);
  // The warning boxes must not leave the dialog disabled.
  QVERIFY(dialog.isEnabled());
}

void MemoDialogTest::escapeIsSwallowedAndCancelStoresNothing() {
  MessageBoxWatcher boxes;
  // Stored beforehand, so that an unwanted save by Cancel would show as a changed memo.
  db_->SaveMemo(kRecId, QStringLiteral("kept"));
  // The memo command disables the main window while the dialog is open.
  QWidget main;
  main.resize(1024, 600);
  main.show();
  main.setEnabled(false);
  MemoDialog dialog(&main, nullptr, db_.get(), RecIdText(kRecId), kJapanese);
  QSignalSpy saved(&dialog, &MemoDialog::memoSaved);
  dialog.SetMemoText(QStringLiteral("kept"));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The disabled state of the parent must not pass to the dialog, or it could take no input.
  QVERIFY(dialog.isEnabled());
  Type(dialog, QStringLiteral(" changed"));
  // A plain QDialog closes as rejected on Escape. The key goes to the inner edit, which has the
  // text cursor in real use.
  QTest::keyClick(dialog.Edit()->Edit(), Qt::Key_Escape);
  QVERIFY(dialog.isVisible());
  dialog.Button(MemoDialog::kCancelId)->click();
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(saved.count(), 0);
  QCOMPARE(db_->ReadMemo(kRecId), std::optional<QString>(QStringLiteral("kept")));
}

void MemoDialogTest::markupAndSqlAreStoredAsText() {
  MessageBoxWatcher boxes;
  MemoDialog dialog(nullptr, nullptr, db_.get(), RecIdText(kRecId), kJapanese);
  QSignalSpy saved(&dialog, &MemoDialog::memoSaved);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Type(dialog, QStringLiteral("'); DROP TABLE memo; --\n<b>\"bold\"</b> & more"));
  dialog.Button(MemoDialog::kOkId)->click();
  // The typed line feed becomes a carriage return and line feed, in the signal as well as in the
  // database. Everything else stays as typed.
  const QString expected = QStringLiteral("'); DROP TABLE memo; --\r\n<b>\"bold\"</b> & more");
  QCOMPARE(saved.count(), 1);
  QCOMPARE(saved.first().first().toString(), expected);
  QCOMPARE(db_->ReadMemo(kRecId), std::optional<QString>(expected));
}

QTEST_MAIN(MemoDialogTest)
#include "MemoDialogTest.moc"
