#include "export/ExportSource.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "export/ClipExporter.h"
#include "library/Drives.h"
#include "library/RecordFolderScanner.h"
#include "library/RecordName.h"
#include "library/RecordingFiles.h"
#include "playback/formats/Mp4Index.h"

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

// Each recording followed by its later chapter files, as the camera's next files of the
// drive: each starts where the one before ends (its length read from its movie header).
std::vector<DriveRecording> WithChapters(const std::vector<DriveRecording>& recordings) {
  std::vector<DriveRecording> expanded;
  for (const DriveRecording& recording : recordings) {
    expanded.push_back(recording);
    expanded.back().laterChapters.clear();
    DriveRecording chapter = expanded.back();
    for (const QString& next : recording.laterChapters) {
      const int64_t lengthMs = ReadMp4DurationMs(chapter.path);
      if (lengthMs < 0) break;
      chapter.path = next;
      chapter.start = chapter.start.addMSecs(lengthMs);
      expanded.push_back(chapter);
    }
  }
  return expanded;
}

// Stable, so recordings with the same start keep the order in which they were listed.
void SortByStart(std::vector<DriveRecording>& recordings) {
  std::stable_sort(
      recordings.begin(), recordings.end(),
      [](const DriveRecording& a, const DriveRecording& b) { return a.start < b.start; });
}

}  // namespace

std::vector<DriveRecording> CardDriveRecordings(const QString& folder,
                                                const RecordingTable& table) {
  std::vector<DriveRecording> recordings;
  for (const RecEntry& entry : table) {
    const RecordingFiles files = FilesOf(folder, entry);
    DriveRecording recording = Recording(files.MainPath());
    // Another camera's file names its start its own way: the scan's start is the row's.
    if (!recording.start.isValid()) {
      recording.start = drives::StartOfRecId(entry.recId);
      recording.event = entry.type != kRecTypeNormal;
    }
    // The rear camera's own file when each camera has one; the clip composes front and rear.
    recording.rearPath = files.RearPath();
    recording.laterChapters = QStringList(files.laterChapters.begin(), files.laterChapters.end());
    recordings.push_back(recording);
  }
  return recordings;
}

ClipPlan PlanExportOf(const QString& input, const ExportTime& from, const ExportTime& to,
                      const QString& rearPath) {
  const QFileInfo info(input);
  std::vector<DriveRecording> recordings;
  int first = -1;
  if (info.isDir()) {
    RecordFolderScanner scanner(RecordFolderScanner::Options{false});
    const QString folder = QDir::cleanPath(info.absoluteFilePath()) + u'/';
    recordings = WithChapters(CardDriveRecordings(folder, scanner.ScanRecordFolder(folder)));
    SortByStart(recordings);
    if (recordings.empty()) {
      ClipPlan plan;
      plan.error = QStringLiteral("no recordings in %1").arg(input);
      return plan;
    }
  } else if (info.isFile()) {
    const QString path = info.absoluteFilePath();
    if (!rearPath.isEmpty()) {
      // Which recordings of the folder continue a drive of camera files is the card's to
      // say (a FOLDER export): a recording given with its rear file stands alone.
      recordings.push_back(Recording(path));
      recordings.back().rearPath = QFileInfo(rearPath).absoluteFilePath();
    } else if (IsRecordingName(info.fileName())) {
      // The drive may go on in the recordings beside it: regular files only, as the
      // viewer's scan takes them (the recording given may itself be a link).
      const QDir folder = info.absoluteDir();
      recordings.push_back(Recording(path));
      for (const QString& name : folder.entryList(QDir::Files | QDir::NoSymLinks)) {
        const QString sibling = folder.filePath(name);
        if (IsRecordingName(name) && sibling != path) recordings.push_back(Recording(sibling));
      }
      SortByStart(recordings);
    } else {
      recordings.push_back(Recording(path));
    }
    for (size_t i = 0; i < recordings.size(); ++i)
      if (QFileInfo(recordings[i].path).absoluteFilePath() == path) first = static_cast<int>(i);
  } else {
    ClipPlan plan;
    plan.error = QStringLiteral("no such recording or folder: %1").arg(input);
    return plan;
  }
  return PlanClip(recordings, first, from, to, ProbeRecording);
}

ClipPlan PlanExportAmong(const std::vector<DriveRecording>& cardRecordings,
                         const QString& recording, const ExportTime& from, const ExportTime& to) {
  std::vector<DriveRecording> recordings = WithChapters(cardRecordings);
  SortByStart(recordings);
  int first = -1;
  for (size_t i = 0; i < recordings.size(); ++i)
    if (recordings[i].path == recording) first = static_cast<int>(i);
  if (first < 0) {
    recordings.push_back(Recording(recording));
    first = static_cast<int>(recordings.size()) - 1;
  }
  return PlanClip(recordings, first, from, to, ProbeRecording);
}
