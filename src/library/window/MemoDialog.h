#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class SkinEdit;
class SkinLabel;
class SkinButton;
class IMessageBoxOwner;
class InfoDatabase;

// The memo dialog: edits the memo of the open recording within 300 bytes of the language's
// code page, warns once each time the text passes the limit, and on OK stores the memo in
// the information database. Cancel closes without saving; Esc does nothing.
class MemoDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 340;
  static constexpr int kHeight = 340;
  static constexpr int kBackgroundId = 2009;
  static constexpr int kEditId = 26000;
  static constexpr int kOkId = 1043;
  static constexpr int kCancelId = 1044;
  // The number the edit-full message starts with: the lines the box holds.
  static constexpr int kEditLines = 14;

  // database and rowKey (NotesRowKey): where OK stores the memo (a null database stores
  // nothing). boxOwner: the main window's message-box owner (language, fonts, placement); may
  // be null. languageIndex selects the code page the limit is counted in.
  MemoDialog(QWidget* parent, IMessageBoxOwner* boxOwner, InfoDatabase* database,
             const QString& rowKey, int languageIndex);

  // The text the dialog starts with (the memo display's text, CR LF line breaks).
  void SetMemoText(const QString& memo);
  // The edited memo, CR LF line breaks.
  QString MemoText() const;
  int ByteCount() const { return byteCount_; }
  QString CountText() const;
  SkinEdit* Edit() const { return edit_; }
  SkinButton* Button(int id) const;

  // Texts in the installed language.
  static QString OverLimitText();
  static QString EditFullText();

 signals:
  // OK stored the memo: the main window shows it in its memo display.
  void memoSaved(const QString& memo);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void OnTextChanged();
  void OnEditFull();
  void OnOk();
  void Warn(const QString& text);
  void StartDrag();

  IMessageBoxOwner* boxOwner_;
  InfoDatabase* database_;
  QString rowKey_;
  int languageIndex_;
  const char* codePage_;
  QPixmap background_;
  SkinLabel* count_;
  SkinEdit* edit_;
  SkinButton* ok_;
  SkinButton* cancel_;
  int byteCount_ = 0;
  bool messageShowing_ = false;
  bool overLimitWarned_ = false;
};
