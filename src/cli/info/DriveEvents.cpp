/*
 * Reads each listed recording once, then reports the card drive by drive. ListDriveEvents fills
 * two vectors in step, one with what the report needs and one with what the grouping needs, so
 * that one index means the same recording in both. GroupDrives works on the second and returns
 * drives whose members are such indexes. The walk over the drives builds the text and the JSON
 * side by side, and the choice between them comes at the very end.
 */
#include "cli/info/DriveEvents.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "library/Drives.h"
#include "playback/RecordingParser.h"
#include "playback/RecordingTelemetry.h"

namespace {

struct ReadRecording {
  QString path;
  QDateTime start;
  double distanceKm = 0;
  std::vector<DrivingEvent> events;
};

// Whether a normal recording of the drive covers the event recording's time: the camera wrote
// the same moment twice, and its distance and jolts count once.
bool Repeats(const std::vector<DriveMember>& members, const Drive& drive, int index) {
  const DriveMember& e = members[static_cast<size_t>(index)];
  // An event recording without a valid start cannot be placed in time, so it is never taken for a
  // repeat.
  if (!e.event || !e.start.isValid()) return false;
  // An unread recording has length -1; clamped to 0, it only needs its start to be covered.
  const QDateTime end = e.start.addMSecs(std::max<int64_t>(e.lengthMs, 0));
  for (int other : drive.members) {
    const DriveMember& m = members[static_cast<size_t>(other)];
    // Skips the event recording itself as well, and normal recordings whose length is unknown.
    if (m.event || m.lengthMs < 0) continue;
    // One normal recording must hold the whole span: 60 s from 10:00:00 covers an event of 30 s
    // from 10:00:20, but not one of 20 s from 10:00:50, which ends at 10:01:10.
    if (m.start <= e.start && m.start.addMSecs(m.lengthMs) >= end) return true;
  }
  return false;
}

// Shifts the wanted decimals in front of the point, rounds and shifts back: 0.456 with 2 decimals
// goes 45.6, 46, 0.46.
double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Gives the time of day only, so an offset that passes midnight starts again at 00. An invalid
// start gives an empty text.
QString WallTime(const QDateTime& start, int64_t offsetMs) {
  return start.isValid() ? start.addMSecs(offsetMs).toString(QStringLiteral("HH:mm:ss"))
                         : QString();
}

}  // namespace

QByteArray ListDriveEvents(const RecordingListing& listing, const EventThresholds& thresholds,
                           bool json, SpeedUnit unit) {
  std::vector<ReadRecording> recordings;
  std::vector<DriveMember> members;
  for (const ListingRow& row : listing.rows) {
    RecordingTelemetry telemetry;
    telemetry.SetEventThresholds(thresholds);
    ReadRecording read{row.filePath, drives::StartOfRecId(row.entry.recId)};
    // Length -1 marks a recording that was not read; it is replaced only when Open succeeds. Every
    // type but the normal one counts as an event recording.
    DriveMember member{read.start, -1, row.entry.type != kRecTypeNormal};
    // A recording that cannot be read is a drive of its own, without events.
    if (telemetry.Open(row.filePath)) {
      member.lengthMs = telemetry.Parser()->DurationMs();
      read.distanceKm = telemetry.Trip().distanceKm;
      read.events = telemetry.Timeline().Events();
    }
    // Both vectors grow on every pass, also after a failed Open; skipping one here would shift the
    // indexes in drive.members.
    recordings.push_back(std::move(read));
    members.push_back(member);
  }

  QJsonArray jsonDrives;
  QString text;
  int number = 0;
  for (const Drive& drive : drives::GroupDrives(members)) {
    ++number;
    double distanceKm = 0;
    QJsonArray paths;
    QJsonArray events;
    // Held back until the drive's own line is written, since that line comes first but needs the
    // distance total and recording count of the finished loop.
    QString eventLines;
    for (int index : drive.members) {
      const ReadRecording& r = recordings[static_cast<size_t>(index)];
      // A repeat is still listed and counted among the drive's recordings, but adds neither
      // distance nor events.
      if (Repeats(members, drive, index)) {
        paths.append(r.path);
        continue;
      }
      distanceKm += r.distanceKm;
      paths.append(r.path);
      for (const DrivingEvent& e : r.events) {
        const QString wall = WallTime(r.start, e.timeMs);
        const double offset = Rounded(e.timeMs / 1000.0, 1);
        const double peak = Rounded(e.peakG, 2);
        events.append(
            QJsonObject{{QStringLiteral("kind"), QString::fromLatin1(EventKindName(e.kind))},
                        {QStringLiteral("time"), wall},
                        {QStringLiteral("recording"), r.path},
                        {QStringLiteral("offsetSeconds"), offset},
                        {QStringLiteral("peakG"), peak}});
        // The path is filled in last: arg() replaces the lowest marker in the text so far, so a
        // "%1" inside a path would otherwise catch a later value.
        eventLines += QStringLiteral("event\t%1\t%2\t%3\t%4\t%5\t%6\n")
                          .arg(number)
                          .arg(QString::fromLatin1(EventKindName(e.kind)), wall)
                          .arg(offset, 0, 'f', 1)
                          .arg(peak, 0, 'f', 2)
                          .arg(r.path);
      }
    }
    const QString start = drive.start.isValid()
                              ? drive.start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              : QString();
    const double length = Rounded(drive.lengthMs / 1000.0, 1);
    jsonDrives.append(QJsonObject{{QStringLiteral("start"), start},
                                  {QStringLiteral("lengthSeconds"), length},
                                  {QStringLiteral("distanceKm"), Rounded(distanceKm, 3)},
                                  {QStringLiteral("recordings"), paths},
                                  {QStringLiteral("events"), events}});
    // Distance and unit name share one tab field, separated by a space. The unrounded kilometres
    // are converted first and rounded to 2 decimals afterwards.
    text += QStringLiteral("drive\t%1\t%2\t%3\t%4\t%5 %6\n")
                .arg(number)
                .arg(start)
                .arg(length, 0, 'f', 1)
                .arg(paths.size())
                .arg(InUnit(distanceKm, unit), 0, 'f', 2)
                .arg(DistanceUnitText(unit)) +
            eventLines;
  }
  if (!json) return text.toUtf8();
  const QJsonObject root{{QStringLiteral("folder"), listing.folder},
                         {QStringLiteral("units"), QStringLiteral("metric")},
                         {QStringLiteral("drives"), jsonDrives}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
