#pragma once

#include <QFont>
#include <map>

#include "ui/main/MainWindowLayout.h"
#include "ui/skin/SkinCatalogue.h"

class ColorToolTip;
class EmptyListHint;
class QWidget;
class RecordListPanel;
class SkinButton;
class SkinEdit;
class SkinLabel;
class SkinSlider;
class VideoView;

// The main window's controls, built from the layout table in the window's language: the
// buttons with their captions fitted and their start looks, the text lines, the sliders and
// their pop-ups, the memo display, the record list and the hint in its place, and the front
// video view. The window owns the widgets (they are its children); this keeps them by id and
// role. What the controls do is connected by whoever composes them. User-interface thread only.
class MainWindowControls {
 public:
  MainWindowControls(QWidget* window, int languageIndex);

  const QFont& Font(skin::FontRole role) const { return fonts_[static_cast<int>(role)]; }
  // Null for an id or role the layout does not have.
  SkinButton* Button(int controlId) const;
  SkinLabel* Static(mainlayout::StaticRole role) const;
  SkinSlider* Slider(int controlId) const;
  ColorToolTip* Popup(int sliderId) const;
  const std::map<int, SkinButton*>& Buttons() const { return buttons_; }
  const std::map<mainlayout::StaticRole, SkinLabel*>& Statics() const { return statics_; }
  SkinEdit* MemoDisplay() const { return memoDisplay_; }
  RecordListPanel* RecordList() const { return recordList_; }
  EmptyListHint* EmptyHint() const { return emptyHint_; }
  VideoView* FrontView() const { return frontView_; }

  // The camera button's caption, with the mirror mark while camera 1 is mirrored.
  void SetCameraLabel(bool mirrored);
  // The check and uncheck buttons of a type filter, which share one place.
  void ShowTypeListed(int checkId, int uncheckId, bool listed);
  // The sort buttons: the one shown turns the order the other way.
  void ShowSortOrder(bool ascending);

 private:
  void BuildButtons();
  void BuildTexts();
  void BuildSliders();
  void BuildList();

  QWidget* window_;
  int language_;
  QFont fonts_[4];
  std::map<int, SkinButton*> buttons_;
  std::map<mainlayout::StaticRole, SkinLabel*> statics_;
  std::map<int, SkinSlider*> sliders_;
  std::map<int, ColorToolTip*> popups_;
  SkinEdit* memoDisplay_ = nullptr;
  RecordListPanel* recordList_ = nullptr;
  EmptyListHint* emptyHint_ = nullptr;  // in the list's place while no card is open
  VideoView* frontView_ = nullptr;
};
