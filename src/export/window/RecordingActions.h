#pragma once

#include <QStandardPaths>
#include <QString>

class QMenu;
class QWidget;

// The record list's context-menu entries for one recording: "Export clip..." (the export
// dialog), "Export GPX track..." (a save dialog, then the recording's track) and "Open
// containing folder" (the desktop's file manager), in the installed language. `parent` owns
// the dialogs.
void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath,
                         int languageIndex);

// Writes the whole recording's GPS track as GPX; empty on success, else the reason in the
// installed language.
QString ExportRecordingGpx(const QString& recordingPath, const QString& gpxPath,
                           int languageIndex);

// The user's standard folder of that kind when it exists, else the home folder: a place a
// save path can be suggested in without a "folder does not exist" failure.
QString ExistingUserFolder(QStandardPaths::StandardLocation location);
