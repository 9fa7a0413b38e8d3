#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "app/DriveSettings.h"
#include "export/ClipPlan.h"

class QMenu;
class QWidget;

// What the drive and event exports start from: the recordings of the card as the viewer
// lists them (the range runs on into the drive's next recordings among them), the language
// and the overlay's unit.
struct ExportContext {
  std::vector<DriveRecording> cardRecordings;  // CardDriveRecordings of the viewer's table
  int languageIndex = 0;
  SpeedUnit unit = SpeedUnit::kKilometres;
};

// The record list's context-menu entries for one recording (`recordingPath`, its front
// camera's file): "Export clip..." (the export dialog, its range free to run on into the
// drive's next recordings among the card's, its overlay's speed in the context's unit),
// "Export GPX track..." (a save dialog, then the recording's track, every chapter file's)
// and "Open containing folder" (the desktop's file manager), in the installed language.
// `parent` owns the dialogs. The recording's rear camera file and chapter files are its
// entry's in the context's card recordings.
void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath,
                         const ExportContext& context);

// The card recording of the context whose front file is `path`; null when it lists none.
const DriveRecording* ListedRecording(const ExportContext& context, const QString& path);
// Opens the export dialog on a recording with the range [fromMs, toMs) set (-1: the
// dialog's own, the whole recording).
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
