/*
 * Reads each listed recording once, groups the results into drives and renders each drive with its
 * events. Two vectors filled in step, one with what was read and one with what the grouping needs,
 * share their indices, and a drive refers to its recordings by those indices. Text and JSON are
 * built in the same pass from the same rounded event figures, and the format is chosen only at the
 * end.
 */
#include "cli/info/DriveEvents.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "library/Drives.h"
#include "playback/RecordingParser.h"
#include "playback/RecordingTelemetry.h"
#include "telemetry/DriveTelemetry.h"

namespace {

struct ReadRecording {
  QString path;
  QDateTime start;
  DriveRecordingTelemetry part;  // not read: a file that cannot be read as a recording
};

// Scales, rounds halves away from zero and scales back: 12.34 with 1 decimal becomes 123.4, then
// 123, then 12.3.
double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// An unknown start gives an empty string, so the text line keeps its column count.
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
    ReadRecording read{row.filePath, drives::StartOfRecId(row.entry.recId), {}};
    // The length stays -1 unless the recording opens below.
    DriveMember member{read.start, -1, row.entry.type != kRecTypeNormal};
    // A recording that cannot be read is a drive of its own, without events.
    if (telemetry.Open(row.filePath)) {
      member.lengthMs = telemetry.Parser()->DurationMs();
      // The size before the push is the index this recording is about to get, the same one
      // drive.members will hold.
      read.part = DriveRecordingOf(static_cast<int>(recordings.size()), telemetry.Timeline());
    }
    recordings.push_back(std::move(read));
    members.push_back(member);
  }

  QJsonArray jsonDrives;
  QString text;
  int number = 0;
  for (const Drive& drive : drives::GroupDrives(members)) {
    ++number;
    // The drive's distance as the viewer gives it; its events, those of a moment the camera
    // wrote twice once.
    std::vector<DriveStop> stops;
    // These pointers stay valid because recordings no longer grows once the grouping starts.
    std::vector<const DriveRecordingTelemetry*> parts;
    for (int index : drive.members) {
      const DriveMember& m = members[static_cast<size_t>(index)];
      stops.push_back({index, m.start, m.lengthMs, m.event});
      parts.push_back(&recordings[static_cast<size_t>(index)].part);
    }
    const double distanceKm = FoldDrive(stops, parts).distanceKm;
    QJsonArray paths;
    QJsonArray events;
    QString eventLines;
    for (size_t place = 0; place < drive.members.size(); ++place) {
      const ReadRecording& r = recordings[static_cast<size_t>(drive.members[place])];
      paths.append(r.path);
      // The path is already appended, so a repeated recording still counts in the drive's list and
      // only its events are left out.
      if (RepeatsNormalRecording(stops, place)) continue;
      for (const DrivingEvent& e : r.part.events) {
        const QString wall = WallTime(r.start, e.timeMs);
        // Rounded for display, while the wall time uses the exact milliseconds: 59960 ms after
        // 10:00:00 prints as 10:00:59 with offset 60.0.
        const double offset = Rounded(e.timeMs / 1000.0, 1);
        const double peak = Rounded(e.peakG, 2);
        events.append(
            QJsonObject{{QStringLiteral("kind"), QString::fromLatin1(EventKindName(e.kind))},
                        {QStringLiteral("time"), wall},
                        {QStringLiteral("recording"), r.path},
                        {QStringLiteral("offsetSeconds"), offset},
                        {QStringLiteral("peakG"), peak}});
        // Collected apart because the drive line, which comes first, needs the recording count
        // that is complete only after this loop. The path is filled in last, so a "%1" in a file
        // name is not taken for a placeholder.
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
    // The distance is converted from the unrounded kilometres, and its unit follows a space, not a
    // tab, so both share one column.
    text += QStringLiteral("drive\t%1\t%2\t%3\t%4\t%5 %6\n")
                .arg(number)
                .arg(start)
                .arg(length, 0, 'f', 1)
                .arg(paths.size())
                .arg(InUnit(distanceKm, unit), 0, 'f', 2)
                .arg(DistanceUnitText(unit)) +
            eventLines;
  }
  // Without drives the text is empty, while the JSON still has its folder, units and an empty
  // array.
  if (!json) return text.toUtf8();
  const QJsonObject root{{QStringLiteral("folder"), listing.folder},
                         {QStringLiteral("units"), QStringLiteral("metric")},
                         {QStringLiteral("drives"), jsonDrives}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
