#pragma once

#include <QString>
#include <QStringList>

#include "export/ClipPlan.h"
#include "export/ExportTime.h"
#include "library/RecEntry.h"

// Plans the range for a RECORDING (a recording file; the drive may continue into the
// recordings of its folder) or a FOLDER (a card or folder, scanned like the viewer scans it,
// without writing anything; the times must then be times of the drive; each row brings its
// camera files). A RECORDING kept as a file per camera names its rear camera's file in
// rearPath: the range then stays within that recording.
ClipPlan PlanExportOf(const QString& input, const ExportTime& from, const ExportTime& to,
                      const QString& rearPath = QString());

// The recordings of a card's scanned table (folder ends with "/") as the plan takes them:
// each row's front file, its start and type, its rear camera's own file and later chapters.
// Reads no file.
std::vector<DriveRecording> CardDriveRecordings(const QString& folder, const RecordingTable& table);

// Plans the range for the recording whose front file is `recording` among the recordings of
// a card the caller has listed (CardDriveRecordings of the viewer's table, whatever folders
// of the card they lie in): the times are seconds of that recording, and the range may
// continue into the recordings of its drive.
ClipPlan PlanExportAmong(const std::vector<DriveRecording>& cardRecordings,
                         const QString& recording, const ExportTime& from, const ExportTime& to);
