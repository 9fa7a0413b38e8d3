/*
 * Turns a clip plan into a finished output file, and derives two by-products from recordings: a
 * summary of their streams and a GPX track of their fixes. An export first checks the request,
 * then writes into a temporary file through either the copying or the exact writer, and commits
 * that file only when the writer succeeded. One result object passes through all the steps and
 * carries the first failure back to the caller.
 */
#include "export/ClipExporter.h"

#include <QFileInfo>

#include "export/ExportMedia.h"
#include "export/TempOutputFile.h"
#include "playback/RecordingParser.h"
#include "playback/formats/TelemetryFormat.h"
#include "telemetry/GpxWriter.h"
#include "telemetry/MetadataTimeline.h"

namespace {

// Every kind other than PCM reads "compressed", so the key tells such streams apart only by rate
// and channels. PCM at 16000 Hz with one channel gives "pcm 16000 Hz x1".
QString AudioKey(const RecordingParser::AudioStream& audio) {
  if (audio.index < 0) return QStringLiteral("no sound");
  return QStringLiteral("%1 %2 Hz x%3")
      .arg(audio.kind == RecordingParser::AudioKind::kPcm ? QStringLiteral("pcm")
                                                          : QStringLiteral("compressed"))
      .arg(audio.sampleRate)
      .arg(audio.channels);
}

// Canonical paths see through links and relative spellings. Both files must exist, because the
// canonical path of a missing file is empty and two missing files would compare equal.
bool SameFile(const QString& a, const QString& b) {
  const QFileInfo x(a), y(b);
  return x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath();
}

}  // namespace

QString DefaultOverlayFont() { return QStringLiteral(ROADLOG_OVERLAY_FONT); }

RecordingFacts ProbeRecording(const QString& path) {
  RecordingFacts facts;
  RecordingParser parser;
  if (!QFileInfo(path).isFile() || parser.Load(path) != 0) return facts;
  facts.loadable = true;
  facts.durationMs = parser.DurationMs();
  QStringList key;
  // Stream order is part of the key: one picture stream and the sound give, for example,
  // "1920x1080@30;pcm 16000 Hz x1".
  for (const RecordingParser::VideoStream& v : parser.VideoStreams())
    key << QStringLiteral("%1x%2@%3").arg(v.width).arg(v.height).arg(v.frameRate);
  key << AudioKey(parser.Audio());
  facts.streamKey = key.join(u';');
  return facts;
}

ExportResult ClipExporter::Export(const ClipPlan& plan, const ExportSettings& settings,
                                  const QString& outPath, const Progress& progress) {
  // The export reports failures through its result, never on the console (unless the
  // program chose a log level itself).
  if (av_log_get_level() == AV_LOG_INFO) av_log_set_level(AV_LOG_QUIET);
  ExportResult result;
  if (!plan.Ok()) {
    result.error = plan.error.isEmpty() ? QStringLiteral("nothing to export") : plan.error;
    return result;
  }
  if (settings.copy && settings.overlay) {
    result.error = QStringLiteral("a copied clip keeps the recording's pictures: no overlay");
    return result;
  }
  // Checked before any output is created, since the commit at the end would put the clip in place
  // of its source.
  for (const ClipPiece& piece : plan.pieces) {
    if (SameFile(piece.path, outPath) ||
        (!piece.rearPath.isEmpty() && SameFile(piece.rearPath, outPath))) {
      result.error = QStringLiteral("the clip would replace its own recording %1").arg(outPath);
      return result;
    }
  }

  TempOutputFile temp(outPath);
  if (!temp.Create(&result.error)) {
    result.status = ExportResult::Status::kWriteFailed;
    return result;
  }
  {
    // Closed before the temporary file is renamed or removed.
    ExportOutput output;
    // A copy keeps the camera's order (index last): moving it would write the file twice.
    if (!output.Create(temp.TempPath(), !settings.copy, &result.error)) {
      result.status = ExportResult::Status::kWriteFailed;
      return result;
    }
    ExportRun run{plan, settings, cancel_, progress, output};
    if (settings.copy)
      WriteCopiedClip(run, &result);
    else
      WriteExactClip(run, &result);
  }
  // Leaving here skips the commit, so a failed export never takes the output's name.
  if (!result.Ok()) return result;
  if (!temp.Commit(&result.error)) {
    result.status = ExportResult::Status::kWriteFailed;
    return result;
  }
  result.bytes = QFileInfo(outPath).size();
  return result;
}

QByteArray ClipGpx(const ClipPlan& plan, const QString& trackName) {
  std::vector<GpxSegment> segments;
  for (const ClipPiece& piece : plan.pieces) {
    RecordingParser parser;
    MetadataTimeline timeline;
    // Whichever camera's layout the file keeps its telemetry in.
    if (parser.Load(piece.path) == 0)
      timeline.ReadFrom(OpenTelemetryReader(piece.path, &parser).get(), parser.DurationMs(), {});
    GpxSegment segment;
    segment.recording = QFileInfo(piece.path).fileName();
    const std::vector<GpsFix>& fixes = timeline.GpsFixes();
    // The index is the second within the recording, and toMs is exclusive. For 1500 to 3000,
    // second 0 ends at 999 and is skipped, 1 and 2 are kept, and 3 starts at 3000 and is skipped.
    for (int64_t s = 0; s < static_cast<int64_t>(fixes.size()); ++s) {
      // The seconds that overlap the range; each fix stands for its whole second.
      if (s * 1000 + 999 < piece.fromMs || s * 1000 >= piece.toMs) continue;
      if (fixes[s].valid) segment.fixes.push_back(fixes[s]);
    }
    // Added even without fixes, as for a recording that does not load, so segments match the
    // plan's pieces one to one.
    segments.push_back(segment);
  }
  return WriteGpx(trackName, segments);
}
