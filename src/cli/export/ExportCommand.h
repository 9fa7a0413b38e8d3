#pragma once

#include <QByteArray>
#include <QString>

#include "export/ClipExporter.h"
#include "export/ClipPlan.h"
#include "export/ExportSource.h"
#include "export/ExportTime.h"

// What was written, for --json.
QByteArray ExportResultJson(const ExportResult& result, const ExportSettings& settings,
                            const ClipPlan& asked, const QString& outPath, const QString& gpxPath);

// One line saying what was written.
QString ExportResultText(const ExportResult& result, const ExportSettings& settings,
                         const ClipPlan& asked, const QString& outPath);
