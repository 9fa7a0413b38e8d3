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
                           int languageIndex) {
  const RecordingFacts facts = ProbeRecording(recordingPath);
  if (!facts.loadable)
    return Tr(exporttext::kCannotRead, languageIndex).arg(QFileInfo(recordingPath).fileName());
  ClipPlan plan;
  ClipPiece piece;
  piece.path = recordingPath;
  piece.toMs = facts.durationMs;
  plan.pieces.push_back(piece);
  plan.toMs = facts.durationMs;
  QSaveFile file(gpxPath);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(ClipGpx(plan, QFileInfo(recordingPath).completeBaseName())) < 0 || !file.commit())
    return Tr(exporttext::kCannotWrite, languageIndex).arg(gpxPath, file.errorString());
  return {};
}

QString ExistingUserFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath,
                         int languageIndex, const QString& rearPath) {
  const QFileInfo info(recordingPath);
  menu->addAction(Tr(exporttext::kExportClipEntry, languageIndex), parent,
                  [parent, recordingPath, languageIndex, rearPath] {
                    auto* dialog =
                        new ExportClipDialog(recordingPath, languageIndex, parent, rearPath);
                    dialog->setAttribute(Qt::WA_DeleteOnClose);
                    dialog->open();
                  });
  menu->addAction(Tr(exporttext::kExportGpxEntry, languageIndex), parent, [parent, info,
                                                                          languageIndex] {
    const QString suggested =
        QDir(ExistingUserFolder(QStandardPaths::DocumentsLocation))
            .filePath(info.completeBaseName() + QStringLiteral(".gpx"));
    const QString title = Tr(exporttext::kExportGpxTitle, languageIndex);
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested,
                                                      Tr(exporttext::kGpxFilter, languageIndex));
    if (path.isEmpty()) return;
    if (const QString error = ExportRecordingGpx(info.filePath(), path, languageIndex);
        !error.isEmpty())
      QMessageBox::warning(parent, title, error);
  });
  menu->addAction(Tr(exporttext::kOpenFolderEntry, languageIndex), parent,
                  [info] { QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath())); });
}
