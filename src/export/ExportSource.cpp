/*
 * Turns a recording, a folder or a card's listed recordings into a ClipPlan. Both planners build
 * DriveRecording entries from file names, sort them by start, look up the index of the recording
 * the times refer to and leave the range itself to PlanClip. A folder singles out no recording, so
 * its index stays -1. Bad input comes back as a plan with its error text set.
 */
#include "export/ExportSource.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "export/ClipExporter.h"
#include "library/RecordFolderScanner.h"
#include "library/RecordName.h"

namespace {

// A name that is not a recording name leaves start and event at their defaults.
DriveRecording Recording(const QString& path) {
  DriveRecording r;
  r.path = path;
  const QString name = QFileInfo(path).fileName();
  if (IsRecordingName(name)) {
    r.start = RecordingStartFromName(name);
    r.event = MakeRecEntry(QString(), name).type != kRecTypeNormal;
  }
  return r;
}

// Stable, so recordings with the same start keep the order in which they were listed.
void SortByStart(std::vector<DriveRecording>& recordings) {
  std::stable_sort(
      recordings.begin(), recordings.end(),
      [](const DriveRecording& a, const DriveRecording& b) { return a.start < b.start; });
}

}  // namespace

ClipPlan PlanExportOf(const QString& input, const ExportTime& from, const ExportTime& to) {
  const QFileInfo info(input);
  std::vector<DriveRecording> recordings;
  int first = -1;
  if (info.isDir()) {
    RecordFolderScanner scanner(RecordFolderScanner::Options{false});
    // cleanPath turns "/media/card/" into "/media/card", so the appended slash is a single one.
    const QString folder = QDir::cleanPath(info.absoluteFilePath()) + u'/';
    for (const RecEntry& entry : scanner.ScanRecordFolder(folder))
      recordings.push_back(Recording(RecordingFilePath(folder, entry)));
    SortByStart(recordings);
    if (recordings.empty()) {
      ClipPlan plan;
      plan.error = QStringLiteral("no recordings in %1").arg(input);
      return plan;
    }
  } else if (info.isFile()) {
    const QString path = info.absoluteFilePath();
    if (IsRecordingName(info.fileName())) {
      // The drive may go on in the recordings beside it: regular files only, as the
      // viewer's scan takes them (the recording given may itself be a link).
      const QDir folder = info.absoluteDir();
      recordings.push_back(Recording(path));
      for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks)) {
        const QString sibling = folder.filePath(name);
        // The given path is in the list already; skipping it here avoids a second entry.
        if (IsRecordingName(name) && sibling != path) recordings.push_back(Recording(sibling));
      }
      SortByStart(recordings);
    } else {
      recordings.push_back(Recording(path));
    }
    // Looked up after sorting, which may have moved it: pushed first, it can end at index 5.
    for (size_t i = 0; i < recordings.size(); ++i)
      if (QFileInfo(recordings[i].path).absoluteFilePath() == path) first = static_cast<int>(i);
  } else {
    ClipPlan plan;
    plan.error = QStringLiteral("no such recording or folder: %1").arg(input);
    return plan;
  }
  return PlanClip(recordings, first, from, to, ProbeRecording);
}

ClipPlan PlanExportAmong(const QStringList& cardRecordings, const QString& recording,
                         const ExportTime& from, const ExportTime& to) {
  std::vector<DriveRecording> recordings;
  for (const QString& path : cardRecordings) recordings.push_back(Recording(path));
  SortByStart(recordings);
  int first = -1;
  for (size_t i = 0; i < recordings.size(); ++i)
    if (recordings[i].path == recording) first = static_cast<int>(i);
  // A recording absent from the list is appended, so PlanClip still gets an index for it.
  if (first < 0) {
    recordings.push_back(Recording(recording));
    first = static_cast<int>(recordings.size()) - 1;
  }
  return PlanClip(recordings, first, from, to, ProbeRecording);
}
