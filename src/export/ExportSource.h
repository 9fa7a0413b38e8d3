#pragma once

#include <QString>
#include <QStringList>

#include "export/ClipPlan.h"
#include "export/ExportTime.h"

// Plans the range for a RECORDING (a recording file; the drive may continue into the
// recordings of its folder) or a FOLDER (a card or folder, scanned like the viewer scans it,
// without writing anything; the times must then be times of the drive).
ClipPlan PlanExportOf(const QString& input, const ExportTime& from, const ExportTime& to);

// Plans the range for `recording` among the recordings of a card the caller has listed (the
// viewer's table, whatever folders of the card they lie in): the times are seconds of that
// recording, and the range may continue into the recordings of its drive.
ClipPlan PlanExportAmong(const QStringList& cardRecordings, const QString& recording,
                         const ExportTime& from, const ExportTime& to);
