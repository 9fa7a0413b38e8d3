/*
 * Saves the grabbed pictures through WriteCapture and picks the message from the status it
 * returns: silence, a warning with the reason, or a question that can open the folder. The result
 * goes back to the caller unchanged, after the user has answered the box.
 */
#include "report/window/CaptureCommand.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

#include "ui/skin/MessageBoxes.h"

namespace {

// A text of this file in the installed language (English when none is).
QString TranslatedText(const char* source) {
  // The context string must equal the one in the QT_TRANSLATE_NOOP lines below, or the lookup
  // finds nothing and returns the English source.
  return QCoreApplication::translate("CaptureCommand", source);
}

// The macro only marks the text for the translation tools; the lookup happens at each call, so a
// translator installed later still takes effect.
constexpr const char* kComplete = QT_TRANSLATE_NOOP("CaptureCommand", "Capture Complete.");
constexpr const char* kOpen = QT_TRANSLATE_NOOP("CaptureCommand", "Open");
constexpr const char* kClose = QT_TRANSLATE_NOOP("CaptureCommand", "Close");
constexpr const char* kFailed = QT_TRANSLATE_NOOP("CaptureCommand", "Capture Failed.");

}  // namespace

CaptureCommand::CaptureCommand(IMessageBoxOwner* boxOwner, int languageIndex, QString folder)
    : boxOwner_(boxOwner),
      languageIndex_(languageIndex),
      folder_(std::move(folder)),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  // Guarantees that folder_, and with it Folder(), ends in a slash.
  if (!folder_.endsWith(u'/')) folder_ += u'/';
}

CaptureResult CaptureCommand::Run(const QImage& front, const QImage& rear, const QDateTime& when) {
  CaptureResult result = WriteCapture(folder_, when, front, rear);
  switch (result.status) {
    case CaptureResult::kNoPicture:
      break;
    case CaptureResult::kFailed:
      ShowMessageBox(boxOwner_, kMbWarning, FailedText() + u'\n' + result.error, 0, 1);
      break;
    case CaptureResult::kSaved:
      // Answer 1 is the first choice, Open; any other answer leaves the folder closed.
      if (AskTwoChoices(boxOwner_, CompleteText(), TranslatedText(kOpen), TranslatedText(kClose)) ==
          1) {
        // cleanPath drops the trailing slash the constructor made sure of.
        opener_(QUrl::fromLocalFile(QDir::cleanPath(folder_)));
      }
      break;
  }
  return result;
}

QString CaptureCommand::CompleteText() { return TranslatedText(kComplete); }

QString CaptureCommand::FailedText() { return TranslatedText(kFailed); }
