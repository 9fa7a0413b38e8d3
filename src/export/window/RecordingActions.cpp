#include "export/window/RecordingActions.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "export/ClipExporter.h"
#include "export/window/ExportClipDialog.h"
#include "export/window/ExportTexts.h"

QString ExportRecordingGpx(const QString& recordingPath, const QString& gpxPath,
                           [[maybe_unused]] int languageIndex) {
  const RecordingFacts facts = ProbeRecording(recordingPath);
  if (!facts.loadable)
    return exporttext::Text(exporttext::kCannotRead).arg(QFileInfo(recordingPath).fileName());
  ClipPlan plan;
  ClipPiece piece;
  piece.path = recordingPath;
  piece.toMs = facts.durationMs;
  plan.pieces.push_back(piece);
  plan.toMs = facts.durationMs;
  QSaveFile file(gpxPath);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(ClipGpx(plan, QFileInfo(recordingPath).completeBaseName())) < 0 || !file.commit())
    return exporttext::Text(exporttext::kCannotWrite).arg(gpxPath, file.errorString());
  return {};
}

QString ExistingUserFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath,
                         int languageIndex) {
  const QFileInfo info(recordingPath);
  menu->addAction(exporttext::Text(exporttext::kExportClipEntry), parent,
                  [parent, recordingPath, languageIndex] {
                    auto* dialog = new ExportClipDialog(recordingPath, languageIndex, parent);
                    dialog->setAttribute(Qt::WA_DeleteOnClose);
                    dialog->open();
                  });
  menu->addAction(exporttext::Text(exporttext::kExportGpxEntry), parent, [parent, info,
                                                                          languageIndex] {
    const QString suggested =
        QDir(ExistingUserFolder(QStandardPaths::DocumentsLocation))
            .filePath(info.completeBaseName() + QStringLiteral(".gpx"));
    const QString title = exporttext::Text(exporttext::kExportGpxTitle);
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested,
                                                      exporttext::Text(exporttext::kGpxFilter));
    if (path.isEmpty()) return;
    if (const QString error = ExportRecordingGpx(info.filePath(), path, languageIndex);
        !error.isEmpty())
      QMessageBox::warning(parent, title, error);
  });
  menu->addAction(exporttext::Text(exporttext::kOpenFolderEntry), parent,
                  [info] { QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath())); });
}
