#pragma once

#include <QCoreApplication>
#include <QString>

// Texts of the main window and its commands: English source texts, translated by the
// installed translation (translations/roadlog_<code>.ts, context "MainWindow").
namespace maintext {

inline QString Text(const char* source) {
  return QCoreApplication::translate("MainWindow", source);
}

// The close question asks about quitting this program (not about going back to the
// desktop).
inline constexpr const char* kQuitQuestion = QT_TRANSLATE_NOOP("MainWindow", "Quit Roadlog ?");
// The name line while playback passes over a recording it cannot play (%1: its file name;
// the line is short, so the name says the rest).
inline constexpr const char* kSkipped = QT_TRANSLATE_NOOP("MainWindow", "Skipped %1");
inline constexpr const char* kSelectDrive = QT_TRANSLATE_NOOP("MainWindow", "Select Drive");
inline constexpr const char* kLoadingError = QT_TRANSLATE_NOOP("MainWindow", "Loading Error.");
inline constexpr const char* kInvalidDrive = QT_TRANSLATE_NOOP("MainWindow", "Invalid Drive");

// The notice of a card inserted while the viewer runs (%1: where it is mounted), its title,
// its buttons, and the folder button's menu of recently opened cards.
inline constexpr const char* kCardFound =
    QT_TRANSLATE_NOOP("MainWindow", "Dashcam card found at %1 —");
inline constexpr const char* kCardFoundTitle = QT_TRANSLATE_NOOP("MainWindow", "Card found");
inline constexpr const char* kOpenCard = QT_TRANSLATE_NOOP("MainWindow", "Open");
inline constexpr const char* kDismiss = QT_TRANSLATE_NOOP("MainWindow", "Dismiss");
inline constexpr const char* kRecentCards = QT_TRANSLATE_NOOP("MainWindow", "Recent cards");
inline constexpr const char* kNoRecentCards = QT_TRANSLATE_NOOP("MainWindow", "No recent cards");
inline constexpr const char* kChooseFolder = QT_TRANSLATE_NOOP("MainWindow", "Choose folder…");

// The record list's menu: list drives (consecutive recordings) as rows that unfold; the unit
// of speeds and distances.
inline constexpr const char* kShowDrives = QT_TRANSLATE_NOOP("MainWindow", "Show drives");
inline constexpr const char* kSpeedInMph = QT_TRANSLATE_NOOP("MainWindow", "Speeds in mph");
// The menu of the open recording's (or its drive's) driving events, each opened a little
// before its peak; the kinds of event.
inline constexpr const char* kDrivingEvents = QT_TRANSLATE_NOOP("MainWindow", "Driving events");
inline constexpr const char* kHardBraking = QT_TRANSLATE_NOOP("MainWindow", "Hard braking");
inline constexpr const char* kHardAcceleration =
    QT_TRANSLATE_NOOP("MainWindow", "Hard acceleration");
inline constexpr const char* kSpeedChange = QT_TRANSLATE_NOOP("MainWindow", "Sudden speed change");
inline constexpr const char* kSharpTurn = QT_TRANSLATE_NOOP("MainWindow", "Sharp turn");
inline constexpr const char* kImpact = QT_TRANSLATE_NOOP("MainWindow", "Impact");

}  // namespace maintext
