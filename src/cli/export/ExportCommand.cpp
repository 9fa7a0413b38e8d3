/*
 * Describes a finished export, either as a JSON object or as one line of text. Both forms compare
 * the range that was asked for with the range that was written, since a copy cut at keyframes can
 * start and end elsewhere. Times arrive as whole milliseconds: JSON gives seconds, and the text
 * gives times of day when the clip's start time is known. The functions only build the text;
 * printing it is left to the caller.
 */
#include "ExportCommand.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

double Seconds(int64_t ms) { return static_cast<double>(ms) / 1000.0; }

// Turns an offset from result.wallFrom into text. A start of 14:25:40 is 51940000 ms into the day,
// so an offset of 2000 passes 51942000 on. Without a valid start, the offset itself is shown, such
// as "2.000s".
QString Wall(const ExportResult& result, int64_t offsetMs) {
  if (!result.wallFrom.isValid()) return QString::number(Seconds(offsetMs), 'f', 3) + u's';
  return WallClockText(result.wallFrom.time().msecsSinceStartOfDay() + offsetMs);
}

}  // namespace

QByteArray ExportResultJson(const ExportResult& result, const ExportSettings& settings,
                            const ClipPlan& asked, const QString& outPath, const QString& gpxPath) {
  QJsonArray pieces;
  for (const ClipPiece& piece : result.pieces) {
    pieces.append(QJsonObject{{QStringLiteral("recording"), piece.path},
                              {QStringLiteral("from"), Seconds(piece.fromMs)},
                              {QStringLiteral("to"), Seconds(piece.toMs)}});
  }
  // Keys without a value stay present: "start" is an empty string when the time of day is unknown,
  // and "gpx" is null when no track was asked for.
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
  // A copy keeps the recording's own streams, so these two settings have no meaning for it and are
  // left out.
  if (!settings.copy) {
    o.insert(QStringLiteral("layout"), ExportLayoutName(result.layout));
    o.insert(QStringLiteral("overlay"), settings.overlay);
  }
  return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QString ExportResultText(const ExportResult& result, const ExportSettings& settings,
                         const ClipPlan& asked, const QString& outPath) {
  // Asked 10000 to 20000 ms and written 8000 to 21000, the duration is 13000 and the shift below
  // is -2000. The line then shows offsets -2000 to 11000 as written and 0 to 10000 as asked.
  const int64_t duration = result.toMs - result.fromMs;
  // Offsets from the asked start, so the wall-clock texts of both ranges line up.
  const int64_t shift = result.fromMs - asked.fromMs;
  // Wall reads its start from an ExportResult, so a copy carries the asked start and leaves the
  // caller's result unchanged.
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
  // The number of recordings is mentioned only when the clip spans more than one.
  if (result.pieces.size() > 1)
    text += QStringLiteral(", from %1 recordings").arg(result.pieces.size());
  return text;
}
