/*
 * Fills menus with the export entries of a recording, a drive or a driving event, and carries out
 * what they start. The clip entries all lead to OpenExportDialog, which differs only in the range
 * it is given; the GPX entry asks for a path and writes the track at once through
 * ExportRecordingGpx. The card's list in ExportContext supplies a recording's rear file and later
 * chapters, and a recording missing from it is treated as a single file.
 */
#include "export/window/RecordingActions.h"

#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

#include "export/ClipExporter.h"
#include "export/window/ExportClipDialog.h"
#include "export/window/ExportTexts.h"
#include "playback/formats/Mp4Index.h"

QString ExportRecordingGpx(const QString& recordingPath, const QString& gpxPath,
                           [[maybe_unused]] int languageIndex, const QStringList& laterChapters) {
  ClipPlan plan;
  for (const QString& path : QStringList{recordingPath} + laterChapters) {
    // Each file becomes one piece from its start to its full length, and the plan's end is their
    // sum: 60000, 60000 and 30000 ms give 150000. One unreadable file ends the export before the
    // output is opened.
    const RecordingFacts facts = ProbeRecording(path);
    if (!facts.loadable)
      return exporttext::Text(exporttext::kCannotRead).arg(QFileInfo(path).fileName());
    ClipPiece piece;
    piece.path = path;
    piece.toMs = facts.durationMs;
    plan.pieces.push_back(piece);
    plan.toMs += facts.durationMs;
  }
  QSaveFile file(gpxPath);
  // QSaveFile replaces the target only in commit(), so a failure in any of these steps leaves an
  // older file of that name as it was.
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(ClipGpx(plan, QFileInfo(recordingPath).completeBaseName())) < 0 || !file.commit())
    return exporttext::Text(exporttext::kCannotWrite).arg(gpxPath, file.errorString());
  return {};
}

QString ExistingUserFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  // Qt may return an empty path, or one whose folder was never created; both fall back to the home
  // folder.
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

namespace {
// An event's clip starts this long before the jolt and ends this long after it.
constexpr int64_t kEventMarginMs = 10000;
}  // namespace

// The result points into context.cardRecordings, so it must not be kept beyond that list. The path
// has to match exactly; null means not listed.
const DriveRecording* ListedRecording(const ExportContext& context, const QString& path) {
  for (const DriveRecording& recording : context.cardRecordings)
    if (recording.path == path) return &recording;
  return nullptr;
}

void OpenExportDialog(QWidget* parent, const QString& recordingPath, int64_t fromMs, int64_t toMs,
                      const ExportContext& context) {
  // A recording of a file per camera offers the layouts with its rear camera.
  const DriveRecording* listed = ListedRecording(context, recordingPath);
  auto* dialog = new ExportClipDialog(recordingPath, context.languageIndex, parent,
                                      listed ? listed->rearPath : QString());
  dialog->SetSpeedUnit(context.unit);
  dialog->SetCardRecordings(context.cardRecordings);
  // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The whole recording by default: an action camera's runs on through its chapter files.
  if (toMs < 0 && listed && !listed->laterChapters.isEmpty()) {
    toMs = 0;
    for (const QString& file : QStringList{recordingPath} + listed->laterChapters)
      toMs += std::max<int64_t>(ReadMp4DurationMs(file), 0);
  }
  // A negative time means "not given" and leaves the constructor's default. Setting a box here
  // also updates its clock label, as the signal is connected by now.
  if (toMs >= 0) dialog->ToBox()->setValue(static_cast<double>(toMs) / 1000.0);
  if (fromMs >= 0) dialog->FromBox()->setValue(static_cast<double>(fromMs) / 1000.0);
  dialog->open();
}

void AddDriveExportAction(QMenu* menu, QWidget* parent, const QString& firstRecordingPath,
                          int64_t lengthMs, const ExportContext& context) {
  // The entry is triggered after this function has returned, so the lambda holds its own copies of
  // the path and context.
  menu->addAction(exporttext::Text(exporttext::kExportDriveEntry), parent,
                  [=] { OpenExportDialog(parent, firstRecordingPath, 0, lengthMs, context); });
}

void AddEventExportAction(QMenu* menu, QWidget* parent, const QString& recordingPath,
                          int64_t eventStartMs, int64_t eventEndMs, const ExportContext& context) {
  menu->addAction(exporttext::Text(exporttext::kExportEventEntry), parent, [=] {
    // An event from 4000 to 6000 ms gives 0 to 16000: the start is held at zero, but the end may
    // pass the recording's own length and run into the drive's next one.
    OpenExportDialog(parent, recordingPath, std::max<int64_t>(0, eventStartMs - kEventMarginMs),
                     eventEndMs + kEventMarginMs, context);
  });
}

void AddRecordingActions(QMenu* menu, QWidget* parent, const QString& recordingPath,
                         const ExportContext& context) {
  const QFileInfo info(recordingPath);
  menu->addAction(exporttext::Text(exporttext::kExportClipEntry), parent,
                  [parent, recordingPath, context] {
                    OpenExportDialog(parent, recordingPath, -1, -1, context);
                  });
  const DriveRecording* listed = ListedRecording(context, recordingPath);
  // The chapters are copied out now, because the pointer into the caller's context may no longer
  // hold when the entry is clicked.
  const QStringList chapters = listed ? listed->laterChapters : QStringList();
  const int languageIndex = context.languageIndex;
  menu->addAction(exporttext::Text(exporttext::kExportGpxEntry), parent,
                  [parent, info, languageIndex, chapters] {
                    const QString suggested =
                        QDir(ExistingUserFolder(QStandardPaths::DocumentsLocation))
                            .filePath(info.completeBaseName() + QStringLiteral(".gpx"));
                    const QString title = exporttext::Text(exporttext::kExportGpxTitle);
                    const QString path = QFileDialog::getSaveFileName(
                        parent, title, suggested, exporttext::Text(exporttext::kGpxFilter));
                    // An empty path means the user cancelled, which is no error to report.
                    if (path.isEmpty()) return;
                    if (const QString error =
                            ExportRecordingGpx(info.filePath(), path, languageIndex, chapters);
                        !error.isEmpty())
                      QMessageBox::warning(parent, title, error);
                  });
  menu->addAction(exporttext::Text(exporttext::kOpenFolderEntry), parent,
                  [info] { QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath())); });
}
