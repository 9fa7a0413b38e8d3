#include "ExportCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "library/RecordFolderScanner.h"
#include "library/RecordName.h"

namespace {

double Seconds(int64_t ms) { return static_cast<double>(ms) / 1000.0; }

QString Wall(const ExportResult& result, int64_t offsetMs) {
  if (!result.wallFrom.isValid()) return QString::number(Seconds(offsetMs), 'f', 3) + u's';
  return WallClockText(result.wallFrom.time().msecsSinceStartOfDay() + offsetMs);
}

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
      // The drive may go on in the recordings beside it.
      const QDir folder = info.absoluteDir();
      for (const QString& name : folder.entryList(QDir::Files))
        if (IsRecordingName(name)) recordings.push_back(Recording(folder.filePath(name)));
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

QByteArray ExportResultJson(const ExportResult& result, const ExportSettings& settings,
                            const ClipPlan& asked, const QString& outPath, const QString& gpxPath) {
  QJsonArray pieces;
  for (const ClipPiece& piece : result.pieces) {
    pieces.append(QJsonObject{{QStringLiteral("recording"), piece.path},
                              {QStringLiteral("from"), Seconds(piece.fromMs)},
                              {QStringLiteral("to"), Seconds(piece.toMs)}});
  }
  QJsonObject o{
      {QStringLiteral("output"), QFileInfo(outPath).absoluteFilePath()},
      {QStringLiteral("mode"), settings.copy ? QStringLiteral("copy") : QStringLiteral("exact")},
      {QStringLiteral("from"), Seconds(result.fromMs)},
      {QStringLiteral("to"), Seconds(result.toMs)},
      {QStringLiteral("duration"), Seconds(result.toMs - result.fromMs)},
      {QStringLiteral("askedFrom"), Seconds(asked.fromMs)},
      {QStringLiteral("askedTo"), Seconds(asked.toMs)},
      {QStringLiteral("start"), result.wallFrom.isValid() ? result.wallFrom.toString(QStringLiteral(
                                                                "yyyy-MM-ddTHH:mm:ss.zzz"))
                                                          : QString()},
      {QStringLiteral("width"), result.width},
      {QStringLiteral("height"), result.height},
      {QStringLiteral("frames"), static_cast<qint64>(result.videoFrames)},
      {QStringLiteral("sound"), result.audio},
      {QStringLiteral("bytes"), static_cast<qint64>(result.bytes)},
      {QStringLiteral("recordings"), pieces},
      {QStringLiteral("gpx"),
       gpxPath.isEmpty() ? QJsonValue() : QJsonValue(QFileInfo(gpxPath).absoluteFilePath())},
  };
  if (!settings.copy) {
    o.insert(QStringLiteral("layout"), ExportLayoutName(result.layout));
    o.insert(QStringLiteral("overlay"), settings.overlay);
  }
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QString ExportResultText(const ExportResult& result, const ExportSettings& settings,
                         const ClipPlan& asked, const QString& outPath) {
  const int64_t duration = result.toMs - result.fromMs;
  // Offsets from the asked start, so the wall-clock texts of both ranges line up.
  const int64_t shift = result.fromMs - asked.fromMs;
  ExportResult askedClock = result;
  askedClock.wallFrom = asked.wallFrom;
  QString text = QStringLiteral("wrote %1: %2 to %3 (%4 s)")
                     .arg(outPath, Wall(askedClock, shift), Wall(askedClock, shift + duration))
                     .arg(Seconds(duration), 0, 'f', 3);
  if (settings.copy) {
    text += QStringLiteral(", cut at keyframes (asked %1 to %2)")
                .arg(Wall(askedClock, 0), Wall(askedClock, asked.DurationMs()));
  } else {
    text += QStringLiteral(", %1 %2x%3")
                .arg(ExportLayoutName(result.layout))
                .arg(result.width)
                .arg(result.height);
  }
  text += QStringLiteral(", %1 frames, %2")
              .arg(result.videoFrames)
              .arg(result.audio ? QStringLiteral("with sound") : QStringLiteral("no sound"));
  if (result.pieces.size() > 1)
    text += QStringLiteral(", from %1 recordings").arg(result.pieces.size());
  return text;
}
