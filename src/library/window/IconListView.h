#pragma once

#include <QImage>
#include <QListView>
#include <array>

#include "playback/KeyBindings.h"

// One list of the record list window: rows of 20 pixels drawn by the window itself (an icon
// cut from its type's strip, the row's date and time, a dot for a recording with a memo or
// bookmarks), on black. The keys of the key table are reported to the owner (Enter with the
// row to open) and never reach the list, so they neither search the rows nor move the
// selection; other keys (arrows, Home, ...) are the list's.
class IconListView : public QListView {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 20;
  static constexpr int kIconLeft = 4;

  explicit IconListView(QWidget* parent = nullptr);

  // Icon strips for rows whose text starts with "0", "1" and anything else.
  void SetIconStrips(const std::array<QImage, 3>& strips);
  const QImage& Strip(int index) const { return strips_[static_cast<size_t>(index)]; }

 signals:
  void enterPressed();
  void keyCommand(KeyCommand command);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::array<QImage, 3> strips_;
};
