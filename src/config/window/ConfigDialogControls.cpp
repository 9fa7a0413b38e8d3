// The configuration dialog's controls: their placement, looks and captions.
#include <QPainter>
#include <QTextDocument>

#include "config/ConfigDialogRules.h"
#include "config/ConfigDialogTexts.h"
#include "config/window/ConfigDialog.h"
#include "ui/skin/SkinSlider.h"
#include "ui/skin/MessageBoxes.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"

namespace {

// Also fills the corners of the button faces and the background of the plain labels, so both blend
// into what paintEvent paints. A change here reaches all three places.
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
// Ids of the read-only value texts. Every slider but the drive shock one shares the second id, so
// a value text is found through valueTexts_ by its slider's id, not by its own.
constexpr int kValueTextDriveId = 26001;
constexpr int kValueTextId = 26002;

// Placement: two columns of rows under the folder line, buttons along the bottom.
constexpr int kRowHeight = 22;
// With rows 22 pixels high, a step of 32 leaves a gap of 10 between rows.
constexpr int kRowStep = 32;
constexpr int kFirstRow = 84;
constexpr int kLeftLabelX = 20;
constexpr int kLeftControlX = 175;
constexpr int kRightLabelX = 385;
constexpr int kRightControlX = 530;
constexpr int kButtonY = 316;

// Top edge of row n, counted from 0: Row(0) is 84 and Row(6) is 84 + 6 * 32 = 276. Row 6 therefore
// ends at 298, just above the line that paintEvent draws at 306; another row would run into the
// bottom buttons.
int Row(int n) { return kFirstRow + n * kRowStep; }

// Draws a rounded button face in one colour with a darker outline. The pixmap is filled with the
// window colour first, because the corners outside the rounded shape stay visible on the dialog.
QPixmap Face(QSize size, const QColor& colour) {
  QPixmap pixmap(size);
  pixmap.fill(kWindowColour);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(140), 1));
  p.setBrush(colour);
  // The half-pixel inset puts the one-pixel outline on pixel centres, so it stays sharp and inside
  // the pixmap. For a width of 88 the shape runs from 0.5 to 87.5.
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
  return pixmap;
}

}  // namespace

// A title is centred, bold and on its own background; other labels are left-aligned in the window
// colour. Every label passes its drag requests to StartDrag, so the dialog can be moved by its
// captions as well as by the title.
SkinLabel* ConfigDialog::AddLabel(const QString& text, const QRect& geometry, bool title) {
  auto* label = new SkinLabel(this);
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
  const Qt::Alignment align = title ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
  // Alignment and text flags share one integer here, which is why the alignment is converted to
  // int before the single-line flag is added.
  label->SetFormat(static_cast<int>(align.toInt()) | Qt::TextSingleLine);
  connect(label, &SkinLabel::dragRequested, this, &ConfigDialog::StartDrag);
  return label;
}

// Registers the button in buttons_ but connects nothing; BuildControls connects the clicks once
// all buttons exist.
SkinButton* ConfigDialog::AddButton(int id, const QString& caption, const QRect& geometry) {
  auto* button = new SkinButton(this, id);
  button->SetSkin(2231, 2232, 2233, 2231, 0);
  button->SetDrawMode(SkinButton::kDrawStretch);
  button->setGeometry(geometry);
  button->setText(caption);
  button->setFont(font_);
  button->SetTextColour(Qt::white);
  button->SetHoverTextColour(Qt::white);
  // A click on the button leaves the keyboard focus where it was, for example in a time field.
  button->setFocusPolicy(Qt::NoFocus);
  buttons_.insert(id, button);
  return button;
}

// Does not register the field: the caller stores the result in fields_, valueTexts_ or
// folderText_. Focus is reported to OnTextFocus for read-only texts too, so that handler is not
// limited to the time fields.
SkinEdit* ConfigDialog::AddTextField(int id, const QRect& geometry, bool readOnly, int maxLength) {
  auto* field = new SkinEdit(this, id);
  field->RecreateEdit((readOnly ? SkinEdit::kReadOnly : 0) | SkinEdit::kCentre |
                      SkinEdit::kAutoVScroll);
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
  // A maxLength of 0 sets no limit; the read-only texts use it.
  if (maxLength > 0) field->Edit()->SetMaxLength(maxLength);
  connect(field, &SkinEdit::editFocusIn, this, &ConfigDialog::OnTextFocus);
  return field;
}

// The id has to be one that FindConfigSlider knows, since its result is used directly for the
// range. Only the width and position of the slider rectangle count; the height comes from
// kThumbHeight. Pressing and dragging end in the same handler.
void ConfigDialog::AddSlider(int id, const QRect& slider, const QRect& valueText) {
  auto* control = new SkinSlider(this, id);
  control->SetSkin(kSliderSkinId, slider.width(), kThumbHeight, kThumbWidth, kThumbHeight);
  control->move(slider.topLeft());
  control->SetRangeMax(FindConfigSlider(id)->rangeMax);
  connect(control, &SkinSlider::pressed, this, &ConfigDialog::OnSlider);
  connect(control, &SkinSlider::dragged, this, &ConfigDialog::OnSlider);
  sliders_.insert(id, control);
  // Stored under the slider's id, so one id leads to both the slider and its text.
  valueTexts_.insert(id, AddTextField(id == kDriveShockSliderId ? kValueTextDriveId : kValueTextId,
                                      valueText, true, 0));
}

// Like AddButton, this only registers the button. The caller connects the click, because a group
// button sets a value while a toggle button flips the time state.
SkinButton* ConfigDialog::AddChoiceButton(int id, const QString& caption, const QRect& geometry,
                                          bool chosenLook) {
  // Enabled buttons show their choice as not chosen (or, for the time toggle's "on" button,
  // as chosen); a disabled button is the chosen one of its group.
  const QSize size = geometry.size();
  const QColor face = chosenLook ? kChosen : kNotChosen;
  auto* button = new SkinButton(this, id);
  button->SetSkinPictures(Face(size, face), Face(size, kChosen), Face(size, face.lighter(115)),
                          Face(size, kChosen), QImage());
  // Same picture as the plain face, so having the focus does not make a button look chosen.
  button->SetFocusBitmap(Face(size, face));
  button->setGeometry(geometry);
  button->setText(caption);
  button->setFont(font_);
  button->SetTextColour(Qt::white);
  button->SetHoverTextColour(Qt::white);
  button->setFocusPolicy(Qt::NoFocus);
  buttons_.insert(id, button);
  return button;
}

// The position in ids is the value of the member, so ids and captions must follow the order of the
// stored values, and ids must not be empty. The width is shared evenly and rounded down: 196
// pixels for three buttons give (196 - 8) / 3 = 62 each, so 2 pixels stay free at the right.
void ConfigDialog::AddChoiceGroup(int ConfigRecord::*member, std::vector<int> ids,
                                const QString* captions, int x, int y, int width) {
  const int count = static_cast<int>(ids.size());
  const int gap = 4;
  const int buttonWidth = (width - gap * (count - 1)) / count;
  for (int i = 0; i < count; ++i) {
    const QRect geometry(x + i * (buttonWidth + gap), y, buttonWidth, kRowHeight);
    SkinButton* button = AddChoiceButton(ids[i], captions[i], geometry, false);
    // The id is captured by value, because ids is moved away after the loop.
    connect(button, &QAbstractButton::clicked, this, [this, id = ids[i]] { OnChoice(id); });
  }
  // Has to stay after the loop, which still reads ids.
  groups_.push_back({member, std::move(ids)});
}

// Needs font_ to be set beforehand, since labels and buttons copy it as they are created. The
// positions are fixed pixels for a dialog of kWidth by kHeight, and paintEvent draws its lines and
// separators to match them.
void ConfigDialog::BuildControls() {
  auto caption = [](ConfigCaption c) { return ConfigCaptionText(c); };
  auto choice = [](ConfigChoice c) { return ConfigChoiceText(c); };
  const QString offOn[] = {choice(ConfigChoice::Off), choice(ConfigChoice::On)};
  const QString leds[] = {choice(ConfigChoice::White), choice(ConfigChoice::Blue),
                          choice(ConfigChoice::WhiteBlue)};

  AddLabel(caption(ConfigCaption::Title), QRect(0, 0, kWidth, 28), true);
  AddLabel(caption(ConfigCaption::FolderLabel), QRect(kLeftLabelX, 40, 130, kRowHeight));
  folderText_ = AddTextField(0, QRect(155, 40, 520, kRowHeight), true, 0);
  // Replaces the centring that AddTextField gives to every field.
  folderText_->SetAlignment(0);
  AddButton(kDirId, QStringLiteral("…"), QRect(682, 39, 44, 24));

  // Left column.
  const int sliderW = 130;
  AddLabel(caption(ConfigCaption::DriveShock), QRect(kLeftLabelX, Row(0), 150, kRowHeight));
  // The 4 pixels centre the 14-pixel slider in its 22-pixel row.
  AddSlider(kDriveShockSliderId, QRect(kLeftControlX, Row(0) + 4, sliderW, kThumbHeight),
            QRect(312, Row(0), 44, kRowHeight));
  AddLabel(caption(ConfigCaption::ParkingShock), QRect(kLeftLabelX, Row(1), 150, kRowHeight));
  AddSlider(kParkingShockSliderId, QRect(kLeftControlX, Row(1) + 4, sliderW, kThumbHeight),
            QRect(312, Row(1), 44, kRowHeight));
  AddLabel(caption(ConfigCaption::Motion), QRect(kLeftLabelX, Row(2), 150, kRowHeight));
  // Two short sliders share this row. The rear value text ends at 326 + 30 = 356, the same right
  // edge as the value texts of the other rows (312 + 44).
  AddSlider(kMotionFrontSliderId, QRect(kLeftControlX, Row(2) + 4, 50, kThumbHeight),
            QRect(229, Row(2), 30, kRowHeight));
  AddSlider(kMotionRearSliderId, QRect(270, Row(2) + 4, 50, kThumbHeight),
            QRect(326, Row(2), 30, kRowHeight));
  AddLabel(caption(ConfigCaption::VoiceRecord), QRect(kLeftLabelX, Row(3), 150, kRowHeight));
  // 175 + 181 = 356 keeps the group within the right edge of the value texts.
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
  // 530 + 196 = 726 is the right edge of this column, shared with the folder button and Cancel.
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
  const QRect toggle(kRightControlX, Row(3), 96, kRowHeight);
  // Both buttons have the same caption and place, so only the colour tells them apart. They stay
  // out of groups_, which ties buttons to members of ConfigRecord.
  AddChoiceButton(kTimeOnId, choice(ConfigChoice::Apply), toggle, true);
  AddChoiceButton(kTimeOffId, choice(ConfigChoice::Apply), toggle, false);
  // Neighbouring fields are 4 pixels apart for a separator (530 + 40 = 570, next field at 574),
  // with a wider gap of 10 between the third and fourth. The separators in paintEvent repeat these
  // positions, so change both together.
  static constexpr int kFieldX[6] = {530, 574, 604, 640, 670, 700};
  static constexpr int kFieldW[6] = {40, 26, 26, 26, 26, 26};
  for (int i = 0; i < 6; ++i) {
    // The ids run from kYearId (18) to kSecondId (23) without a gap. The year takes four
    // characters, the others two.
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

  // The connections come last because operator[] on a QMap inserts a null pointer for an id that
  // is not there yet. The visible button shows the current state, so clicking "on" switches the
  // toggle off and the other way round.
  connect(buttons_[kTimeOnId], &QAbstractButton::clicked, this, [this] { SetTimeToggle(false); });
  connect(buttons_[kTimeOffId], &QAbstractButton::clicked, this, [this] { SetTimeToggle(true); });
  // When the chooser is cancelled, LoadFolder is skipped and the values on screen stay.
  connect(buttons_[kDirId], &QAbstractButton::clicked, this, [this] {
    if (ChooseFolder()) LoadFolder();
  });
  connect(buttons_[kDefaultId], &QAbstractButton::clicked, this, &ConfigDialog::OnDefault);
  connect(buttons_[kVersionId], &QAbstractButton::clicked, this, &ConfigDialog::OnVersion);
  connect(buttons_[kOkId], &QAbstractButton::clicked, this, &ConfigDialog::OnOk);
  connect(buttons_[kCancelId], &QAbstractButton::clicked, this, &ConfigDialog::reject);
}

void ConfigDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kWindowColour);
  p.fillRect(QRect(0, 72, kWidth, 1), kLineColour);
  p.fillRect(QRect(370, 80, 1, 220), kLineColour);
  p.fillRect(QRect(0, 306, kWidth, 1), kLineColour);
  p.setPen(kLineColour.lighter(130));
  // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's width and height, so
  // without the -1 the right and bottom edges would fall outside the dialog.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // Separators between the time fields.
  p.setPen(kLabelText);
  p.setFont(font_);
  const int y = Row(4);
  // Each separator fills the gap that starts where a field ends: 530 + 40 = 570 and 574 + 26 =
  // 600.
  p.drawText(QRect(570, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral("/"));
  p.drawText(QRect(600, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral("/"));
  p.drawText(QRect(666, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral(":"));
  p.drawText(QRect(696, y, 4, kRowHeight), Qt::AlignCenter, QStringLiteral(":"));
}
