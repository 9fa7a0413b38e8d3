#pragma once

#include <QString>

class QMenu;
class QWidget;

// The record list's context-menu entries for one recording: "Export clip..." (the export
// dialog), "Export GPX track..." (a save dialog, then the recording's track) and "Open
// containing folder" (the desktop's file manager), in the viewer's language. `parent` owns
// the dialogs.
void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath,
                         int languageIndex);

// Writes the whole recording's GPS track as GPX; empty on success, else the reason in the
// language.
QString ExportRecordingGpx(const QString& recordingPath, const QString& gpxPath,
                           int languageIndex);
