/*
 * Shows the skinned modal box in several variants. The show and ask functions build a Box from the
 * owner, set the fields their operation needs and return the result of exec(). Because exec()
 * keeps the caller waiting in an event loop, CloseMessageBox has to be called from code that runs
 * inside that loop. No pointer to the open box is kept here; CloseMessageBox finds it by its title
 * among the top-level windows.
 */
#include "ui/skin/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "app/Language.h"
#include "ui/skin/SkinMessageBox.h"
#include "ui/skin/SkinFont.h"

namespace {

// Without an owner the box takes the main window's fonts of the build language: B for the
// first line, A for the rest.
QFont DefaultFont(IMessageBoxOwner::FontRole role) {
  return SkinFont(role == IMessageBoxOwner::kFirstLineFont ? skin::FontRole::B : skin::FontRole::A,
                  kBuildLanguageIndex);
}

// Fills a box from the owner; the caller sets what the operation needs and runs it.
struct Box {
  // The owner may be null, so it is tested at each use. Window and language go in through the
  // dialog's constructor, while the fonts are assigned afterwards and so must be set before
  // exec().
  explicit Box(IMessageBoxOwner* owner)
      : dialog(owner ? owner->MessageBoxOwnerWindow() : nullptr,
               owner ? owner->MessageBoxLanguage() : kBuildLanguageIndex) {
    auto font = [owner](IMessageBoxOwner::FontRole role) {
      return owner ? owner->MessageBoxFont(role) : DefaultFont(role);
    };
    dialog.firstLineFont = font(IMessageBoxOwner::kFirstLineFont);
    dialog.secondLineFont = font(IMessageBoxOwner::kSecondLineFont);
    dialog.buttonFont = font(IMessageBoxOwner::kButtonFont);
  }
  SkinMessageBox dialog;
};

}  // namespace

int ShowMessageBox(IMessageBoxOwner* owner, int flags, const QString& text, int progress,
                   int reEnable) {
  Box box(owner);
  box.dialog.kind = flags;
  box.dialog.firstLine = text;
  // Just the value 1 switches the notice on; 2 or -1 counts as off, unlike a plain conversion to
  // bool.
  box.dialog.waitNotice = progress == 1;
  box.dialog.reEnableOwner = reEnable == 1;
  return box.dialog.exec();
}

int AskTwoChoices(IMessageBoxOwner* owner, const QString& text, const QString& first,
                  const QString& second) {
  Box box(owner);
  box.dialog.kind = SkinMessageBox::kYesNo;
  box.dialog.firstLine = text;
  box.dialog.firstCaption = first;
  box.dialog.secondCaption = second;
  return box.dialog.exec();
}

int AskAt(IMessageBoxOwner* owner, const QString& text, const QPoint& topLeft) {
  Box box(owner);
  box.dialog.kind = SkinMessageBox::kYesNo;
  box.dialog.firstLine = text;
  box.dialog.placement = QRect(topLeft, QSize(SkinMessageBox::kWidth, SkinMessageBox::kHeight));
  return box.dialog.exec();
}

int ShowNotice(IMessageBoxOwner* owner, const QString& text, int progress, int reEnable) {
  Box box(owner);
  box.dialog.kind = SkinMessageBox::kInformation;
  box.dialog.firstLine = text;
  box.dialog.centreFirstLine = false;
  box.dialog.waitNotice = progress == 1;
  box.dialog.reEnableOwner = reEnable == 1;
  return box.dialog.exec();
}

bool CloseMessageBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The title is the mark of a message box, and a hidden window that bears it is passed over.
    // The first visible match ends the search, so one call closes at most one box.
    if (window->windowTitle() == SkinMessageBox::Title() && window->isVisible()) {
      window->hide();
      if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
      } else {
        window->close();
      }
      return true;
    }
  }
  return false;
}
