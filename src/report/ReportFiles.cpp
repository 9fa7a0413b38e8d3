/*
 * Brings the work folder to the state of one report: fixed page images first, then the front, rear
 * and map pictures, and the page last. The first picture that fails ends the work, so the page is
 * written only when the pictures it refers to are in place.
 */
#include "report/ReportFiles.h"

#include <QFile>

#include "app/WorkFolder.h"
#include "report/PictureFiles.h"

namespace {

bool WritePicture(WorkFolder& folder, const QString& name, const QImage& picture, bool bmp24,
                  QString* error) {
  const QString path = folder.FilePath(name);
  // A null picture counts as success, since a recording may have no rear camera or no position.
  if (picture.isNull()) {
    QFile::remove(path);
    return true;
  }
  return bmp24 ? SaveBmp24(picture, path, error)
               : SaveFrame(picture, path, FrameFileFormat::Bmp, error);
}

}  // namespace

QString WriteReportFiles(WorkFolder& folder, const ReportPageInputs& inputs, const QImage& front,
                         const QImage& rear, const QImage& map, QString* error) {
  if (!folder.IsValid()) {
    if (error) *error = QStringLiteral("The work folder could not be created");
    return QString();
  }
  folder.ExtractReportFiles();
  // The flag picks the writer: the camera pictures go through Qt's BMP writer, the map through the
  // 24-bit one.
  if (!WritePicture(folder, kReportFrontPicture, front, false, error) ||
      !WritePicture(folder, kReportRearPicture, rear, false, error) ||
      !WritePicture(folder, kReportMapPicture, map, true, error)) {
    return QString();
  }
  QString page = folder.FilePath(kReportPageFileName);
  if (!WriteReportPage(page, inputs, error)) return QString();
  return page;
}
