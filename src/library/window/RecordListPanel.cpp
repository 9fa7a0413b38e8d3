/*
 * Puts two list views over one shared row model and forwards what happens in them as the panel's
 * signals. ShowRows fills the model, chooses the list and then sets the selection. Each list has a
 * selection model of its own, so SelectedRow and SelectRow go through VisibleList(), while the
 * rows and their marks are common to both.
 */
#include "library/window/RecordListPanel.h"

#include <QItemSelectionModel>

#include "library/RecordRowsModel.h"
#include "library/window/IconListView.h"
#include "ui/skin/SkinScrollBars.h"
#include "ui/skin/SkinBitmaps.h"
#include "ui/skin/SkinCatalogue.h"

namespace {
constexpr int kWidth = 198;
// 234 pixels hold 11 whole rows of 20 (220); a twelfth would need 240.
constexpr int kHeight = 234;
}  // namespace

RecordListPanel::RecordListPanel(QWidget* parent, const QFont& font) : QWidget(parent) {
  setAttribute(Qt::WA_StyledBackground, false);
  model_ = new RecordRowsModel(this);
  const std::array<QImage, 3> strips = {LoadSkinImage(skin::bitmap::kIconStripNormal),
                                        LoadSkinImage(skin::bitmap::kIconStripEvent),
                                        LoadSkinImage(skin::bitmap::kIconStripUser)};
  listA_ = new IconListView(this);
  listB_ = new IconListView(this);
  for (IconListView* list : {listA_, listB_}) {
    list->setModel(model_);
    list->setFont(font);
    list->SetIconStrips(strips);
    list->setGeometry(0, 0, kWidth, kHeight);
    // Must follow setModel(), which gives the list the selection model that Connect listens to.
    Connect(list);
  }
  listA_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SkinScrollBars::Attach(skin::bitmap::kScrollBarSkin, listB_);
  listB_->hide();
  resize(kWidth, kHeight);
}

void RecordListPanel::Connect(IconListView* list) {
  // Clicks and arrow keys alike change the selection.
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this, list](const QItemSelection& selected) {
            // Clearing a selection arrives here with nothing newly selected and is not reported.
            // SelectRow uses the same signal, so a change it makes is reported too.
            if (list != VisibleList() || selected.indexes().isEmpty()) return;
            const int row = selected.indexes().first().row();
            if (RowHasText(row)) emit rowSelected(row);
          });
  connect(list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (RowHasText(index.row())) emit rowDoubleClicked(index.row());
  });
  connect(list, &IconListView::enterPressed, this, [this] { emit enterPressed(SelectedRow()); });
  connect(list, &IconListView::keyCommand, this, &RecordListPanel::keyCommand);
}

bool RecordListPanel::RowHasText(int row) const {
  return row >= 0 && row < model_->Rows().size() && !model_->Rows()[row].displayText.isEmpty();
}

IconListView* RecordListPanel::VisibleList() const {
  // isVisibleTo() ignores whether the panel itself is shown, so the choice also holds while the
  // panel is hidden.
  return listB_->isVisibleTo(this) ? listB_ : listA_;
}

void RecordListPanel::ShowRows(const RecordListView& view) {
  model_->SetRows(view.rows);
  // The lists are switched before the selection is set, because SelectRow works on the visible
  // one.
  listA_->setVisible(!view.useListB);
  listB_->setVisible(view.useListB);
  if (view.currentRow >= 0) {
    SelectRow(view.currentRow);
  } else {
    ClearSelection();
  }
}

int RecordListPanel::SelectedRow() const {
  const QModelIndexList selected = VisibleList()->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void RecordListPanel::SelectRow(int row) {
  IconListView* list = VisibleList();
  const QModelIndex index = model_->index(row);
  // A row outside the model leaves the selection as it was.
  if (!index.isValid()) return;
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(index);
}

void RecordListPanel::ClearSelection() {
  // The hidden list is cleared too, so no old selection comes back when it is shown again.
  for (IconListView* list : {listA_, listB_}) list->selectionModel()->clearSelection();
}

void RecordListPanel::SetItemData(int row, int itemData) { model_->SetItemData(row, itemData); }

void RecordListPanel::SetNoted(int row, bool noted) { model_->SetNoted(row, noted); }
