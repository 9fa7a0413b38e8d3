/*
 * Extends a finished listing with figures read from each recording, and converts them for display.
 * AddTelemetryColumns stores metric values; ShowInUnit then overwrites distance and speeds in
 * place. It must therefore run after the columns are added and no more than once per listing, as a
 * second run in miles would convert the converted values again.
 */
#include "TelemetryColumns.h"

#include <QFileInfo>
#include <cmath>

#include "playback/RecordingParser.h"
#include "playback/RecordingTelemetry.h"

namespace {

constexpr int kPositionDecimals = 7;  // about a centimetre

QString AudioName(RecordingParser::AudioKind kind) {
  switch (kind) {
    case RecordingParser::AudioKind::kPcm:
      return QStringLiteral("pcm");
    case RecordingParser::AudioKind::kCompressed:
      return QStringLiteral("compressed");
    case RecordingParser::AudioKind::kNone:
      break;
  }
  // Reached for kNone and for a value outside the enumeration.
  return QStringLiteral("none");
}

// Fixed notation keeps all decimals and avoids exponents: latitude 37.5 is written as 37.5000000.
QString PositionText(const GpsFix& fix) {
  if (!fix.valid) return QString();
  return QString::number(fix.latitude, 'f', kPositionDecimals) + u',' +
         QString::number(fix.longitude, 'f', kPositionDecimals);
}

}  // namespace

void AddTelemetryColumns(RecordingListing& listing, std::vector<GpxSegment>* track) {
  for (ListingRow& row : listing.rows) {
    RecordingTelemetry telemetry;
    if (!telemetry.Open(row.filePath)) {
      row.Add(QStringLiteral("loadable"), false);
      // Same names in the same order as the readable case below; a column added there belongs here
      // too, or the text columns of the rows no longer line up.
      for (const char* name :
           {"duration", "videoStreams", "audio", "distanceKm", "averageSpeed", "maximumSpeed",
            "firstPosition", "lastPosition", "telemetryFormat", "telemetryNote"}) {
        row.Add(QString::fromLatin1(name), QString());
      }
      continue;
    }
    // Refers into telemetry, so it must not be used beyond this pass of the loop.
    const RecordingParser& parser = *telemetry.Parser();
    const TripSummary& trip = telemetry.Trip();
    row.Add(QStringLiteral("loadable"), true);
    row.Add(QStringLiteral("duration"), trip.durationSeconds);
    row.Add(QStringLiteral("videoStreams"), static_cast<int>(parser.VideoStreams().size()));
    row.Add(QStringLiteral("audio"), AudioName(parser.Audio().kind));
    // Rounds to whole metres: 12.34567 km becomes 12.346.
    row.Add(QStringLiteral("distanceKm"), std::round(trip.distanceKm * 1000.0) / 1000.0);
    row.Add(QStringLiteral("averageSpeed"), trip.averageSpeedKmh);
    row.Add(QStringLiteral("maximumSpeed"), trip.maximumSpeedKmh);
    row.Add(QStringLiteral("firstPosition"), PositionText(trip.firstFix));
    row.Add(QStringLiteral("lastPosition"), PositionText(trip.lastFix));
    row.Add(QStringLiteral("telemetryFormat"), telemetry.Format());
    row.Add(QStringLiteral("telemetryNote"), telemetry.Note());
    // Unreadable recordings have already left the loop, so they add no segment.
    if (track)
      track->push_back(
          GpxSegmentFromTimeline(QFileInfo(row.filePath).fileName(), telemetry.Timeline()));
  }
}

void ShowInUnit(RecordingListing& listing, SpeedUnit unit) {
  if (unit == SpeedUnit::kKilometres) return;
  for (ListingRow& row : listing.rows) {
    for (ListingRow::Field& field : row.fields) {
      // An empty text would convert to 0 and make an unreadable recording look like one that never
      // moved. The check passes over the other text columns as well.
      if (field.value.typeId() == QMetaType::QString) continue;  // empty: not readable
      if (field.name == QLatin1String("distanceKm")) {
        field.value = std::round(InUnit(field.value.toDouble(), unit) * 1000.0) / 1000.0;
      } else if (field.name == QLatin1String("averageSpeed") ||
                 field.name == QLatin1String("maximumSpeed")) {
        // Speeds become whole numbers: 100 km/h is 62.14 mph and shows as 62.
        field.value = static_cast<int>(std::lround(InUnit(field.value.toDouble(), unit)));
      }
    }
  }
}
