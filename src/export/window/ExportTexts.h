#pragma once

#include <QCoreApplication>
#include <QString>

#include "export/ExportLayout.h"

// Texts of the record list's context menu, the clip export dialog and the GPX export: English
// source texts, translated by the installed translation (context "ExportClip").
namespace exporttext {

inline QString Text(const char* source) {
  return QCoreApplication::translate("ExportClip", source);
}

inline constexpr const char* kExportClipEntry = QT_TRANSLATE_NOOP("ExportClip", "Export clip...");
// A drive row's entry (the whole drive) and the open recording's (a range around the driving
// event nearest the position).
inline constexpr const char* kExportDriveEntry = QT_TRANSLATE_NOOP("ExportClip", "Export drive...");
inline constexpr const char* kExportEventEntry = QT_TRANSLATE_NOOP("ExportClip", "Export event...");
inline constexpr const char* kExportGpxEntry =
    QT_TRANSLATE_NOOP("ExportClip", "Export GPX track...");
inline constexpr const char* kOpenFolderEntry =
    QT_TRANSLATE_NOOP("ExportClip", "Open containing folder");

inline constexpr const char* kExportClipTitle = QT_TRANSLATE_NOOP("ExportClip", "Export clip");
inline constexpr const char* kExportGpxTitle = QT_TRANSLATE_NOOP("ExportClip", "Export GPX track");
inline constexpr const char* kGpxFilter = QT_TRANSLATE_NOOP("ExportClip", "GPX track (*.gpx)");
inline constexpr const char* kMp4Filter = QT_TRANSLATE_NOOP("ExportClip", "MP4 video (*.mp4)");

inline constexpr const char* kFrom = QT_TRANSLATE_NOOP("ExportClip", "From");
inline constexpr const char* kTo = QT_TRANSLATE_NOOP("ExportClip", "To");
inline constexpr const char* kLayout = QT_TRANSLATE_NOOP("ExportClip", "Layout");
inline constexpr const char* kSaveAs = QT_TRANSLATE_NOOP("ExportClip", "Save as");
inline constexpr const char* kSecondsSuffix = QT_TRANSLATE_NOOP("ExportClip", " s");
inline constexpr const char* kOverlay =
    QT_TRANSLATE_NOOP("ExportClip", "Date, time, speed and position on the picture");
inline constexpr const char* kBrowse = QT_TRANSLATE_NOOP("ExportClip", "Browse...");
inline constexpr const char* kExportButton = QT_TRANSLATE_NOOP("ExportClip", "Export");
inline constexpr const char* kCancelButton = QT_TRANSLATE_NOOP("ExportClip", "Cancel");
inline constexpr const char* kCloseButton = QT_TRANSLATE_NOOP("ExportClip", "Close");
inline constexpr const char* kExporting = QT_TRANSLATE_NOOP("ExportClip", "Exporting...");
inline constexpr const char* kCancelling = QT_TRANSLATE_NOOP("ExportClip", "Cancelling...");
inline constexpr const char* kCancelled = QT_TRANSLATE_NOOP("ExportClip", "Export cancelled.");
// %1 the written file, %2 its length in seconds.
inline constexpr const char* kSaved = QT_TRANSLATE_NOOP("ExportClip", "Saved %1 (%2 s).");
// %1 a file name.
inline constexpr const char* kCannotRead = QT_TRANSLATE_NOOP("ExportClip", "%1 cannot be read.");
// %1 a file, %2 the reason.
inline constexpr const char* kCannotWrite = QT_TRANSLATE_NOOP("ExportClip", "Cannot write %1: %2");

// The layout names the dialog offers.
inline constexpr const char* kLayoutPip = QT_TRANSLATE_NOOP("ExportClip", "Picture in picture");
inline constexpr const char* kLayoutSideBySide = QT_TRANSLATE_NOOP("ExportClip", "Side by side");
inline constexpr const char* kLayoutFront = QT_TRANSLATE_NOOP("ExportClip", "Front camera");
inline constexpr const char* kLayoutRear = QT_TRANSLATE_NOOP("ExportClip", "Rear camera");

inline QString LayoutText(ExportLayout layout) {
  switch (layout) {
    case ExportLayout::kPip:
      return Text(kLayoutPip);
    case ExportLayout::kSideBySide:
      return Text(kLayoutSideBySide);
    case ExportLayout::kFront:
      return Text(kLayoutFront);
    case ExportLayout::kRear:
      return Text(kLayoutRear);
  }
  return {};
}

}  // namespace exporttext
