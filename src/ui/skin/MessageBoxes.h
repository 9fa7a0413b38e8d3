#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QWidget;

// What the message-box operations need from the window that opens a box: the window to
// disable while the box is open (none before the main window exists), the language and
// the fonts.
class IMessageBoxOwner {
 public:
  enum FontRole { kFirstLineFont, kSecondLineFont, kButtonFont };
  virtual ~IMessageBoxOwner() = default;
  virtual QWidget* MessageBoxOwnerWindow() const = 0;
  virtual int MessageBoxLanguage() const = 0;
  virtual QFont MessageBoxFont(FontRole role) const = 0;
};

// Flags in the style of the system message box.
inline constexpr int kMbYesNo = 4;
inline constexpr int kMbWarning = 48;
inline constexpr int kMbInformation = 64;

// Each operation shows the skinned modal box and returns 1 for Yes / the first choice and
// 2 otherwise. A null owner means no owner window, the build's language and default fonts.
//
// progress 1: a wait notice without buttons that swallows every key (CloseMessageBox
// removes it); reEnable 1: enable the owner window again when the box goes away.
int ShowMessageBox(IMessageBoxOwner* owner, int flags, const QString& text, int progress,
                   int reEnable);
// A Yes/No box whose buttons read first and second.
int AskTwoChoices(IMessageBoxOwner* owner, const QString& text, const QString& first,
                  const QString& second);
// A Yes/No box with its top-left corner at the given screen point.
int AskAt(IMessageBoxOwner* owner, const QString& text, const QPoint& topLeft);
// An information box with its text left-aligned.
int ShowNotice(IMessageBoxOwner* owner, const QString& text, int progress, int reEnable);
// Hides and closes the open message box, if any (the way a wait notice is taken away).
// Returns true when a box was found.
bool CloseMessageBox();
