#pragma once

#include <QImage>
#include <QString>

#include "report/ReportPage.h"

class WorkFolder;

// Pictures of the report beside its page.
inline const QString kReportFrontPicture = QStringLiteral("_screen_front.bmp");
inline const QString kReportRearPicture = QStringLiteral("_screen_rear.bmp");
inline const QString kReportMapPicture = QStringLiteral("_map.bmp");

// Writes the report into the work folder: the page's images, the camera pictures as BMP
// (the rear one when not null), the map picture when not null, and "_report.html". Files of
// an earlier report are replaced, and a picture missing this time is removed, so the page
// never shows a picture of another moment. Returns the page's path, or an empty text with
// the reason in *error.
QString WriteReportFiles(WorkFolder& folder, const ReportPageInputs& inputs, const QImage& front,
                         const QImage& rear, const QImage& map, QString* error = nullptr);
