/*
 * Builds the child controls of the main window from the layout tables and keeps them in maps by
 * control id or text role, so that other code can look them up and switch them. The constructor
 * makes the fonts first, because the build steps that follow take theirs from that set. Lookups
 * give null for an unknown key, while the methods that change a control's look use at() and so
 * need the control to exist. Controls that share one place are swapped by visibility, not by
 * changing one button.
 */
#include "ui/main/MainWindowControls.h"

#include <vector>

#include "library/window/EmptyListHint.h"
#include "library/window/RecordListPanel.h"
#include "playback/window/VideoView.h"
#include "ui/main/CaptionFit.h"
#include "ui/main/LayoutQt.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinEdit.h"
#include "ui/skin/SkinFont.h"
#include "ui/skin/SkinLabel.h"
#include "ui/skin/SkinSlider.h"

namespace {

namespace id = mainlayout::id;

// The six type-filter buttons show the hand cursor.
bool IsTypeFilter(int controlId) {
  return controlId == id::kNormalCheck || controlId == id::kNormalUncheck ||
         controlId == id::kEventCheck || controlId == id::kEventUncheck ||
         controlId == id::kUserCheck || controlId == id::kUserUncheck;
}

constexpr int kPopupHideDelayMs = 500;
// The type filters' captions start this far into the text area (which begins 2 pixels in),
// clear of the check box drawn in the face from 4.5 to 14.5 pixels. The leading spaces of
// the captions meant to leave that room, but their width follows the font of each language.
constexpr int kFilterCaptionIndent = 15;

// A missing key gives null, and the const map is never added to, as operator[] would do. The key
// type is taken from the map, so the caller's argument converts to it.
template <typename Map>
typename Map::mapped_type Find(const Map& map, typename Map::key_type key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

MainWindowControls::MainWindowControls(QWidget* window, int languageIndex)
    : window_(window), language_(languageIndex) {
  for (skin::FontRole role :
       {skin::FontRole::A, skin::FontRole::B, skin::FontRole::C, skin::FontRole::Memo}) {
    fonts_[static_cast<int>(role)] = SkinFont(role, language_);
  }
  BuildButtons();
  BuildTexts();
  BuildSliders();
  BuildList();
}

// Works in three passes: create the buttons and register them by id, measure and then set the
// captions, and last apply the start states. The later passes find buttons with at(), which throws
// if a caption names an id that has no placement.
void MainWindowControls::BuildButtons() {
  for (const mainlayout::ButtonPlacement& placement : mainlayout::kButtons) {
    auto* button = new SkinButton(window_, placement.id);
    const skin::Faces& f = placement.faces;
    button->SetSkin(f.normal, f.pressed, f.hover, f.disabled, 0);
    button->setGeometry(mainlayout::ToQRect(placement.rect));
    // A click on a button leaves the keyboard focus where it was, so the window goes on receiving
    // its keys.
    button->setFocusPolicy(Qt::NoFocus);
    if (!placement.hint.IsEmpty()) button->setToolTip(placement.hint.Translated());
    if (IsTypeFilter(placement.id)) button->setCursor(Qt::PointingHandCursor);
    buttons_[placement.id] = button;
  }
  // The captions are measured before any is set: the first text set on a control starts the
  // desktop's accessibility bridge, which waits for the session bus. Measuring loads the
  // fonts meanwhile, while another thread connects to the bus (see the window's constructor).
  std::vector<FittedCaption> captions;
  captions.reserve(std::size(mainlayout::kButtonTexts));
  // A button 100 pixels wide leaves 96 for its caption.
  for (const mainlayout::ButtonText& text : mainlayout::kButtonTexts) {
    // The button keeps 2 pixels free on either side.
    const int width = buttons_.at(text.id)->width() - 4;
    // For a type filter the indent asked for is 15, so the caption starts 2 + 15 = 17 pixels in,
    // 2.5 pixels past the check box that ends at 14.5. Other buttons pass -1 in place of an
    // indent.
    captions.push_back(FitCaption(text.text.Translated(), Font(text.font), width,
                                  IsTypeFilter(text.id) ? kFilterCaptionIndent : -1));
  }
  // The captions were added in the order of kButtonTexts, so the same index joins a caption to its
  // table row.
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
  for (const mainlayout::ButtonPlacement& placement : mainlayout::kButtons) {
    SkinButton* button = buttons_.at(placement.id);
    // Enabled and visible are set apart from each other: a button that starts disabled is still
    // visible, and one that starts hidden is enabled, so making it visible is enough to bring it
    // into use.
    button->setEnabled(placement.start != mainlayout::Start::Disabled);
    button->setVisible(placement.start != mainlayout::Start::Hidden);
  }
}

void MainWindowControls::BuildTexts() {
  for (const mainlayout::StaticPlacement& placement : mainlayout::kStatics) {
    auto* label = new SkinLabel(window_);
    label->SetLabelFont(Font(placement.font));
    label->SetFormat(mainlayout::ToTextFormat(placement.align));
    label->SetTextColour(mainlayout::ToQColor(placement.colour));
    label->SetBackgroundColour(mainlayout::ToQColor(placement.background));
    if (!placement.text.IsEmpty()) label->SetText(placement.text.Translated());
    label->setGeometry(mainlayout::ToQRect(placement.rect));
    statics_[placement.role] = label;
  }
  memoDisplay_ = new SkinEdit(window_, mainlayout::kMemoDisplay.id,
                              SkinEdit::kReadOnly | SkinEdit::kAutoVScroll);
  const QFont& memoFont = Font(skin::FontRole::Memo);
  // The size is passed in pixels. Qt reports a pixel size of -1 for a font sized in points, so the
  // memo font has to be one sized in pixels.
  memoDisplay_->SetEditFont(memoFont.pixelSize(), memoFont.bold());
  memoDisplay_->SetTextColour(mainlayout::ToQColor(mainlayout::kMemoDisplay.colour));
  memoDisplay_->SetBackgroundColour(mainlayout::ToQColor(mainlayout::kMemoDisplay.background));
  memoDisplay_->setGeometry(mainlayout::ToQRect(mainlayout::kMemoDisplay.rect));
  // The memo is for display only, so its inner editor must not take the keyboard focus from the
  // window.
  memoDisplay_->Edit()->setFocusPolicy(Qt::NoFocus);
}

void MainWindowControls::BuildSliders() {
  for (const mainlayout::SliderPlacement& placement : mainlayout::kSliders) {
    auto* slider = new SkinSlider(window_, placement.id);
    slider->SetSkin(placement.strip, placement.rect.width, placement.rect.height,
                    skin::bitmap::kSliderThumbWidth, skin::bitmap::kSliderThumbHeight);
    // Only the position is set here; the width and height went to SetSkin along with the size of
    // the thumb.
    slider->move(placement.rect.x, placement.rect.y);
    // The range is set before the selection, so the start value fits the range already in force.
    // Each slider starts at its maximum: with a rangeMax of 100 it stands at 100.
    slider->SetRangeMax(placement.rangeMax);
    slider->SetSelection(placement.rangeMax);
    if (!placement.hint.IsEmpty()) slider->setToolTip(placement.hint.Translated());
    sliders_[placement.id] = slider;

    // Each slider has a popup of its own, stored under the slider's id, so Popup() takes the same
    // id as Slider().
    auto* popup = new ColorToolTip(window_);
    popup->Create(placement.popup.width, placement.popup.height);
    popup->SetHideDelay(kPopupHideDelayMs);
    popup->SetTextColour(mainlayout::ToQColor(mainlayout::kPopupText));
    popup->SetBackgroundColour(mainlayout::ToQColor(mainlayout::kPopupBackground));
    popup->SetLabelFont(Font(skin::FontRole::A));
    popups_[placement.id] = popup;
  }
}

// The record list and the hint for an empty list take the same rectangle, so only one of them
// should show at a time; the list starts hidden. The video view starts hidden too.
void MainWindowControls::BuildList() {
  recordList_ = new RecordListPanel(window_, Font(skin::FontRole::A));
  recordList_->setGeometry(mainlayout::ToQRect(mainlayout::kRecordList));
  recordList_->hide();
  emptyHint_ = new EmptyListHint(window_, Font(skin::FontRole::A));
  emptyHint_->setGeometry(mainlayout::ToQRect(mainlayout::kRecordList));

  frontView_ = new VideoView(QStringLiteral("Video window 1"), window_);
  frontView_->setGeometry(mainlayout::ToQRect(mainlayout::kVideoArea));
  frontView_->hide();
}

// Gives null for an id without a button, so callers have to test the result, as ConnectCardMenu
// does.
SkinButton* MainWindowControls::Button(int controlId) const { return Find(buttons_, controlId); }

SkinLabel* MainWindowControls::Static(mainlayout::StaticRole role) const {
  return Find(statics_, role);
}

SkinSlider* MainWindowControls::Slider(int controlId) const { return Find(sliders_, controlId); }

ColorToolTip* MainWindowControls::Popup(int sliderId) const { return Find(popups_, sliderId); }

// The text is put together anew from the translated caption on each call, so repeated calls with
// mirrored set do not pile up marks.
void MainWindowControls::SetCameraLabel(bool mirrored) {
  const QString mark = mirrored ? QString::fromUtf16(mainlayout::kMirrorMark) : QString();
  buttons_.at(id::kCameraLabel)->setText(mark + mainlayout::kCamera1Text.Translated());
}

// The two calls take opposite values, so exactly one button of the pair is set visible and can
// receive the next click. Both ids must belong to built buttons.
void MainWindowControls::ShowTypeListed(int checkId, int uncheckId, bool listed) {
  buttons_.at(checkId)->setVisible(listed);
  buttons_.at(uncheckId)->setVisible(!listed);
}

void MainWindowControls::ShowSortOrder(bool ascending) {
  buttons_.at(id::kSortAscending)->setVisible(ascending);
  buttons_.at(id::kSortDescending)->setVisible(!ascending);
}
