/*
 * Reads a camera-motion track sample by sample and turns it into one list of telemetry items. Each
 * sample's bytes go through ParseCammRecord, which decodes a single record without touching the
 * file; positions become GPS items at once, while accelerations are collected and scaled together
 * at the end. Times come from the track's samples, not from the records.
 */
#include "playback/formats/CammReader.h"

#include <QFile>
#include <cmath>
#include <cstring>
#include <numbers>

#include "playback/formats/AccelerationScale.h"
#include "playback/formats/ListedTelemetry.h"

namespace {

constexpr uint32_t kMaxRecordBytes = 256;      // the largest type is 60 bytes
constexpr int64_t kGpsEpochUnixS = 315964800;  // 1980-01-06 in seconds since 1970
constexpr double kKmhPerMs = 3.6;

template <typename T>
T Little(std::string_view b, size_t at) {
  uint64_t bits = 0;
  // Starts at the last byte so that the first ends up lowest: 05 00 becomes 5. There is no bounds
  // check here, so callers compare the size first.
  for (size_t i = sizeof(T); i-- > 0;) bits = (bits << 8) | static_cast<uint8_t>(b[at + i]);
  T value;
  if constexpr (sizeof(T) == 8) {
    std::memcpy(&value, &bits, 8);
  } else {
    const auto narrow = static_cast<uint32_t>(bits);
    std::memcpy(&value, &narrow, sizeof(T));
  }
  return value;
}

bool OnTheGlobe(double latitude, double longitude) {
  return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
         std::abs(longitude) <= 180;
}

}  // namespace

CammRecord ParseCammRecord(std::string_view b) {
  CammRecord r;
  if (b.size() < 4) return r;
  const uint16_t type = Little<uint16_t>(b, 2);
  // The minimum sizes cover the 4-byte header and the fields: 4 + 3 * 4 = 16 here, 4 + 3 * 8 = 28
  // for type 5. A shorter record stays kOther and ReadCammTrack drops it.
  if (type == 3 && b.size() >= 16) {
    r.kind = CammRecord::Kind::kAcceleration;
    for (int i = 0; i < 3; ++i) r.acceleration[i] = Little<float>(b, 4 + 4 * i);
  } else if (type == 5 && b.size() >= 28) {
    r.kind = CammRecord::Kind::kPosition;
    r.latitude = Little<double>(b, 4);
    r.longitude = Little<double>(b, 12);
    r.altitudeM = Little<double>(b, 20);
    r.valid = OnTheGlobe(r.latitude, r.longitude);
  } else if (type == 6 && b.size() >= 60) {
    r.kind = CammRecord::Kind::kPosition;
    const double gpsSeconds = Little<double>(b, 4);
    const int32_t fixType = Little<int32_t>(b, 12);
    r.latitude = Little<double>(b, 16);
    r.longitude = Little<double>(b, 24);
    r.altitudeM = Little<float>(b, 32);
    const double accuracy = Little<float>(b, 36);
    const double east = Little<float>(b, 44), north = Little<float>(b, 48);
    r.valid = fixType >= 2 && OnTheGlobe(r.latitude, r.longitude);
    if (std::isfinite(east) && std::isfinite(north)) {
      r.speedMs = std::hypot(east, north);
      // With east first, atan2 counts clockwise from north. Due west (-1, 0) gives -90, then 270;
      // due north gives 360, which fmod brings back to 0.
      r.courseDeg = std::fmod(std::atan2(east, north) * 180.0 / std::numbers::pi + 360.0, 360.0);
    }
    if (std::isfinite(accuracy)) r.accuracyM = accuracy;
    // The bounds keep the integer conversion in range and reject NaN. Whole seconds and fraction
    // are converted apart: 1.5 becomes 315964801 * 1000 + 500.
    if (std::isfinite(gpsSeconds) && gpsSeconds >= 0 && gpsSeconds < 1e11)
      r.utcMs = (kGpsEpochUnixS + static_cast<int64_t>(gpsSeconds)) * 1000 +
                static_cast<int64_t>(std::llround((gpsSeconds - std::floor(gpsSeconds)) * 1000));
  }
  return r;
}

std::unique_ptr<TelemetryReader> ReadCammTrack(const QString& path, const Mp4Track& track) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  std::vector<TelemetryItem> items;
  std::vector<Acceleration> accelerations;
  for (const Mp4Sample& sample : track.samples) {
    // One bad sample costs only itself. A short read needs no check here, because ParseCammRecord
    // goes by the bytes it receives.
    if (sample.size > kMaxRecordBytes || !file.seek(sample.offset)) continue;
    const QByteArray bytes = file.read(sample.size);
    const CammRecord r =
        ParseCammRecord(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (r.kind == CammRecord::Kind::kAcceleration) {
      accelerations.push_back(
          {sample.timeMs, {r.acceleration[0], r.acceleration[1], r.acceleration[2]}});
    } else if (r.kind == CammRecord::Kind::kPosition) {
      TelemetryItem item;
      item.kind = TelemetryItem::Kind::kGps;
      item.timeMs = sample.timeMs;
      // A position without a usable fix still yields an item, so that moment is recorded as failed
      // instead of vanishing.
      item.gps.checksPassed = r.valid;
      if (r.valid) {
        GpsFix& fix = item.gps.fix;
        fix.valid = true;
        fix.latitude = r.latitude;
        fix.longitude = r.longitude;
        if (std::isfinite(r.altitudeM)) fix.altitudeM = r.altitudeM;
        fix.speedKmh = r.speedMs.value_or(0) * kKmhPerMs;
        fix.courseDeg = r.courseDeg;
        fix.dilution = r.accuracyM;
        if (r.utcMs) fix.utcMs = *r.utcMs;
        item.gps.speedKmh = static_cast<int>(std::min(fix.speedKmh, 1e6));
      }
      items.push_back(item);
    }
  }
  // Scaling has to wait for the last sample, since it subtracts the mean of the recording. The
  // G-sensor items follow the GPS items, so the combined list is not in time order.
  std::vector<TelemetryItem> g = ToGraphScale(accelerations);
  items.insert(items.end(), g.begin(), g.end());
  return std::make_unique<ListedTelemetry>("camm", std::move(items));
}
