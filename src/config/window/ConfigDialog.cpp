/*
 * Runs the settings dialog for a camera folder and keeps the owner window disabled for as long as
 * exec lasts. Open obtains a folder and loads its setting file into record_; slider and button
 * handlers change record_ directly, and ShowRecord brings the controls in line after a load or a
 * reset. OnOk checks and writes the time file if that is switched on, then writes the setting
 * file, and closes the dialog only when this has succeeded. Captions and messages are fetched
 * without a language argument, while languageIndex_ serves the version text and the choice of the
 * file's language.
 */
#include "config/window/ConfigDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QWindow>
#include <array>

#include "config/ConfigDialogRules.h"
#include "config/ConfigDialogTexts.h"
#include "config/ConfigFolder.h"
#include "config/SettingFile.h"
#include "config/TimeFile.h"
#include "config/VersionText.h"
#include "ui/skin/SkinSlider.h"
#include "ui/skin/MessageBoxes.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinButton.h"

// BuildControls comes after the font is chosen and before the first access to buttons_ or fields_.
// The filter is installed last, so that it reaches the controls just created. The folder is only
// remembered here; Open loads it.
ConfigDialog::ConfigDialog(QWidget* parent, IMessageBoxOwner* boxOwner, int languageIndex,
                       const QString& rememberedFolder)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      boxOwner_(boxOwner),
      languageIndex_(languageIndex),
      fileLanguage_(languageIndex),
      folder_(rememberedFolder.isEmpty() ? QString() : NormalizeConfigFolder(rememberedFolder)) {
  setModal(true);
  setFixedSize(kWidth, kHeight);
  setWindowTitle(ConfigCaptionText(ConfigCaption::Title));
  if (boxOwner_) {
    font_ = boxOwner_->MessageBoxFont(IMessageBoxOwner::kButtonFont);
  } else {
    font_ = QFont(QStringLiteral("Arial"));
    font_.setPixelSize(12);
  }
  chooser_ = [](QWidget* owner, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
  };
  BuildControls();
  // Time setting off; the fields hold the computer's date and time of the opening.
  SetTimeToggle(false);
  const QDateTime now = QDateTime::currentDateTime();
  const int values[6] = {now.date().year(), now.date().month(),  now.date().day(),
                         now.time().hour(), now.time().minute(), now.time().second()};
  for (int i = 0; i < 6; ++i) {
    fields_[kYearId + i]->SetText(QString::asprintf(i == 0 ? "%04d" : "%02d", values[i]));
  }
  fields_[kTimeZoneId]->SetText(kConfigTimeZoneText);
  ShowRecord();
  // Every key of the dialog and its controls passes the key filter.
  installEventFilter(this);
  // The search is recursive and so includes editors nested in the text fields, which receive the
  // keys while they have the focus.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}
// False means that no folder was known and the chooser was cancelled; in that case nothing has
// been loaded.
bool ConfigDialog::Open() {
  if (folder_.isEmpty()) {
    Message(kMbWarning, ConfigMessageText(ConfigMessage::NoFolder));
    if (!ChooseFolder()) return false;
  }
  LoadFolder();
  return true;
}

int ConfigDialog::exec() {
  // The main window stays disabled while the dialog lives (its message boxes leave it so,
  // and so does this); however the dialog ends, the main window is given back usable.
  const QPointer<QWidget> owner = boxOwner_ ? boxOwner_->MessageBoxOwnerWindow() : nullptr;
  // Runs on both return paths below. The QPointer becomes null if the owner window is destroyed
  // while the dialog is running, so the guard never touches a deleted window.
  const auto giveBack = qScopeGuard([owner] {
    if (owner) owner->setEnabled(true);
  });
  // Comes before Open, which can already show a message and the folder chooser.
  if (owner) owner->setEnabled(false);
  if (!Open()) {
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  return QDialog::exec();
}

// Returns false on cancel and leaves folder_ unchanged. On success the settings still have to be
// loaded by the caller.
bool ConfigDialog::ChooseFolder() {
  const QString chosen =
      chooser_(this, ConfigCaptionText(ConfigCaption::FolderChooserTitle), folder_);
  if (chosen.isEmpty()) return false;
  folder_ = NormalizeConfigFolder(QDir::cleanPath(chosen));
  emit configFolderChosen(folder_);
  return true;
}

// The record is reset first, so a folder without a setting file shows the defaults. fileLanguage_
// is set on both paths, since OnOk uses it for writing.
void ConfigDialog::LoadFolder() {
  record_.LoadDefaults();
  const QString path = ConfigFilePath(folder_, kSettingFileName);
  if (QFileInfo(path).isFile()) {
    fileLanguage_ = DetectSettingFileLanguage(path, languageIndex_);
    ReadSettingFile(path, fileLanguage_, record_);
  } else {
    fileLanguage_ = languageIndex_;
  }
  ShowRecord();
  folderText_->SetText(QDir::toNativeSeparators(folder_));
}

// Shows the number and the slider position from the same record value; the position is converted,
// as the two scales can differ.
void ConfigDialog::ShowRecord() {
  for (const ConfigSlider& slider : ConfigSliders()) {
    const int value = record_.*slider.member;
    valueTexts_[slider.id]->SetText(QString::number(value));
    sliders_[slider.id]->SetPos(ConfigSliderPosition(slider, value));
  }
  ShowChoices();
}

void ConfigDialog::ShowChoices() {
  for (const ChoiceGroup& group : groups_) {
    const int last = static_cast<int>(group.ids.size()) - 1;
    // Clamping affects the display only: a 3 in a two-button group shows the second button as
    // chosen, while record_ keeps the 3.
    const int chosen = std::clamp(record_.*group.member, 0, last);
    for (int i = 0; i <= last; ++i)
      buttons_[group.ids[static_cast<size_t>(i)]]->setEnabled(i != chosen);
  }
}

// Reads the position, converts it to the setting's value and updates record_ and the number beside
// the slider.
void ConfigDialog::OnSlider(int id) {
  const ConfigSlider* slider = FindConfigSlider(id);
  if (!slider) return;
  const int value = ConfigSliderValue(*slider, sliders_[id]->GetPos());
  record_.*slider->member = value;
  valueTexts_[id]->SetText(QString::number(value));
}

void ConfigDialog::OnChoice(int id) {
  for (const ChoiceGroup& group : groups_) {
    for (size_t i = 0; i < group.ids.size(); ++i) {
      if (group.ids[i] != id) continue;
      // A button's place in its group is the value stored, so the first button gives 0.
      record_.*group.member = static_cast<int>(i);
      ShowChoices();
      return;
    }
  }
}

// A time field that gets the focus switches time setting on, also when OnOk puts the focus there
// after a failed check.
void ConfigDialog::OnTextFocus(int id) {
  if (id >= kYearId && id <= kSecondId) {
    SetTimeToggle(true);
  } else {
    // Read-only texts never hold a caret.
    setFocus();
  }
}

void ConfigDialog::SetTimeToggle(bool on) {
  buttons_[kTimeOnId]->setVisible(on);
  buttons_[kTimeOffId]->setVisible(!on);
}

// Asks for the button's own hidden flag, which is valid even while the dialog is not on screen.
bool ConfigDialog::TimeToggleOn() const { return !buttons_[kTimeOnId]->isHidden(); }

// Resets the record and the controls after a confirmed question; the files change only through
// OnOk.
void ConfigDialog::OnDefault() {
  if (Message(kMbYesNo, ConfigMessageText(ConfigMessage::Defaults)) != 1) return;
  record_.LoadDefaults();
  ShowRecord();
}

void ConfigDialog::OnVersion() {
  setEnabled(false);
  ShowNotice(boxOwner_,
             VersionBoxText(languageIndex_, record_.hardwareVersion, record_.softwareVersion), 0,
             0);
  setEnabled(true);
}

// Returns early on each failure, which leaves the dialog open for another try.
void ConfigDialog::OnOk() {
  if (folder_.isEmpty()) {
    Message(kMbWarning, ConfigMessageText(ConfigMessage::NoFolder));
    return;
  }
  auto reportFailure = [this](const QString& reason) {
    Message(kMbWarning, ConfigMessageText(ConfigMessage::WriteFailed) + u'\n' + reason);
  };
  if (TimeToggleOn()) {
    // Owns the texts while ParseTimeFieldTexts works on views of them.
    std::array<QString, 6> texts;
    for (int i = 0; i < 6; ++i) texts[static_cast<size_t>(i)] = fields_[kYearId + i]->Text();
    TimeFields time;
    const TimeFieldError failed =
        ParseTimeFieldTexts({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, &time);
    if (failed != TimeFieldError::None) {
      Message(kMbWarning, ConfigMessageText(ConfigMessage::BadTime));
      // None is 0 and Year is 1, so subtracting 1 gives the field's offset: Second, 6, leads to
      // kYearId + 5.
      fields_[kYearId + static_cast<int>(failed) - 1]->Edit()->setFocus();
      return;
    }
    QString error;
    if (!WriteTimeFile(folder_, time.year, time.month, time.day, time.hour, time.minute,
                       time.second, &error)) {
      reportFailure(error);
      return;
    }
  }
  // The writer replaces the old file only once the new one is complete, so the old file is
  // never deleted first.
  const QString path = ConfigFilePath(folder_, kSettingFileName);
  if (!QFileInfo(path).isFile()) {
    if (!QFileInfo(folder_).isDir()) {
      // The card was taken out: no question about a new file, just the failure.
      reportFailure(QDir::toNativeSeparators(folder_));
      return;
    }
    if (Message(kMbYesNo, ConfigMessageText(ConfigMessage::NoFileYet)) != 1) {
      return;
    }
  }
  QString error;
  if (!WriteSettingFile(folder_, record_, fileLanguage_, &error)) {
    reportFailure(error);
    return;
  }
  accept();
}

// The dialog takes no input while the box is open and is enabled again before the result is
// returned.
int ConfigDialog::Message(int kind, const QString& text) {
  setEnabled(false);
  const int result = ShowMessageBox(boxOwner_, kind, text, 0, 0);
  setEnabled(true);
  return result;
}

// Keys refused by ConfigDialogKeyPasses end here. Escape closes the dialog whichever control has
// the focus.
bool ConfigDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!ConfigDialogKeyPasses(key->key(), key->modifiers() & Qt::KeypadModifier)) return true;
    if (key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ConfigDialog::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the dialog itself have passed the filter; Esc closes it like cancel.
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Accepted without calling the base class, so QDialog's default-button handling of Enter stays
  // out.
  event->accept();
}

void ConfigDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StartDrag();
  QDialog::mousePressEvent(event);
}
void ConfigDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The main window is disabled while the dialog is open; a window of its own can still be
  // enabled explicitly, which keeps the dialog usable.
  setEnabled(true);
  // Centred on the main window's 1024 × 600 area.
  if (QWidget* main = parentWidget()) {
    // Half of 1024 × 600 is 512 and 300; subtracting half the dialog's size gives its top left
    // corner, which mapToGlobal turns into screen coordinates.
    move(main->mapToGlobal(QPoint(512 - kWidth / 2, 300 - kHeight / 2)));
  }
}

// Hands the move to the window system; before the native window exists there is no handle and
// nothing happens.
void ConfigDialog::StartDrag() {
  if (QWindow* window = windowHandle()) window->startSystemMove();
}
