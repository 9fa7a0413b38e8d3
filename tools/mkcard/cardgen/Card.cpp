/*
 * Lays out a card as a run of back-to-back recordings, and separately pulls the RMC sentences out
 * of a log. WriteCard makes the folders first, then adjusts one copy of the recording options per
 * file and hands it to WriteRecording, so each file's name and content share the same start, event
 * flag and videos.
 */
#include <QDir>
#include <QFile>
#include <algorithm>

#include "cardgen/CardGen.h"

namespace cardgen {

QString RecordingFileName(const QDateTime& start, bool event, int videoCount) {
  // The clamp keeps the count to one digit: no videos gives 1, twelve give 9.
  return start.toString("yyMMdd_HHmmss_") + (event ? QChar('E') : QChar('I')) +
         QString::number(std::clamp(videoCount, 1, 9)) + ".mp4";
}

std::vector<std::string> ReadRmcSentences(const QString& logPath) {
  std::vector<std::string> sentences;
  QFile file(logPath);
  if (!file.open(QIODevice::ReadOnly)) return sentences;
  const QByteArray data = file.readAll();
  // A sentence runs from '$' to the next line end or the next '$' (some receivers glue
  // sentences together); an RMC sentence has "RMC" after its two-letter talker.
  qsizetype i = 0;
  while ((i = data.indexOf('$', i)) >= 0) {
    qsizetype end = i + 1;
    while (end < data.size() && data[end] != '\r' && data[end] != '\n' && data[end] != '$') ++end;
    const QByteArray sentence = data.mid(i, end - i);
    if (sentence.size() > 6 && sentence.mid(3, 4) == "RMC,") {
      sentences.emplace_back(sentence.constData(), static_cast<size_t>(sentence.size()));
    }
    // Resumes on the stopping character, not past it, so a '$' that ended this sentence starts the
    // next.
    i = end;
  }
  return sentences;
}

QStringList WriteCard(const QString& dir, const CardOptions& options, QString* error) {
  QString localError;
  QString* err = error != nullptr ? error : &localError;
  QStringList written;
  const QDir root(dir);
  const QString normalDir = options.flat ? QString() : QStringLiteral("RECORD/NORMAL/");
  const QString eventDir = options.flat ? QString() : QStringLiteral("RECORD/EVENT/");
  for (const QString& sub : {normalDir, eventDir}) {
    if (!root.mkpath(sub.isEmpty() ? QStringLiteral(".") : sub)) {
      *err = "cannot create folder " + root.filePath(sub);
      return {};
    }
  }
  RecordingOptions rec = options.recording;
  const QDateTime start =
      rec.start.isValid() ? rec.start : QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30), Qt::UTC);
  for (int k = 0; k < options.count; ++k) {
    rec.start = start.addSecs(static_cast<qint64>(k) * rec.durationSec);
    // Moves in step with the start time: with 60-second recordings, k = 2 adds 120 seconds to
    // both.
    rec.driveOffsetSec = options.recording.driveOffsetSec + k * rec.durationSec;
    // With eventEvery 3, k = 2 and 5 are events; testing for zero first avoids dividing by it.
    rec.event = options.eventEvery > 0 && (k + 1) % options.eventEvery == 0;
    const QString path =
        root.filePath((rec.event ? eventDir : normalDir) +
                      RecordingFileName(rec.start, rec.event, static_cast<int>(rec.video.size())));
    if (!WriteRecording(path, rec, err)) return {};
    written << path;
  }
  return written;
}

}  // namespace cardgen
