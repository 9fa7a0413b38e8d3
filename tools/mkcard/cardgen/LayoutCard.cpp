// Cards in other cameras' layouts (docs/camera-files.md): a file per camera.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "cardgen/CardGen.h"

namespace cardgen {
namespace {

struct CameraFileSpec {
  QString path;  // relative to the card
  int video;     // index into the template's video streams
  bool main;     // the file with the sound and the telemetry
};

// Derives one file's options from the recording's, so that the files of a recording share start,
// drive offset and event flag. The template needs at least one video entry.
RecordingOptions CameraOptions(const RecordingOptions& rec, const CameraFileSpec& spec) {
  RecordingOptions o = rec;
  // An index past the end falls back to the last stream: with a front-only template, index 1
  // becomes min(1, 0) = 0 and the file shows the front picture.
  o.video = {rec.video[static_cast<size_t>(std::min<int>(spec.video, int(rec.video.size()) - 1))]};
  // The layout is reset too, so a secondary file doesn't inherit another camera's telemetry form
  // from the template.
  if (!spec.main) {
    o.audio = AudioKind::kNone;
    o.metadataTrack = false;
    o.layout = TelemetryLayout::kRecorder;
  }
  return o;
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* err) {
  QFile file(path);
  // A short write counts as a failure, and the flush brings out errors that buffering would hide
  // until the file closes.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
    return true;
  *err = QStringLiteral("cannot write ") + path;
  return false;
}

// The files of recording k (start and event already set in rec).
std::vector<CameraFileSpec> FilesOfRecording(CardLayoutKind layout, const RecordingOptions& rec,
                                             int k, int* counter) {
  const bool rear = rec.video.size() > 1;
  const QDateTime& t = rec.start;
  std::vector<CameraFileSpec> files;
  switch (layout) {
    case CardLayoutKind::kDatedRecord: {
      // Both cameras share this base; WriteLayoutCard cuts the camera letter and extension off
      // again to name the sidecar files.
      const QString base =
          QStringLiteral("Record/") + t.toString("yyyyMMdd_HHmmss_") + (rec.event ? u'E' : u'N');
      files.push_back({base + QStringLiteral("F.mp4"), 0, true});
      if (rear) files.push_back({base + QStringLiteral("R.mp4"), 1, false});
      break;
    }
    case CardLayoutKind::kOemMovie: {
      const QString folder =
          rec.event ? QStringLiteral("DCIM/Movie/RO/") : QStringLiteral("DCIM/Movie/");
      const QString base = folder + t.toString("yyyy_MMdd_HHmmss_");
      // The number counts files across the card, not recordings: with two cameras the first
      // recording gets 001F and 002R, the second 003F and 004R.
      files.push_back({base + QString::asprintf("%03dF.MP4", ++*counter), 0, true});
      if (rear) files.push_back({base + QString::asprintf("%03dR.MP4", ++*counter), 1, false});
      break;
    }
    case CardLayoutKind::kTeslaCam: {
      // The stamp names the files and, for an event, also the folder that holds them. With
      // eventEvery = 3, k = 2 goes to SavedClips and k = 5 to SentryClips.
      const QString stamp = t.toString("yyyy-MM-dd_HH-mm-ss");
      // Events alternate between the driver's saved clips and the sentry's.
      const QString folder = !rec.event ? QStringLiteral("TeslaCam/RecentClips/")
                                        : (k % 2 == 0 ? QStringLiteral("TeslaCam/SavedClips/")
                                                      : QStringLiteral("TeslaCam/SentryClips/")) +
                                              stamp + u'/';
      files.push_back({folder + stamp + QStringLiteral("-front.mp4"), 0, true});
      // Written without looking at rear, so a recording has four files even from a one-camera
      // template.
      files.push_back({folder + stamp + QStringLiteral("-back.mp4"), 1, false});
      files.push_back({folder + stamp + QStringLiteral("-left_repeater.mp4"), 1, false});
      files.push_back({folder + stamp + QStringLiteral("-right_repeater.mp4"), 1, false});
      break;
    }
    case CardLayoutKind::kActionCam:
      // Two chapters; WriteLayoutCard moves the second one's start on.
      files.push_back({QString::asprintf("DCIM/100GOPRO/GX01%04d.MP4", k + 1), 0, true});
      // The digits after GX are the chapter, the last four the recording: k = 0 gives GX010001 and
      // GX020001. Both chapters are main files, so each has sound and telemetry.
      files.push_back({QString::asprintf("DCIM/100GOPRO/GX02%04d.MP4", k + 1), 0, true});
      break;
    case CardLayoutKind::kPlainFolder:
      // Every other file carries no date in its name: its start is the container's.
      files.push_back({k % 2 == 0 ? QStringLiteral("VID_") + t.toString("yyyyMMdd_HHmmss") + ".mp4"
                                  : QString::asprintf("clip%03d.MOV", k + 1),
                       0, true});
      break;
  }
  return files;
}

}  // namespace

// The match is exact and case-sensitive; for an unknown name *kind keeps its value.
bool CardLayoutFromName(const QString& name, CardLayoutKind* kind) {
  static const std::pair<const char*, CardLayoutKind> kNames[] = {
      {"record", CardLayoutKind::kDatedRecord}, {"movie", CardLayoutKind::kOemMovie},
      {"teslacam", CardLayoutKind::kTeslaCam},  {"gopro", CardLayoutKind::kActionCam},
      {"plain", CardLayoutKind::kPlainFolder},
  };
  for (const auto& [text, value] : kNames) {
    if (name == QLatin1String(text)) {
      *kind = value;
      return true;
    }
  }
  return false;
}

QStringList WriteLayoutCard(const QString& dir, CardLayoutKind layout, const CardOptions& options,
                            QString* error) {
  QString localError;
  QString* err = error != nullptr ? error : &localError;
  const QDir root(dir);
  RecordingOptions rec = options.recording;
  if (layout == CardLayoutKind::kActionCam) rec.layout = TelemetryLayout::kGpmf;
  // That dashcam keeps its telemetry in the files beside the videos, not in a track.
  if (layout == CardLayoutKind::kDatedRecord) rec.metadataTrack = false;
  const QDateTime start =
      rec.start.isValid() ? rec.start : QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  // An action camera's recording is two chapters long.
  const int span = rec.durationSec * (layout == CardLayoutKind::kActionCam ? 2 : 1);
  int counter = 0;
  QStringList written;
  for (int k = 0; k < options.count; ++k) {
    rec.start = start.addSecs(static_cast<qint64>(k) * span);
    rec.driveOffsetSec = options.recording.driveOffsetSec + k * span;
    rec.event = layout != CardLayoutKind::kActionCam && options.eventEvery > 0 &&
                (k + 1) % options.eventEvery == 0;
    const std::vector<CameraFileSpec> files = FilesOfRecording(layout, rec, k, &counter);
    for (size_t i = 0; i < files.size(); ++i) {
      RecordingOptions o = CameraOptions(rec, files[i]);
      // Each camera's file is tinted as that camera (an action camera's chapters: front).
      if (layout != CardLayoutKind::kActionCam) o.firstCamera = static_cast<int>(i);
      if (layout == CardLayoutKind::kActionCam && i > 0) {
        o.start = rec.start.addSecs(static_cast<qint64>(i) * rec.durationSec);
        o.driveOffsetSec = rec.driveOffsetSec + static_cast<int>(i) * rec.durationSec;
      }
      const QString path = root.filePath(files[i].path);
      if (!root.mkpath(QFileInfo(files[i].path).path()) || !WriteRecording(path, o, err)) {
        if (err->isEmpty()) *err = QStringLiteral("cannot create the folder of ") + path;
        return {};
      }
      written << path;
    }
    if (layout == CardLayoutKind::kDatedRecord) {
      // The camera's telemetry files beside the recording: "<date>_<time>_<type>.gps/.3gf";
      // without GPS the camera writes the accelerometer file alone.
      const QString base = root.filePath(files.front().path.chopped(5));
      if ((rec.gps && !WriteBytes(base + QStringLiteral(".gps"), MakeNmeaSidecar(rec), err)) ||
          !WriteBytes(base + QStringLiteral(".3gf"), Make3gfRecords(rec), err)) {
        return {};
      }
    }
  }
  return written;
}

}  // namespace cardgen
