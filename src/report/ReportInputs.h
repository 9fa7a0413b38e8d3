#pragma once

#include <QString>

#include "report/ReportPage.h"

class MetadataTimeline;

// The report page's inputs for one second of an open recording, from its telemetry tables.
// hasMetadata: the recording has a metadata track (it then has G-sensor and GPS tables).
// position: the playback position in whole seconds; the tables are read at the same second.
ReportPageInputs MakeReportInputs(const MetadataTimeline& timeline, bool hasMetadata, int position,
                                  const QString& fileNameLabel, int channels, const QString& memo,
                                  int languageIndex);
