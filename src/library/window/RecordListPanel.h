#pragma once

#include <QWidget>

#include "library/RecordList.h"
#include "playback/KeyBindings.h"

class IconListView;
class RecordRowsModel;

// The record list window: a child of the main window on its right edge with the recordings
// of the folder, one row each. List A (no scroll bar) serves tables of up to 11 recordings,
// list B (with the skinned scroll bar) larger ones; one of them is visible at a time.
// Clicks, double-clicks and the keys are reported to the main window, which decides.
class RecordListPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kListAId = 1031;
  static constexpr int kListBId = 1033;

  explicit RecordListPanel(QWidget* parent, const QFont& font);

  // Replaces the rows; the current row (if listed) is selected and scrolled into view.
  void ShowRows(const RecordListView& view);
  // The visible list.
  IconListView* VisibleList() const;
  IconListView* ListA() const { return listA_; }
  IconListView* ListB() const { return listB_; }
  const RecordRowsModel* Model() const { return model_; }

  // Selection of the visible list; -1 when none.
  int SelectedRow() const;
  void SelectRow(int row);
  void ClearSelection();
  // Marks or unmarks a row as the recording being played (item data 1 or 0).
  void SetItemData(int row, int itemData);
  // Shows or hides a row's mark for a recording with a memo or bookmarks.
  void SetNoted(int row, bool noted);

 signals:
  // The user chose a row (click or keys): its text is not empty.
  void rowSelected(int row);
  void rowDoubleClicked(int row);
  void enterPressed(int selectedRow);
  // Any other key of the key table: the viewer's command, never the list's own use of it.
  void keyCommand(KeyCommand command);

 private:
  bool RowHasText(int row) const;
  void Connect(IconListView* list);

  RecordRowsModel* model_;
  IconListView* listA_;
  IconListView* listB_;
};
