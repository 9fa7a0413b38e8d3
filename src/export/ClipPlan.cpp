#include "export/ClipPlan.h"

#include <QFileInfo>
#include <optional>

namespace {

constexpr int64_t kMsPerDay = 24LL * 3600 * 1000;
// A recording is considered as the holder of a wall-clock time only when it started at most
// this long before it: longer recordings do not exist, and the card need not be opened file
// by file.
constexpr int64_t kLongestRecordingMs = 3600LL * 1000;

int64_t MsOfDay(const QDateTime& t) { return t.time().msecsSinceStartOfDay(); }

// Milliseconds from the recording's start to the wall-clock time, on the same day or the
// next (a drive past midnight).
int64_t MsAfterStart(const DriveRecording& r, int64_t wallMs) {
  return ((wallMs - MsOfDay(r.start)) % kMsPerDay + kMsPerDay) % kMsPerDay;
}

QString Name(const QString& path) { return QFileInfo(path).fileName(); }

class Planner {
 public:
  Planner(const std::vector<DriveRecording>& recordings, const RecordingProbe& probe)
      : recordings_(recordings), probe_(probe), facts_(recordings.size()) {}

  const RecordingFacts& Facts(int i) {
    if (!facts_[i]) facts_[i] = probe_(recordings_[i].path);
    return *facts_[i];
  }

  // The recording that continues the drive after recording i, or -1.
  int Next(int i) {
    const RecordingFacts& current = Facts(i);
    int best = -1;
    for (int j = 0; j < static_cast<int>(recordings_.size()); ++j) {
      if (j == i ||
          !drives::Continues(recordings_[i].start, current.durationMs, recordings_[j].start)) {
        continue;
      }
      const RecordingFacts& next = Facts(j);
      if (!next.loadable || next.streamKey != current.streamKey) continue;
      if (best < 0 ||
          drives::Prefers(recordings_[i].event, recordings_[best].event, recordings_[j].event)) {
        best = j;
      }
    }
    return best;
  }

  // Wall-clock text of a drive offset from the start of recording i.
  QString Wall(int i, int64_t offsetMs) const {
    return WallClockText(MsOfDay(recordings_[i].start) + offsetMs);
  }

  // "HH:MM:SS to HH:MM:SS": the drive that recording i begins.
  QString Coverage(int i) {
    int64_t end = 0;
    // Starts increase along the chain, so it ends; the bound only guards a damaged card.
    for (int k = i; k >= 0 && Facts(k).loadable && end < 48 * kMsPerDay; k = Next(k)) {
      end += Facts(k).durationMs;
    }
    return Wall(i, 0) + QStringLiteral(" to ") + Wall(i, end);
  }

 private:
  const std::vector<DriveRecording>& recordings_;
  const RecordingProbe& probe_;
  std::vector<std::optional<RecordingFacts>> facts_;
};

ClipPlan Fail(const QString& error) {
  ClipPlan plan;
  plan.error = error;
  return plan;
}

}  // namespace

QDateTime RecordingStartFromName(const QString& fileName) {
  if (fileName.size() < 13) return {};
  bool ok[6] = {};
  const int yy = fileName.mid(0, 2).toInt(&ok[0]);
  const int mo = fileName.mid(2, 2).toInt(&ok[1]);
  const int dd = fileName.mid(4, 2).toInt(&ok[2]);
  const int hh = fileName.mid(7, 2).toInt(&ok[3]);
  const int mi = fileName.mid(9, 2).toInt(&ok[4]);
  const int ss = fileName.mid(11, 2).toInt(&ok[5]);
  for (bool b : ok)
    if (!b) return {};
  const QDate date(2000 + yy, mo, dd);
  const QTime time(hh, mi, ss);
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time, Qt::UTC);
}

ClipPlan PlanClip(const std::vector<DriveRecording>& recordings, int first, const ExportTime& from,
                  const ExportTime& to, const RecordingProbe& probe) {
  Planner planner(recordings, probe);
  const int count = static_cast<int>(recordings.size());
  if (first >= count) return Fail(QStringLiteral("no such recording"));

  if (first < 0) {
    if (!from.wallClock)
      return Fail(QStringLiteral("with a folder, give --from as a time of the drive (HH:MM:SS)"));
    int found = -1;
    for (int i = 0; i < count; ++i) {
      const int64_t after = MsAfterStart(recordings[i], from.ms);
      if (after > kLongestRecordingMs) continue;
      const RecordingFacts& facts = planner.Facts(i);
      if (!facts.loadable || after >= facts.durationMs) continue;
      if (found >= 0 && recordings[found].start.date() != recordings[i].start.date()) {
        return Fail(QStringLiteral("%1 is in recordings of %2 and of %3: pass the recording")
                        .arg(WallClockText(from.ms),
                             recordings[found].start.date().toString(Qt::ISODate),
                             recordings[i].start.date().toString(Qt::ISODate)));
      }
      if (found < 0 || (recordings[found].event && !recordings[i].event)) found = i;
    }
    if (found < 0) return Fail(QStringLiteral("no recording holds %1").arg(WallClockText(from.ms)));
    first = found;
  }

  const DriveRecording& head = recordings[first];
  if ((from.wallClock || to.wallClock) && !head.start.isValid())
    return Fail(QStringLiteral("the name of %1 gives no start time: give the times in seconds")
                    .arg(Name(head.path)));
  if (!planner.Facts(first).loadable)
    return Fail(QStringLiteral("cannot read %1: not a readable recording").arg(Name(head.path)));

  const int64_t fromMs = from.wallClock ? MsAfterStart(head, from.ms) : from.ms;
  // A time of day a little before the recording reads as almost a day after its start.
  if (from.wallClock && fromMs > kMsPerDay / 2) {
    return Fail(QStringLiteral("--from %1 is before the recording starts (%2)")
                    .arg(WallClockText(from.ms), planner.Wall(first, 0)));
  }
  const int64_t toMs = to.wallClock ? MsAfterStart(head, to.ms) : to.ms;
  if (toMs <= fromMs) {
    return Fail(QStringLiteral("--to (%1) must be after --from (%2)")
                    .arg(planner.Wall(first, toMs), planner.Wall(first, fromMs)));
  }

  ClipPlan plan;
  plan.fromMs = fromMs;
  plan.toMs = toMs;
  plan.wallFrom = head.start.addMSecs(fromMs);
  int64_t offset = 0;  // drive time at which recording `current` starts
  for (int current = first;;) {
    const RecordingFacts& facts = planner.Facts(current);
    const int64_t duration = facts.durationMs;
    if (fromMs < offset + duration) {
      ClipPiece piece;
      piece.path = recordings[current].path;
      piece.recordingStart = recordings[current].start;
      piece.fromMs = std::max<int64_t>(fromMs - offset, 0);
      piece.toMs = std::min<int64_t>(toMs - offset, duration);
      piece.driveStartMs = offset;
      plan.pieces.push_back(piece);
    }
    if (toMs <= offset + duration) break;
    const int next = planner.Next(current);
    if (next < 0) {
      const QString which = plan.pieces.empty() ? QStringLiteral("--from") : QStringLiteral("--to");
      const int64_t ms = plan.pieces.empty() ? fromMs : toMs;
      return Fail(QStringLiteral("%1 %2 is outside the recordings (the drive runs %3)")
                      .arg(which, planner.Wall(first, ms), planner.Coverage(first)));
    }
    offset += duration;
    current = next;
  }
  return plan;
}
