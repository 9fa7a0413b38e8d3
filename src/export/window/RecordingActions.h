#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "app/DriveSettings.h"
#include "export/ClipPlan.h"

class QMenu;
class QWidget;

// The record list's context-menu entries for one recording: "Export clip..." (the export
// dialog, its overlay's speed in `unit`), "Export GPX track..." (a save dialog, then the
// recording's track) and "Open containing folder" (the desktop's file manager), in the
// installed language. `parent` owns
// the dialogs. rearPath: the rear camera's own file of a recording kept as a file per camera
// (the clip composes it with the front one), empty for one file.
void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath,
                         int languageIndex, SpeedUnit unit = SpeedUnit::kKilometres,
                         const QString& rearPath = QString(),
                         const QStringList& laterChapters = {});

// What the drive and event exports start from: the recordings of the card as the viewer
// lists them (the range runs on into the drive's next recordings among them), the language
// and the overlay's unit.
struct ExportContext {
  std::vector<DriveRecording> cardRecordings;  // CardDriveRecordings of the viewer's table
  int languageIndex = 0;
  SpeedUnit unit = SpeedUnit::kKilometres;
};

// Opens the export dialog on a recording with the range [fromMs, toMs) set.
void OpenExportDialog(QWidget* parent, const QString& recordingPath, int64_t fromMs, int64_t toMs,
                      const ExportContext& context);
// "Export drive..." (from the start of its first recording over its length) and "Export
// event..." (a range around an event of a recording).
void AddDriveExportAction(QMenu* menu, QWidget* parent, const QString& firstRecordingPath,
                          int64_t lengthMs, const ExportContext& context);
void AddEventExportAction(QMenu* menu, QWidget* parent, const QString& recordingPath,
                          int64_t eventStartMs, int64_t eventEndMs, const ExportContext& context);

// Writes the whole recording's GPS track as GPX (a recording of chapter files: the later
// chapters' tracks follow the first's); empty on success, else the reason in the installed
// language.
QString ExportRecordingGpx(const QString& recordingPath, const QString& gpxPath, int languageIndex,
                           const QStringList& laterChapters = {});

// The user's standard folder of that kind when it exists, else the home folder: a place a
// save path can be suggested in without a "folder does not exist" failure.
QString ExistingUserFolder(QStandardPaths::StandardLocation location);
