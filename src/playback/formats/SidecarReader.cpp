/*
 * Finds position tracks and accelerometer records kept in files beside a video and turns them into
 * telemetry items. OpenSidecar tries paths built from the video's name, and the first track file
 * that exists decides the result, even if nothing in it is usable. Files are read whole into
 * memory; a failed read gives empty bytes, which lead to a reader without items rather than a null
 * one. Each route ends in a ListedTelemetry, which sorts by time, so items may be gathered here in
 * any order.
 */
#include "playback/formats/SidecarReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <cmath>

#include "library/LayoutName.h"
#include "playback/formats/ListedTelemetry.h"
#include "playback/formats/NmeaBoxReader.h"
#include "playback/formats/NmeaText.h"

namespace {

// A day of NMEA at 10 Hz is about 60 MB; a larger file is not a drive's track.
constexpr qint64 kMaxSidecarBytes = 64 * 1024 * 1024;
constexpr double kKmhPerMs = 3.6;

QByteArray ReadRegularFile(const QString& path) {
  const QFileInfo info(path);
  // isFile follows a link: its target must be a regular file too, never a FIFO or device.
  if (!info.isFile() || info.size() > kMaxSidecarBytes) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The limit is given again because the file may have grown since its size was checked.
  return file.read(kMaxSidecarBytes);
}

std::optional<double> Number(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

void AppendAccelerometer(const QString& path, std::vector<TelemetryItem>* items) {
  const QByteArray records = ReadRegularFile(path);
  const std::vector<TelemetryItem> g =
      Read3gfRecords(std::string_view(records.constData(), records.size()));
  items->insert(items->end(), g.begin(), g.end());
}

}  // namespace

// Builds one item per timed point, and only at the point's end tag, since its time and speed come
// as child elements. Malformed XML ends the loop, and the points completed before the error are
// kept.
std::unique_ptr<TelemetryReader> ReadGpxTrack(const QByteArray& bytes) {
  std::vector<TelemetryItem> items;
  QXmlStreamReader xml(bytes);
  std::optional<int64_t> firstUtc;
  TelemetryItem point;
  bool inPoint = false;
  while (!xml.atEnd() && !xml.hasError()) {
    xml.readNext();
    const QStringView name = xml.name();
    if (xml.isStartElement() && (name == u"trkpt" || name == u"rtept" || name == u"wpt")) {
      point = TelemetryItem();
      point.kind = TelemetryItem::Kind::kGps;
      const auto latitude = Number(xml.attributes().value(QStringLiteral("lat")).toString());
      const auto longitude = Number(xml.attributes().value(QStringLiteral("lon")).toString());
      inPoint = true;
      GpsFix& fix = point.gps.fix;
      // A missing, unreadable or out-of-range coordinate leaves the point without a fix, but its
      // time still counts.
      if (latitude && longitude && std::abs(*latitude) <= 90 && std::abs(*longitude) <= 180) {
        fix.latitude = *latitude;
        fix.longitude = *longitude;
        fix.valid = true;
        point.gps.checksPassed = true;
      }
    } else if (xml.isStartElement() && inPoint) {
      // Reads on to this child's end tag and skips elements nested in it, so a speed inside an
      // extensions element is not picked up.
      const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
      GpsFix& fix = point.gps.fix;
      if (name == u"ele") {
        fix.altitudeM = Number(text);
      } else if (name == u"time") {
        const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        if (time.isValid()) fix.utcMs = time.toMSecsSinceEpoch();
      } else if (name == u"speed") {
        if (const auto ms = Number(text); ms && *ms >= 0) fix.speedKmh = *ms * kKmhPerMs;
      } else if (name == u"course") {
        fix.courseDeg = Number(text);
      } else if (name == u"hdop") {
        fix.dilution = Number(text);
      }
    } else if (xml.isEndElement() && inPoint &&
               (name == u"trkpt" || name == u"rtept" || name == u"wpt")) {
      inPoint = false;
      if (point.gps.fix.utcMs == GpsFix::kNoTime) continue;  // no place in the recording
      // The first timed point sets the origin even if it has no valid position. A later point
      // stamped two seconds before it gets -2000 and is dropped below.
      if (!firstUtc) firstUtc = point.gps.fix.utcMs;
      point.timeMs = point.gps.fix.utcMs - *firstUtc;
      if (point.timeMs < 0) continue;
      // Clears speed, altitude and the rest along with the position; timeMs is already set, so the
      // item still marks a moment without a fix.
      if (!point.gps.fix.valid) point.gps = GpsRecord();
      // Capped before the cast, as converting a double too large for int is undefined. The
      // fraction is cut: 13 m/s is 46.8 km/h and gives 46.
      point.gps.speedKmh = static_cast<int>(std::min(point.gps.fix.speedKmh, 1e6));
      items.push_back(point);
    }
  }
  return std::make_unique<ListedTelemetry>("gpx", std::move(items));
}

std::unique_ptr<TelemetryReader> OpenSidecar(const QString& videoPath) {
  const QFileInfo video(videoPath);
  const QDir dir = video.dir();
  const QString base = video.completeBaseName();
  // A dashcam writing a file per camera keeps one track file for the moment's cameras:
  // "<date>_<time>_<type>.gps" beside "<date>_<time>_<type><camera>.mp4", and its
  // accelerometer records in "<date>_<time>_<type>.3gf".
  QStringList bases{base};
  QString accelerometer;
  if (ReadLayoutName(video.fileName(), FolderHints{}).layout == CardLayout::kDatedRecord) {
    // The video's full name stays first in the list, so a track of its own wins over the shared
    // one. A base ending in "NF" adds one ending in "N".
    bases.append(base.chopped(1));
    accelerometer = dir.filePath(base.chopped(1) + QStringLiteral(".3gf"));
  }
  const bool hasAccelerometer = !accelerometer.isEmpty() && QFileInfo::exists(accelerometer);
  for (const QString& name : bases) {
    // Both spellings are tried because file names may be case-sensitive.
    for (const QString& suffix : {QStringLiteral("nmea"), QStringLiteral("NMEA"),
                                  QStringLiteral("gps"), QStringLiteral("GPS")}) {
      const QString path = dir.filePath(name + u'.' + suffix);
      if (!QFileInfo::exists(path)) continue;
      const QByteArray bytes = ReadRegularFile(path);
      std::vector<TelemetryItem> items =
          ReadNmeaText(std::string_view(bytes.constData(), bytes.size()));
      if (hasAccelerometer) AppendAccelerometer(accelerometer, &items);
      return std::make_unique<ListedTelemetry>("nmea-sidecar", std::move(items));
    }
  }
  for (const QString& suffix : {QStringLiteral("gpx"), QStringLiteral("GPX")}) {
    const QString path = dir.filePath(base + u'.' + suffix);
    if (QFileInfo::exists(path)) return ReadGpxTrack(ReadRegularFile(path));
  }
  // A camera without a GPS receiver (or with it switched off) writes the accelerometer file
  // alone: the recording then has G-sensor samples and no position.
  if (hasAccelerometer) {
    std::vector<TelemetryItem> items;
    AppendAccelerometer(accelerometer, &items);
    return std::make_unique<ListedTelemetry>("3gf-sidecar", std::move(items));
  }
  return nullptr;
}
