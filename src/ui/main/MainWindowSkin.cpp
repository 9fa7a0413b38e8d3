// The main window's skin: its controls built from the layout table, and the control states.
#include <QFontMetrics>
#include <algorithm>
#include <vector>

#include "library/window/RecordListPanel.h"
#include "library/window/EmptyListHint.h"
#include "playback/PlaybackController.h"
#include "playback/window/VideoView.h"
#include "telemetry/window/SkinSlider.h"
#include "telemetry/window/PlaybackSliders.h"
#include "ui/main/MainWindow.h"
#include "ui/main/LayoutQt.h"
#include "ui/main/MainTexts.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinFont.h"

namespace {

namespace id = mainlayout::id;
using mainlayout::StaticRole;

// The six type-filter buttons show the hand cursor.
bool IsTypeFilter(int controlId) {
  return controlId == id::kNormalCheck || controlId == id::kNormalUncheck ||
         controlId == id::kEventCheck || controlId == id::kEventUncheck ||
         controlId == id::kUserCheck || controlId == id::kUserUncheck;
}

constexpr int kPopupHideDelayMs = 500;
// A caption is drawn no smaller than this to fit its button; below it the face is narrowed.
constexpr int kSmallestCaptionPixels = 11;
// The narrowest face a caption is drawn in, in percent of its normal width.
constexpr int kNarrowestStretch = 60;
// The type filters' captions start this far into the text area (which begins 2 pixels in),
// clear of the check box drawn in the face from 4.5 to 14.5 pixels. The leading spaces of
// the captions meant to leave that room, but their width follows the font of each language.
constexpr int kFilterCaptionIndent = 15;

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

// The largest pixel size below the font's own at which text fits width, or the smallest
// caption size. Every size measured loads a font of its own, so the search starts at the size
// the full size's width scales to and measures only the sizes around it.
int FittingPixelSize(const QFont& font, const QString& text, int width) {
  const auto fits = [&font, &text, width](int pixels) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    return TextWidth(sized, text) <= width;
  };
  const int full = font.pixelSize();
  const int fullWidth = TextWidth(font, text);
  int pixels = full - 1;
  if (fullWidth > 0)
    pixels = std::clamp(full * width / fullWidth, kSmallestCaptionPixels, full - 1);
  while (pixels > kSmallestCaptionPixels && !fits(pixels)) --pixels;
  while (pixels + 1 < full && fits(pixels + 1)) ++pixels;
  return pixels;
}

// A button's caption as drawn: one that does not fit the button's width is drawn in a
// smaller size of its font, and narrowed where even the smallest size is too wide; its
// leading spaces, which keep the text clear of the check box drawn in the face, become an
// indent: the width of the spaces in the full-size font, or a fixed one.
struct FittedCaption {
  QString text;
  QFont font;
  int indent = 0;
};

FittedCaption FitCaption(const QString& caption, const QFont& font, int width,
                         int fixedIndent = -1) {
  if (fixedIndent < 0 && TextWidth(font, caption) <= width) return {caption, font, 0};
  qsizetype start = 0;
  while (start < caption.size() && caption[start].isSpace()) ++start;
  FittedCaption fitted{caption.mid(start), font,
                       fixedIndent >= 0 ? fixedIndent : TextWidth(font, caption.left(start))};
  const int room = width - fitted.indent;
  if (TextWidth(font, fitted.text) <= room) return fitted;
  fitted.font.setPixelSize(FittingPixelSize(font, fitted.text, room));
  const int smallest = TextWidth(fitted.font, fitted.text);
  if (smallest > room && smallest > 0) {
    int stretch = std::max(kNarrowestStretch, 100 * room / smallest);
    fitted.font.setStretch(stretch);
    while (stretch > kNarrowestStretch && TextWidth(fitted.font, fitted.text) > room)
      fitted.font.setStretch(--stretch);
  }
  return fitted;
}

}  // namespace

void MainWindow::BuildSkin() {
  for (skin::FontRole role :
       {skin::FontRole::A, skin::FontRole::B, skin::FontRole::C, skin::FontRole::Memo}) {
    fonts_[static_cast<int>(role)] = SkinFont(role, language_);
  }
  BuildButtons();
  BuildTexts();
  BuildGauge();
  BuildSliders();
  BuildCompanions();
}

void MainWindow::BuildButtons() {
  for (const mainlayout::ButtonPlacement& placement : mainlayout::kButtons) {
    auto* button = new SkinButton(this, placement.id);
    const skin::Faces& f = placement.faces;
    button->SetSkin(f.normal, f.pressed, f.hover, f.disabled, 0);
    button->setGeometry(mainlayout::ToQRect(placement.rect));
    button->setFocusPolicy(Qt::NoFocus);
    if (placement.hint[static_cast<size_t>(language_)]) {
      button->setToolTip(Tr(placement.hint, language_));
    }
    if (IsTypeFilter(placement.id)) button->setCursor(Qt::PointingHandCursor);
    connect(button, &QAbstractButton::clicked, this,
            [this, controlId = placement.id] { RunCommand(controlId); });
    buttons_[placement.id] = button;
  }
  // The captions are measured before any is set: the first text set on a control starts the
  // desktop's accessibility bridge, which waits for the session bus. Measuring loads the
  // fonts meanwhile, while another thread connects to the bus (see the constructor).
  std::vector<FittedCaption> captions;
  captions.reserve(std::size(mainlayout::kButtonTexts));
  for (const mainlayout::ButtonText& text : mainlayout::kButtonTexts) {
    // The button keeps 2 pixels free on either side.
    const int width = buttons_.at(text.id)->width() - 4;
    captions.push_back(FitCaption(Tr(text.text, language_), Font(text.font), width,
                                  IsTypeFilter(text.id) ? kFilterCaptionIndent : -1));
  }
  for (size_t i = 0; i < captions.size(); ++i) {
    const mainlayout::ButtonText& text = mainlayout::kButtonTexts[i];
    SkinButton* button = buttons_.at(text.id);
    button->setFont(captions[i].font);
    button->setText(captions[i].text);
    button->SetTextIndent(captions[i].indent);
    button->SetTextColour(mainlayout::ToQColor(text.colour));
    button->SetHoverTextColour(mainlayout::ToQColor(text.hoverColour));
    button->SetTextFormat(
        text.align == mainlayout::Align::Centre ? 0 : mainlayout::ToTextFormat(text.align));
  }
  SetCameraLabel();
  for (const mainlayout::ButtonPlacement& placement : mainlayout::kButtons) {
    SkinButton* button = buttons_.at(placement.id);
    button->setEnabled(placement.start != mainlayout::Start::Disabled);
    button->setVisible(placement.start != mainlayout::Start::Hidden);
  }
}

void MainWindow::BuildTexts() {
  for (const mainlayout::StaticPlacement& placement : mainlayout::kStatics) {
    auto* label = new SkinLabel(this);
    label->SetLabelFont(Font(placement.font));
    label->SetFormat(mainlayout::ToTextFormat(placement.align));
    label->SetTextColour(mainlayout::ToQColor(placement.colour));
    label->SetBackgroundColour(mainlayout::ToQColor(placement.background));
    if (placement.text[static_cast<size_t>(language_)])
      label->SetText(Tr(placement.text, language_));
    label->setGeometry(mainlayout::ToQRect(placement.rect));
    connect(label, &SkinLabel::dragRequested, this, &MainWindow::StartDrag);
    statics_[placement.role] = label;
  }
  memoDisplay_ = new SkinEdit(this, mainlayout::kMemoDisplay.id,
                               SkinEdit::kReadOnly | SkinEdit::kAutoVScroll);
  const QFont& memoFont = Font(skin::FontRole::Memo);
  memoDisplay_->SetEditFont(memoFont.pixelSize(), memoFont.bold());
  memoDisplay_->SetTextColour(mainlayout::ToQColor(mainlayout::kMemoDisplay.colour));
  memoDisplay_->SetBackgroundColour(mainlayout::ToQColor(mainlayout::kMemoDisplay.background));
  memoDisplay_->setGeometry(mainlayout::ToQRect(mainlayout::kMemoDisplay.rect));
  memoDisplay_->Edit()->setFocusPolicy(Qt::NoFocus);
}

void MainWindow::BuildGauge() {
  gauge_.assign(skin::bitmap::kGaugeNeedles, nullptr);
  ShowGauge(0);
}

void MainWindow::ShowGauge(int index) {
  gaugeIndex_ = std::clamp(index, 0, skin::bitmap::kGaugeNeedles - 1);
  if (shownGauge_ == gaugeIndex_) return;
  // Each needle is a window of its own shape, made the first time the gauge reaches it
  // (shaping all of them would double the start-up time) and kept; the gauge moves by
  // showing one needle and hiding the one shown.
  SkinButton*& needle = gauge_[static_cast<size_t>(gaugeIndex_)];
  if (!needle) {
    needle = new SkinButton(this);
    const int picture = skin::bitmap::GaugeNeedle(gaugeIndex_);
    needle->SetSkin(picture, 0, 0, picture, skin::bitmap::GaugeMask(gaugeIndex_));
    needle->move(mainlayout::kGauge.x, mainlayout::kGauge.y);
    needle->setEnabled(false);
  }
  needle->show();
  if (shownGauge_ >= 0) gauge_[static_cast<size_t>(shownGauge_)]->hide();
  shownGauge_ = gaugeIndex_;
}

void MainWindow::BuildSliders() {
  for (const mainlayout::SliderPlacement& placement : mainlayout::kSliders) {
    auto* slider = new SkinSlider(this, placement.id);
    slider->SetSkin(placement.strip, placement.rect.width, placement.rect.height,
                    skin::bitmap::kSliderThumbWidth, skin::bitmap::kSliderThumbHeight);
    slider->move(placement.rect.x, placement.rect.y);
    slider->SetRangeMax(placement.rangeMax);
    slider->SetSelection(placement.rangeMax);
    if (placement.hint[static_cast<size_t>(language_)]) {
      slider->setToolTip(Tr(placement.hint, language_));
    }
    sliderControls_[placement.id] = slider;

    auto* popup = new ColorToolTip(this);
    popup->Create(placement.popup.width, placement.popup.height);
    popup->SetHideDelay(kPopupHideDelayMs);
    popup->SetTextColour(mainlayout::ToQColor(mainlayout::kPopupText));
    popup->SetBackgroundColour(mainlayout::ToQColor(mainlayout::kPopupBackground));
    popup->SetLabelFont(Font(skin::FontRole::A));
    popups_[placement.id] = popup;
  }
  // Seeking, volume and brightness are the controller's; the sliders follow what it emits.
  sliders_ = new PlaybackSliders(
      controller_, sliderControls_.at(id::kSeekSlider), sliderControls_.at(id::kVolumeSlider),
      sliderControls_.at(id::kBrightnessSlider), popups_.at(id::kSeekSlider), this);
  sliders_->SetLevelTips(popups_.at(id::kVolumeSlider), popups_.at(id::kBrightnessSlider));
}

void MainWindow::BuildCompanions() {
  recList_ = new RecordListPanel(this, Font(skin::FontRole::A));
  recList_->setGeometry(mainlayout::ToQRect(mainlayout::kRecordList));
  recList_->hide();
  emptyHint_ = new EmptyListHint(this, Font(skin::FontRole::A), language_);
  emptyHint_->setGeometry(mainlayout::ToQRect(mainlayout::kRecordList));
  connect(emptyHint_, &EmptyListHint::clicked, this, [this] { RunCommand(id::kFolder); });
  connect(recList_, &RecordListPanel::rowDoubleClicked, this, &MainWindow::SelectRecording);
  connect(recList_, &RecordListPanel::enterPressed, this, &MainWindow::OnListEnter);
  connect(recList_, &RecordListPanel::keyCommand, controller_, &PlaybackController::RunKeyCommand);

  frontView_ = new VideoView(QStringLiteral("Video window 1"), this);
  frontView_->setGeometry(mainlayout::ToQRect(mainlayout::kVideoArea));
  frontView_->hide();
}

void MainWindow::SetCameraLabel() {
  const QString mark =
      controller_->Mirror(Camera::kFront) ? QString::fromUtf16(mainlayout::kMirrorMark) : QString();
  buttons_.at(id::kCameraLabel)->setText(mark + Tr(mainlayout::kCamera1Text, language_));
}

void MainWindow::SetStaticText(StaticRole role, const QString& text) {
  statics_.at(role)->SetText(text);
}

SkinButton* MainWindow::Button(int controlId) const {
  const auto it = buttons_.find(controlId);
  return it == buttons_.end() ? nullptr : it->second;
}

SkinLabel* MainWindow::Static(StaticRole role) const {
  const auto it = statics_.find(role);
  return it == statics_.end() ? nullptr : it->second;
}

SkinSlider* MainWindow::Slider(int controlId) const {
  const auto it = sliderControls_.find(controlId);
  return it == sliderControls_.end() ? nullptr : it->second;
}

void MainWindow::ShowControlState(ControlState state) {
  if (state == ControlState::Idle || state == ControlState::Loading) ResetDisplays();
  if (state == ControlState::Idle) {
    filters_ = RecordFolderLoad::kStartFilters;
    ascending_ = RecordFolderLoad::kStartAscending;
    if (hooks_.maps) hooks_.maps->Hide();
  }
  const CompanionLook companions = CompanionLooks(state);
  if (companions.recordList) {
    recList_->setVisible(*companions.recordList);
    recList_->setEnabled(true);
  }
  // Until a card with recordings is open its place says how to open one.
  emptyHint_->setVisible(state == ControlState::Idle && !recList_->isVisibleTo(this));
  if (companions.graph && graph_) graph_->setVisible(*companions.graph);
  if (companions.frontView) frontView_->setVisible(*companions.frontView);
  ApplyControlLooks();
  ShowRate(controller_->RateIndex());
}

void MainWindow::ApplyControlLooks() {
  ControlContext context;
  context.state = State();
  context.busy = controller_->IsBusy();
  context.fullScreenVisible = controller_->IsFullScreen();
  context.hasBookmarks = controller_->Telemetry().Timeline().HasBookmarkFlags();
  context.memoRead = controller_->MemoRead();
  for (const ControlLook& look : ControlLooks(context)) {
    SkinButton* button = Button(look.id);
    if (!button) continue;
    if (look.visible) button->setVisible(*look.visible);
    if (look.enabled) button->setEnabled(*look.enabled);
  }
}

void MainWindow::ResetDisplays() {
  memoDisplay_->SetText(QString());
  SetStaticText(StaticRole::Time, QString());
  ShowRecordingName(QString());
  SetStaticText(StaticRole::Speed, Tr(mainlayout::kZeroSpeedText, language_));
  SetStaticText(StaticRole::Distance, Tr(mainlayout::kZeroDistanceText, language_));
  SetStaticText(StaticRole::AverageMax, Tr(mainlayout::kZeroAverageMaxText, language_));
  ShowGauge(0);
}
