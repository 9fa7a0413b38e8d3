/*
 * Collects the report's inputs for one second by using the playback position as an index into the
 * telemetry tables. Each table is checked against its own length, so a missing row leaves its
 * optional empty and the page shows a text instead.
 */
#include "report/ReportInputs.h"

#include <cmath>

#include "library/RecordName.h"
#include "telemetry/MetadataTimeline.h"

ReportPageInputs MakeReportInputs(const MetadataTimeline& timeline, bool hasMetadata, int position,
                                  const QString& fileNameLabel, int channels, const QString& memo,
                                  int languageIndex) {
  ReportPageInputs in;
  in.languageIndex = languageIndex;
  in.fileNameLabel = fileNameLabel;
  const TimeUnitWords words = UnitWords();
  in.hourWord = words.hour;
  in.minuteWord = words.minute;
  in.secondWord = words.second;
  in.position = position;
  in.channels = channels < 1 ? 1 : channels;
  in.memo = memo;
  // A negative position reads row 0, while in.position above keeps the value as given.
  const size_t second = position < 0 ? 0 : static_cast<size_t>(position);
  if (hasMetadata && second < timeline.GSamples().size()) {
    const GSensorSample& g = timeline.GSamples()[second];
    in.gSensor = ReportGSensorRow{g.x, g.y, g.z};
  }
  if (hasMetadata && second < timeline.GpsFixes().size()) {
    const GpsFix& fix = timeline.GpsFixes()[second];
    // The speed table may be shorter than the fix table; the position is then still reported, with
    // speed 0.
    const int speed = second < timeline.Speeds().size() ? timeline.Speeds()[second] : 0;
    in.gps = ReportGpsRow{fix.latitude, fix.longitude, speed};
  }
  return in;
}
