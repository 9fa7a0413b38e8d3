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

QString ExportRecordingGpx(const QString& recordingPath, const QString& gpxPath) {
  const RecordingFacts facts = ProbeRecording(recordingPath);
  if (!facts.loadable)
    return QStringLiteral("%1 cannot be read").arg(QFileInfo(recordingPath).fileName());
  ClipPlan plan;
  ClipPiece piece;
  piece.path = recordingPath;
  piece.toMs = facts.durationMs;
  plan.pieces.push_back(piece);
  plan.toMs = facts.durationMs;
  QSaveFile file(gpxPath);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(ClipGpx(plan, QFileInfo(recordingPath).completeBaseName())) < 0 || !file.commit())
    return QStringLiteral("cannot write %1: %2").arg(gpxPath, file.errorString());
  return {};
}

QString ExistingUserFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath) {
  const QFileInfo info(recordingPath);
  menu->addAction(QStringLiteral("Export clip..."), parent, [parent, recordingPath] {
    auto* dialog = new ExportClipDialog(recordingPath, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
  });
  menu->addAction(QStringLiteral("Export GPX track..."), parent, [parent, info] {
    const QString suggested = QDir(ExistingUserFolder(QStandardPaths::DocumentsLocation))
                                  .filePath(info.completeBaseName() + QStringLiteral(".gpx"));
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Export GPX track"), suggested, QStringLiteral("GPX track (*.gpx)"));
    if (path.isEmpty()) return;
    if (const QString error = ExportRecordingGpx(info.filePath(), path); !error.isEmpty())
      QMessageBox::warning(parent, QStringLiteral("Export GPX track"), error);
  });
  menu->addAction(QStringLiteral("Open containing folder"), parent,
                  [info] { QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath())); });
}
