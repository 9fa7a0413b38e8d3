/*
 * Shows a frameless modal dialog that edits the camera's settings in a chosen folder and, on
 * request, writes a time file as well. The values live in record_: LoadFolder fills it from the
 * setting file, ShowRecord copies it to the controls, and OnSlider and OnChoice write changes
 * straight back, so OnOk has only the time fields left to collect. Controls are looked up by id,
 * so BuildControls must run before anything is shown. exec calls Open first, which makes sure
 * there is a folder; files are written only in OnOk. The time switch has no variable of its own:
 * whichever of two overlapping buttons is visible is its state.
 */
#include "config/window/CConfigDlg.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QWindow>
#include <array>

#include "config/ConfigDialogRules.h"
#include "config/ConfigDialogTexts.h"
#include "config/ConfigFolder.h"
#include "config/SettingFile.h"
#include "config/TimeFile.h"
#include "config/VersionText.h"
#include "telemetry/window/CMySliderCtrl.h"
#include "ui/main/MessageBoxes.h"
#include "ui/skin/CSkinEdit.h"
#include "ui/skin/CSkinStatic.h"
#include "ui/skin/CxSkinButton.h"

namespace {

constexpr QColor kWindowColour(34, 34, 36);
constexpr QColor kTitleColour(47, 47, 47);
constexpr QColor kFieldColour(51, 51, 51);
constexpr QColor kLineColour(62, 62, 64);
constexpr QColor kLabelText(204, 204, 204);
// Choice buttons: the chosen one in the highlight colour, the others grey.
constexpr QColor kChosen(254, 198, 3);
constexpr QColor kNotChosen(153, 153, 153);

constexpr int kSliderSkinId = 2005;
constexpr int kThumbWidth = 8;
constexpr int kThumbHeight = 14;
constexpr int kValueTextDriveId = 26001;
constexpr int kValueTextId = 26002;

// Placement: two columns of rows under the folder line, buttons along the bottom.
constexpr int kRowHeight = 22;
constexpr int kRowStep = 32;
constexpr int kFirstRow = 84;
constexpr int kLeftLabelX = 20;
constexpr int kLeftControlX = 175;
constexpr int kRightLabelX = 385;
constexpr int kRightControlX = 530;
constexpr int kButtonY = 316;

// Top edge of row n, counted from 0. Row(6) is 84 + 6 * 32 = 276, so the last row ends at 298,
// just above the separator that paintEvent draws at 306.
int Row(int n) { return kFirstRow + n * kRowStep; }

// Draws a rounded button face. The pixmap is filled with the window colour first, so the corners
// outside the rounding blend into the dialog. The half-pixel offset puts the one-pixel outline on
// pixel centres, which keeps it sharp under antialiasing.
QPixmap Face(QSize size, const QColor& colour) {
  QPixmap pixmap(size);
  pixmap.fill(kWindowColour);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(140), 1));
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
  return pixmap;
}

}  // namespace

// The order matters: font_ must be set before BuildControls, which hands it to labels and buttons,
// and the controls must exist before the toggle, the fields and the record are shown. An empty
// remembered folder stays empty instead of being normalized, because Open and OnOk test for
// exactly that. The setting file is not read here but in Open.
CConfigDlg::CConfigDlg(QWidget* parent, IMessageBoxOwner* boxOwner, int languageIndex,
                       const QString& rememberedFolder)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      boxOwner_(boxOwner),
      languageIndex_(languageIndex),
      fileLanguage_(languageIndex),
      folder_(rememberedFolder.isEmpty() ? QString() : NormalizeConfigFolder(rememberedFolder)) {
  setModal(true);
  setFixedSize(kWidth, kHeight);
  setWindowTitle(ConfigCaptionText(ConfigCaption::Title, languageIndex_));
  if (boxOwner_) {
    font_ = boxOwner_->MessageBoxFont(IMessageBoxOwner::kButtonFont);
  } else {
    font_ = QFont(QStringLiteral("Arial"));
    font_.setPixelSize(12);
  }
  // Held in a member and called only by ChooseFolder, which takes an empty result as "cancelled";
  // getExistingDirectory returns an empty string in that case.
  chooser_ = [](QWidget* owner, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
  };
  BuildControls();
  // Time setting off; the fields hold the computer's date and time of the opening.
  SetTimeToggle(false);
  const QDateTime now = QDateTime::currentDateTime();
  // Same order as the field ids from kYearId on, since the loop uses the index for both.
  const int values[6] = {now.date().year(), now.date().month(),  now.date().day(),
                         now.time().hour(), now.time().minute(), now.time().second()};
  for (int i = 0; i < 6; ++i) {
    fields_[kYearId + i]->SetText(QString::asprintf(i == 0 ? "%04d" : "%02d", values[i]));
  }
  fields_[kTimeZoneId]->SetText(kConfigTimeZoneText);
  ShowRecord();
  // Every key of the dialog and its controls passes the key filter.
  installEventFilter(this);
  // Key events go to the widget with the focus, which can be the editor nested inside a text
  // field, so the recursive findChildren is needed. Controls created after this point would bypass
  // the filter.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Labels cover part of the window and take the mouse presses there, so their drag request is
// connected to StartDrag; the title label thereby works as the title bar that a frameless window
// lacks.
CSkinStatic* CConfigDlg::AddLabel(const QString& text, const QRect& geometry, bool title) {
  auto* label = new CSkinStatic(this);
  label->setGeometry(geometry);
  label->SetText(text);
  label->SetTextColour(title ? QColor(Qt::white) : kLabelText);
  label->SetBackgroundColour(title ? kTitleColour : kWindowColour);
  QFont font = font_;
  if (title) {
    font.setBold(true);
    font.setPixelSize(14);
  }
  label->SetLabelFont(font);
  label->SetFormat((title ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) |
                   Qt::TextSingleLine);
  connect(label, &CSkinStatic::dragRequested, this, &CConfigDlg::StartDrag);
  return label;
}

// Creates a plain push button and registers it in buttons_ under its id. The caller connects its
// click, as BuildControls does at its end.
CxSkinButton* CConfigDlg::AddButton(int id, const QString& caption, const QRect& geometry) {
  auto* button = new CxSkinButton(this, id);
  button->SetSkin(2231, 2232, 2233, 2231, 0);
  button->SetDrawMode(CxSkinButton::kDrawStretch);
  button->setGeometry(geometry);
  button->setText(caption);
  button->setFont(font_);
  button->SetTextColour(Qt::white);
  button->SetHoverTextColour(Qt::white);
  // A click leaves the keyboard focus where it is, so a time field being edited keeps its caret.
  button->setFocusPolicy(Qt::NoFocus);
  buttons_.insert(id, button);
  return button;
}

// Used for the editable time fields and for the read-only displays. A maxLength of 0 sets no
// limit. Focus changes of both kinds arrive in OnTextFocus, which tells them apart by id.
CSkinEdit* CConfigDlg::AddTextField(int id, const QRect& geometry, bool readOnly, int maxLength) {
  auto* field = new CSkinEdit(this, id);
  field->RecreateEdit((readOnly ? CSkinEdit::kReadOnly : 0) | CSkinEdit::kCentre |
                      CSkinEdit::kAutoVScroll);
  field->setGeometry(geometry);
  field->SetEditFont(13, false);
  field->SetTextColour(readOnly ? kLabelText : QColor(Qt::white));
  field->SetBackgroundColour(kFieldColour);
  field->SetLightBorderColour(kLineColour);
  field->SetDarkBorderColour(kLineColour);
  field->SetBorderWidth(1);
  field->Edit()->setLineWrapMode(QPlainTextEdit::NoWrap);
  // One line, vertically centred in the 22-pixel field.
  field->Edit()->document()->setDocumentMargin(2);
  if (maxLength > 0) field->Edit()->SetMaxLength(maxLength);
  connect(field, &CSkinEdit::editFocusIn, this, &CConfigDlg::OnTextFocus);
  return field;
}

// Creates a slider with its read-only value text. The id must be in the slider table, because the
// lookup result is used without a null check. Both controls are stored under the slider's id, so
// OnSlider finds the text without knowing the text's own control id.
void CConfigDlg::AddSlider(int id, const QRect& slider, const QRect& valueText) {
  auto* control = new CMySliderCtrl(this, id);
  control->SetSkin(kSliderSkinId, slider.width(), kThumbHeight, kThumbWidth, kThumbHeight);
  control->move(slider.topLeft());
  control->SetRangeMax(FindConfigSlider(id)->rangeMax);
  // A press alone can change the position, so it updates the value just as a drag does.
  connect(control, &CMySliderCtrl::pressed, this, &CConfigDlg::OnSlider);
  connect(control, &CMySliderCtrl::dragged, this, &CConfigDlg::OnSlider);
  sliders_.insert(id, control);
  valueTexts_.insert(id, AddTextField(id == kDriveShockSliderId ? kValueTextDriveId : kValueTextId,
                                      valueText, true, 0));
}

// Creates a row of buttons of which one is chosen. The position of an id in ids is the value
// stored in the record member, so reordering the ids changes what is written. captions must hold
// at least as many texts as there are ids.
void CConfigDlg::AddChoiceGroup(int ConfigRecord::*member, std::vector<int> ids,
                                const QString* captions, int x, int y, int width) {
  const int count = static_cast<int>(ids.size());
  const int gap = 4;
  // Integer division leaves spare pixels at the right end: three buttons in 196 pixels get (196 -
  // 8) / 3 = 62 each, which uses 194.
  const int buttonWidth = (width - gap * (count - 1)) / count;
  const QSize size(buttonWidth, kRowHeight);
  for (int i = 0; i < count; ++i) {
    auto* button = new CxSkinButton(this, ids[i]);
    const QPixmap grey = Face(size, kNotChosen);
    button->SetSkinPictures(grey, Face(size, kChosen), Face(size, kNotChosen.lighter(115)),
                            Face(size, kChosen), QImage());
    button->SetFocusBitmap(grey);
    button->setGeometry(QRect(QPoint(x + i * (buttonWidth + gap), y), size));
    button->setText(captions[i]);
    button->setFont(font_);
    button->SetTextColour(Qt::white);
    button->SetHoverTextColour(Qt::white);
    button->setFocusPolicy(Qt::NoFocus);
    // The time toggle buttons get this connection too, but OnChoice finds no group with their ids
    // and does nothing.
    connect(button, &QAbstractButton::clicked, this, [this, id = ids[i]] { OnChoice(id); });
    buttons_.insert(ids[i], button);
  }
  // ids is moved only here, after the loop has read its last element.
  groups_.push_back({member, std::move(ids)});
}

// Creates the controls in their places, then connects the buttons that need more than OnChoice.
// The constructor calls it once; a second call would create a second set of controls on top of the
// first.
void CConfigDlg::BuildControls() {
  const int lang = languageIndex_;
  auto caption = [lang](ConfigCaption c) { return ConfigCaptionText(c, lang); };
  auto choice = [lang](ConfigChoice c) { return ConfigChoiceText(c, lang); };
  // Index 0 is off and 1 is on, matching the id order of the groups that use these captions.
  const QString offOn[] = {choice(ConfigChoice::Off), choice(ConfigChoice::On)};
  const QString leds[] = {choice(ConfigChoice::White), choice(ConfigChoice::Blue),
                          choice(ConfigChoice::WhiteBlue)};

  AddLabel(caption(ConfigCaption::Title), QRect(0, 0, kWidth, 28), true);
  AddLabel(caption(ConfigCaption::FolderLabel), QRect(kLeftLabelX, 40, 130, kRowHeight));
  folderText_ = AddTextField(0, QRect(155, 40, 520, kRowHeight), true, 0);
  folderText_->SetAlignment(0);
  AddButton(kDirId, QStringLiteral("…"), QRect(682, 39, 44, 24));

  // Left column.
  const int sliderW = 130;
  AddLabel(caption(ConfigCaption::DriveShock), QRect(kLeftLabelX, Row(0), 150, kRowHeight));
  AddSlider(kDriveShockSliderId, QRect(kLeftControlX, Row(0) + 4, sliderW, kThumbHeight),
            QRect(312, Row(0), 44, kRowHeight));
  AddLabel(caption(ConfigCaption::ParkingShock), QRect(kLeftLabelX, Row(1), 150, kRowHeight));
  AddSlider(kParkingShockSliderId, QRect(kLeftControlX, Row(1) + 4, sliderW, kThumbHeight),
            QRect(312, Row(1), 44, kRowHeight));
  AddLabel(caption(ConfigCaption::Motion), QRect(kLeftLabelX, Row(2), 150, kRowHeight));
  AddSlider(kMotionFrontSliderId, QRect(kLeftControlX, Row(2) + 4, 50, kThumbHeight),
            QRect(229, Row(2), 30, kRowHeight));
  AddSlider(kMotionRearSliderId, QRect(270, Row(2) + 4, 50, kThumbHeight),
            QRect(326, Row(2), 30, kRowHeight));
  AddLabel(caption(ConfigCaption::VoiceRecord), QRect(kLeftLabelX, Row(3), 150, kRowHeight));
  AddChoiceGroup(&ConfigRecord::voiceRecord, {kVoiceOffId, kVoiceOnId}, offOn, kLeftControlX,
                 Row(3), 181);
  AddLabel(caption(ConfigCaption::Beep), QRect(kLeftLabelX, Row(4), 150, kRowHeight));
  AddChoiceGroup(&ConfigRecord::beepSound, {kBeepOffId, kBeepOnId}, offOn, kLeftControlX, Row(4),
                 181);
  AddLabel(caption(ConfigCaption::ParkingEntry), QRect(kLeftLabelX, Row(5), 150, kRowHeight));
  AddSlider(kParkingTimerSliderId, QRect(kLeftControlX, Row(5) + 4, sliderW, kThumbHeight),
            QRect(312, Row(5), 44, kRowHeight));
  AddLabel(caption(ConfigCaption::SpeakerVolume), QRect(kLeftLabelX, Row(6), 150, kRowHeight));
  AddSlider(kSpeakerVolumeSliderId, QRect(kLeftControlX, Row(6) + 4, sliderW, kThumbHeight),
            QRect(312, Row(6), 44, kRowHeight));

  // Right column.
  AddLabel(caption(ConfigCaption::SecurityLed), QRect(kRightLabelX, Row(0), 140, kRowHeight));
  AddChoiceGroup(&ConfigRecord::securityLed, {kLedOffId, kLedOnId}, offOn, kRightControlX, Row(0),
                 196);
  AddLabel(caption(ConfigCaption::LedBlink), QRect(kRightLabelX, Row(1), 140, kRowHeight));
  AddSlider(kLedBlinkSliderId, QRect(kRightControlX, Row(1) + 4, 140, kThumbHeight),
            QRect(676, Row(1), 50, kRowHeight));
  AddLabel(caption(ConfigCaption::LedDisplay), QRect(kRightLabelX, Row(2), 140, kRowHeight));
  AddChoiceGroup(&ConfigRecord::ledOperation, {kLedWhiteId, kLedBlueId, kLedWhiteBlueId}, leds,
                 kRightControlX, Row(2), 196);
  AddLabel(caption(ConfigCaption::SystemTime), QRect(kRightLabelX, Row(3), 140, kRowHeight));
  // The two toggle buttons share one place; the visible one tells the state.
  const QString apply[] = {choice(ConfigChoice::Apply)};
  // AddChoiceGroup is borrowed here for the look of its buttons only. There is no record member
  // behind the time switch, hence the null pointer.
  AddChoiceGroup(nullptr, {kTimeOnId}, apply, kRightControlX, Row(3), 96);
  AddChoiceGroup(nullptr, {kTimeOffId}, apply, kRightControlX, Row(3), 96);
  // Removes the two groups just added. ShowChoices and OnChoice access the record through the
  // member pointer, and a null one must not stay in the list. This line has to follow the two
  // calls directly, or it would drop real groups.
  groups_.resize(groups_.size() - 2);
  // The "on" button is coloured as chosen in each of its pictures, since being visible already
  // means that time setting is on.
  buttons_[kTimeOnId]->SetSkinPictures(
      Face({96, kRowHeight}, kChosen), Face({96, kRowHeight}, kChosen.darker(115)),
      Face({96, kRowHeight}, kChosen.lighter(110)), Face({96, kRowHeight}, kChosen), QImage());
  buttons_[kTimeOnId]->SetFocusBitmap(Face({96, kRowHeight}, kChosen));
  // The gaps leave room for the separators drawn in paintEvent: the year ends at 530 + 40 = 570
  // and the month starts at 574, with a "/" in the 4 pixels between. Changes here must be repeated
  // there.
  static constexpr int kFieldX[6] = {530, 574, 604, 640, 670, 700};
  static constexpr int kFieldW[6] = {40, 26, 26, 26, 26, 26};
  for (int i = 0; i < 6; ++i) {
    // The ids from kYearId to kSecondId must be consecutive, in the order year, month, day, hour,
    // minute, second. The constructor, OnTextFocus and OnOk count on it too.
    fields_[kYearId + i] = AddTextField(
        kYearId + i, QRect(kFieldX[i], Row(4), kFieldW[i], kRowHeight), false, i == 0 ? 4 : 2);
  }
  AddLabel(caption(ConfigCaption::TimeZone), QRect(kRightLabelX, Row(5), 140, kRowHeight));
  fields_[kTimeZoneId] =
      AddTextField(kTimeZoneId, QRect(kRightControlX, Row(5), 196, kRowHeight), true, 0);
  AddLabel(caption(ConfigCaption::FactoryReset), QRect(kRightLabelX, Row(6), 140, kRowHeight));
  const QString resetCaptions[] = {choice(ConfigChoice::Off), choice(ConfigChoice::On)};
  AddChoiceGroup(&ConfigRecord::factoryReset, {kResetOffId, kResetOnId}, resetCaptions,
                 kRightControlX, Row(6), 196);

  AddButton(kDefaultId, caption(ConfigCaption::Default), QRect(20, kButtonY, 80, 24));
  AddButton(kVersionId, caption(ConfigCaption::Version), QRect(106, kButtonY, 96, 24));
  AddButton(kOkId, caption(ConfigCaption::Ok), QRect(556, kButtonY, 80, 24));
  AddButton(kCancelId, caption(ConfigCaption::Cancel), QRect(646, kButtonY, 80, 24));

  // Each button switches to the opposite state: the visible "on" button turns time setting off,
  // and the "off" button turns it on.
  connect(buttons_[kTimeOnId], &QAbstractButton::clicked, this, [this] { SetTimeToggle(false); });
  connect(buttons_[kTimeOffId], &QAbstractButton::clicked, this, [this] { SetTimeToggle(true); });
  connect(buttons_[kDirId], &QAbstractButton::clicked, this, [this] {
    // Cancelling the chooser keeps the folder and the edited values. A chosen folder is loaded at
    // once, replacing unsaved changes.
    if (ChooseFolder()) LoadFolder();
  });
  connect(buttons_[kDefaultId], &QAbstractButton::clicked, this, &CConfigDlg::OnDefault);
  connect(buttons_[kVersionId], &QAbstractButton::clicked, this, &CConfigDlg::OnVersion);
  connect(buttons_[kOkId], &QAbstractButton::clicked, this, &CConfigDlg::OnOk);
  connect(buttons_[kCancelId], &QAbstractButton::clicked, this, &CConfigDlg::reject);
}

// Returns false only if no folder was known and the user cancelled the chooser. Otherwise the
// record and the controls show the folder's settings.
bool CConfigDlg::Open() {
  if (folder_.isEmpty()) {
    Message(kMbWarning, ConfigMessageText(ConfigMessage::NoFolder, languageIndex_));
    if (!ChooseFolder()) return false;
  }
  LoadFolder();
  return true;
}

// Prepares the folder before the dialog becomes visible. If that is cancelled, the dialog is never
// shown, and setResult makes result() agree with the returned value.
int CConfigDlg::exec() {
  if (!Open()) {
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  return QDialog::exec();
}

// Only changes folder_ and announces it through the signal; the caller must call LoadFolder
// afterwards, or the controls keep showing the previous folder's settings.
bool CConfigDlg::ChooseFolder() {
  const QString chosen =
      chooser_(this, ConfigCaptionText(ConfigCaption::FolderChooserTitle, languageIndex_), folder_);
  if (chosen.isEmpty()) return false;
  folder_ = NormalizeConfigFolder(QDir::cleanPath(chosen));
  emit configFolderChosen(folder_);
  return true;
}

// Starts from the defaults, so a folder without a setting file shows those and not the previous
// folder's values.
void CConfigDlg::LoadFolder() {
  record_.LoadDefaults();
  const QString path = ConfigFilePath(folder_, kSettingFileName);
  if (QFileInfo(path).isFile()) {
    // The detected language is kept for OnOk, which writes the file back in it even if the dialog
    // itself runs in another language.
    fileLanguage_ = DetectSettingFileLanguage(path, languageIndex_);
    ReadSettingFile(path, fileLanguage_, record_);
  } else {
    fileLanguage_ = languageIndex_;
  }
  ShowRecord();
  folderText_->SetText(QDir::toNativeSeparators(folder_));
}

// Copies the record to the controls, the reverse of OnSlider and OnChoice. The entries of the
// slider table need a slider and a value text from BuildControls, as the lookups here expect to
// find them.
void CConfigDlg::ShowRecord() {
  for (const ConfigSlider& slider : ConfigSliders()) {
    const int value = record_.*slider.member;
    valueTexts_[slider.id]->SetText(QString::number(value));
    sliders_[slider.id]->SetPos(ConfigSliderPosition(slider, value));
  }
  ShowChoices();
}

// The chosen button is the disabled one, so it cannot be clicked again while the others stay
// clickable.
void CConfigDlg::ShowChoices() {
  for (const ChoiceGroup& group : groups_) {
    const int last = static_cast<int>(group.ids.size()) - 1;
    // A value out of range still lights a button: 5 in a group of three is clamped to 2, the last
    // one. The record itself keeps the 5 until another button is clicked.
    const int chosen = std::clamp(record_.*group.member, 0, last);
    for (int i = 0; i <= last; ++i)
      buttons_[group.ids[static_cast<size_t>(i)]]->setEnabled(i != chosen);
  }
}

// Converts the slider position to the setting's value and stores it at once. An id missing from
// the table is ignored.
void CConfigDlg::OnSlider(int id) {
  const ConfigSlider* slider = FindConfigSlider(id);
  if (!slider) return;
  const int value = ConfigSliderValue(*slider, sliders_[id]->GetPos());
  record_.*slider->member = value;
  valueTexts_[id]->SetText(QString::number(value));
}

void CConfigDlg::OnChoice(int id) {
  for (const ChoiceGroup& group : groups_) {
    for (size_t i = 0; i < group.ids.size(); ++i) {
      if (group.ids[i] != id) continue;
      // The index is the value: kLedBlueId stands second in its group, so a click on it sets
      // ledOperation to 1.
      record_.*group.member = static_cast<int>(i);
      ShowChoices();
      return;
    }
  }
}

// Entering a time field switches time setting on, so that an edited time is not overlooked by
// OnOk.
void CConfigDlg::OnTextFocus(int id) {
  if (id >= kYearId && id <= kSecondId) {
    SetTimeToggle(true);
  } else {
    // Read-only texts never hold a caret.
    setFocus();
  }
}

// Exactly one of the two buttons is left unhidden, and TimeToggleOn reads the state back from
// that.
void CConfigDlg::SetTimeToggle(bool on) {
  buttons_[kTimeOnId]->setVisible(on);
  buttons_[kTimeOffId]->setVisible(!on);
}

// isHidden reports the button's own flag. isVisible would also be false as long as the dialog
// itself is not on screen.
bool CConfigDlg::TimeToggleOn() const { return !buttons_[kTimeOnId]->isHidden(); }

// Goes on only if the question returns 1. The time fields and their toggle stay as they are, and
// nothing is written to the folder until OnOk.
void CConfigDlg::OnDefault() {
  if (Message(kMbYesNo, ConfigMessageText(ConfigMessage::Defaults, languageIndex_)) != 1) return;
  record_.LoadDefaults();
  ShowRecord();
}

void CConfigDlg::OnVersion() {
  setEnabled(false);
  ShowNotice(boxOwner_,
             VersionBoxText(languageIndex_, record_.hardwareVersion, record_.softwareVersion), 0,
             0);
  setEnabled(true);
}

// Writes the time file first, if switched on, and then the setting file. Each failure or declined
// question returns before accept, so the dialog stays open with the user's entries.
void CConfigDlg::OnOk() {
  if (folder_.isEmpty()) {
    Message(kMbWarning, ConfigMessageText(ConfigMessage::NoFolder, languageIndex_));
    return;
  }
  auto reportFailure = [this](const QString& reason) {
    Message(kMbWarning,
            ConfigMessageText(ConfigMessage::WriteFailed, languageIndex_) + u'\n' + reason);
  };
  if (TimeToggleOn()) {
    // ParseTimeFieldTexts takes views, so the strings are held in this array, which outlives the
    // call.
    std::array<QString, 6> texts;
    for (int i = 0; i < 6; ++i) texts[static_cast<size_t>(i)] = fields_[kYearId + i]->Text();
    TimeFields time;
    const TimeFieldError failed =
        ParseTimeFieldTexts({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]}, &time);
    if (failed != TimeFieldError::None) {
      Message(kMbWarning, ConfigMessageText(ConfigMessage::BadTime, languageIndex_));
      // TimeFieldError starts with None = 0, so the field's offset is one less: Month is 2 and
      // leads to kYearId + 1.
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
  // Only a missing setting file needs the user's consent; an existing one is replaced without a
  // question.
  if (!QFileInfo(path).isFile()) {
    if (!QFileInfo(folder_).isDir()) {
      // The card was taken out: no question about a new file, just the failure.
      reportFailure(QDir::toNativeSeparators(folder_));
      return;
    }
    if (Message(kMbYesNo, ConfigMessageText(ConfigMessage::NoFileYet, languageIndex_)) != 1) {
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

// Disables the dialog while the box is open, so that it takes no input until the answer is there.
// Returns the box's result; callers compare it with 1 for consent.
int CConfigDlg::Message(int kind, const QString& text) {
  setEnabled(false);
  const int result = ShowMessageBox(boxOwner_, kind, text, 0, 0);
  setEnabled(true);
  return result;
}

// Returning true swallows the key before the watched widget sees it. Escape is handled here as
// well, because a focused editor could otherwise consume it before it reached the dialog.
bool CConfigDlg::eventFilter(QObject* watched, QEvent* event) {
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

void CConfigDlg::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the dialog itself have passed the filter; Esc closes it like cancel.
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // The base class is not called, so QDialog's own handling of Enter, which clicks a default
  // button, does not run.
  event->accept();
}

// A frameless window has no title bar to grab, so its free background moves it.
void CConfigDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) StartDrag();
  QDialog::mousePressEvent(event);
}

// Paints what no control covers: background, separator lines, outer frame and the marks between
// the time fields. The fixed coordinates belong to the layout in BuildControls.
void CConfigDlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kWindowColour);
  p.fillRect(QRect(0, 72, kWidth, 1), kLineColour);
  p.fillRect(QRect(370, 80, 1, 220), kLineColour);
  p.fillRect(QRect(0, 306, kWidth, 1), kLineColour);
  p.setPen(kLineColour.lighter(130));
  // With a one-pixel pen drawRect extends one pixel beyond the rectangle to the right and below,
  // so it is shrunk to keep the frame inside the window.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // Separators between the time fields.
  p.setPen(kLabelText);
  p.setFont(font_);
  const int y = Row(4);
  p.drawText(QRect(570, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral("/"));
  p.drawText(QRect(600, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral("/"));
  p.drawText(QRect(666, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral(":"));
  p.drawText(QRect(696, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral(":"));
}

void CConfigDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on the main window's 1024 × 600 area.
  if (QWidget* main = parentWidget()) {
    // The dialog is a window of its own and is moved in screen coordinates, hence mapToGlobal.
    move(main->mapToGlobal(QPoint(512 - kWidth / 2, 300 - kHeight / 2)));
  }
}

void CConfigDlg::StartDrag() {
  // The window system carries out the move. The handle is null until the native window exists.
  if (QWindow* window = windowHandle()) window->startSystemMove();
}
