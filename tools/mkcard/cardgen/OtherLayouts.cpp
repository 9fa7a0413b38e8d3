// The simulated drive written in other cameras' telemetry layouts (docs/camera-formats.md).

#include <QFile>
#include <QXmlStreamWriter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cardgen/CardGen.h"

namespace cardgen {
namespace {

constexpr double kGravity = 9.80665;
constexpr int kGpsPerSecond = 5;     // GPS5 samples per payload
constexpr double kAccelScale = 100;  // ACCL SCAL: hundredths of m/s²

// GPMF key-length-value writer: key, type, structure size, repeat, data padded to 4 bytes.
class Klv {
 public:
  // The header holds the size in one byte and the repeat count in two, and structSize * repeat
  // must equal the data length. Padding isn't counted: the 13 bytes of "Accelerometer" make 8 + 13
  // = 21 bytes, filled up to 24. As every item ends on a multiple of 4, padding the whole buffer
  // pads just the new item.
  void Put(const char* key, char type, int structSize, int repeat, const std::string& data) {
    bytes_.append(key, 4);
    bytes_.push_back(type);
    bytes_.push_back(static_cast<char>(structSize));
    bytes_.push_back(static_cast<char>(repeat >> 8));
    bytes_.push_back(static_cast<char>(repeat & 0xff));
    bytes_ += data;
    while (bytes_.size() % 4 != 0) bytes_.push_back('\0');
  }
  // A container has type 0 and its byte length as the repeat count, so the inner content must stay
  // below 65536 bytes. The bytes are copied; finish the inner writer before nesting it.
  void Nest(const char* key, const Klv& inner) {
    Put(key, '\0', 1, static_cast<int>(inner.bytes_.size()), inner.bytes_);
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Keeps the low bytes in two's complement and drops higher ones without notice: 258 in two bytes
// is 01 02, -1 is ff ff.
std::string BigEndian(int64_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  return out;
}

std::string RmcFor(const DriveSecond& d, const std::string& talker) {
  const QTime t = d.utc.time();
  const QDate day = d.utc.date();
  char body[200];
  // Without a fix the position, speed and course fields stay empty, but time and date are still
  // given.
  if (!d.fix) {
    std::snprintf(body, sizeof body, "%sRMC,%02d%02d%02d.00,V,,,,,,,%02d%02d%02d,,,N",
                  talker.c_str(), t.hour(), t.minute(), t.second(), day.day(), day.month(),
                  day.year() % 100);
  } else {
    // The sign goes into the hemisphere letter, so the digits come from the absolute value.
    // Minutes are padded to two whole digits: latitude -8.0875 becomes 0805.2500,S.
    const double alat = std::fabs(d.latitude), alon = std::fabs(d.longitude);
    std::snprintf(body, sizeof body,
                  "%sRMC,%02d%02d%02d.00,A,%02d%07.4f,%c,%03d%07.4f,%c,%.1f,%.1f,%02d%02d%02d,,,A",
                  talker.c_str(), t.hour(), t.minute(), t.second(), static_cast<int>(alat),
                  (alat - std::floor(alat)) * 60.0, d.latitude < 0 ? 'S' : 'N',
                  static_cast<int>(alon), (alon - std::floor(alon)) * 60.0,
                  d.longitude < 0 ? 'W' : 'E', d.speedKmh / 1.852, d.courseDeg, day.day(),
                  day.month(), day.year() % 100);
  }
  // The NMEA checksum is the XOR of the characters between "$" and "*", so it is taken before
  // those two are added.
  uint8_t sum = 0;
  for (const char* c = body; *c; ++c) sum ^= static_cast<uint8_t>(*c);
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X", sum);
  return std::string("$") + body + tail;
}

// Accelerations of the second's G-sensor records in m/s², gravity added to the vertical.
struct AccelSample {
  uint32_t timeMs;
  double along, across, vertical;
};
// Reads the samples back out of the recording's own records, so the other layouts carry the same
// motion as the metadata track.
std::vector<AccelSample> Accelerations(const RecordingOptions& o) {
  std::vector<AccelSample> out;
  for (const Record& r : MakeRecords(o)) {
    // Skips the other record kinds and anything too short to hold the axis bytes 4 to 6.
    if (r.bytes.size() < 7 || r.bytes[0] != 'M') continue;
    // An axis byte counts tenths of g without a sign: 5 is 0.5 g, or about 4.9 m/s².
    const auto axis = [&r](int i) { return static_cast<uint8_t>(r.bytes[i]) / 10.0 * kGravity; };
    out.push_back({r.timeMs, axis(4), axis(5), kGravity + axis(6)});
  }
  return out;
}

std::string LittleEndian(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  return out;
}

// The size field includes the 8 header bytes, so a 12-byte payload gives 20. The type must have
// four characters, hence the trailing space in "gps " and "3gf ".
std::string Box(const char* type, const std::string& payload) {
  return BigEndian(static_cast<int64_t>(payload.size() + 8), 4) + std::string(type, 4) + payload;
}

// Loads the file and finds moov by stepping from one top-level box to the next. *moovAt is an
// offset into *bytes.
bool ReadWhole(const QString& path, QByteArray* bytes, qsizetype* moovAt, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read ") + path;
    return false;
  }
  *bytes = file.readAll();
  qsizetype at = 0;
  *moovAt = -1;
  while (at + 8 <= bytes->size()) {
    const auto size = static_cast<qsizetype>(qFromBigEndian<quint32>(bytes->constData() + at));
    if (bytes->mid(at + 4, 4) == "moov") *moovAt = at;
    // A size below 8 can't cover its own header, and a size of 0 would keep the loop on the spot.
    // Stopping here leaves bytes over, so the check below reports an error.
    if (size < 8) break;
    at += size;
  }
  if (*moovAt < 0 || at != bytes->size()) {
    *error = QStringLiteral("no moov box at the end of ") + path;
    return false;
  }
  return true;
}

// Opening for writing empties the file, so bytes must hold the complete new content, not just the
// changed part.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
    return true;
  *error = QStringLiteral("cannot write ") + path;
  return false;
}

// DDDMM.MMMM, as the freeGPS floats hold a coordinate.
double Ddmm(double degrees) {
  // The sign is dropped; the caller stores the hemisphere as a letter. 8.5 degrees becomes 8 * 100
  // + 30 = 830.
  const double a = std::fabs(degrees);
  return std::floor(a) * 100.0 + (a - std::floor(a)) * 60.0;
}

}  // namespace

bool AddFreeGps(const QString& path, const RecordingOptions& o, QString* error) {
  constexpr int kBlockBytes = 0x8000;
  QByteArray bytes;
  qsizetype moovAt = 0;
  if (!ReadWhole(path, &bytes, &moovAt, error)) return false;
  const std::vector<DriveSecond> drive = MakeDrive(o);
  const qsizetype moovSize = bytes.size() - moovAt;
  // Box header, then a zero word and the entry count, then an offset and a size per second: 60
  // seconds take 8 + 8 + 480 = 496 bytes. This must match the table built below, because the block
  // offsets are worked out from it first.
  const qsizetype tableSize = 8 + 8 + 8 * static_cast<qsizetype>(drive.size());
  const int64_t firstBlock = bytes.size() + tableSize;
  std::string table = BigEndian(0, 4) + BigEndian(static_cast<int64_t>(drive.size()), 4);
  std::string blocks;
  for (size_t i = 0; i < drive.size(); ++i) {
    const DriveSecond& d = drive[i];
    table += BigEndian(firstBlock + static_cast<int64_t>(i) * kBlockBytes, 4) +
             BigEndian(kBlockBytes, 4);
    // The block opens with its own size and then "free", so a reader walking the top-level boxes
    // sees each block as a 32768-byte `free` box and steps over it.
    std::string block = BigEndian(kBlockBytes, 4) + "freeGPS " + LittleEndian(0x4c, 4);
    // Fills up to 0x30, where the time fields start.
    block.resize(0x30, '\0');
    const QDate day = d.utc.date();
    const QTime t = d.utc.time();
    for (int v : {t.hour(), t.minute(), t.second(), day.year() - 2000, day.month(), day.day()})
      block += LittleEndian(static_cast<uint32_t>(v), 4);
    block += d.fix ? 'A' : 'V';
    block += d.latitude < 0 ? 'S' : 'N';
    block += d.longitude < 0 ? 'W' : 'E';
    block += '\0';
    // Without a fix the coordinates are zero, while speed and course are written either way.
    for (double v : {d.fix ? Ddmm(d.latitude) : 0.0, d.fix ? Ddmm(d.longitude) : 0.0,
                     d.speedKmh / 1.852, d.courseDeg}) {
      // The float's bits are copied into an integer so that the byte order doesn't depend on the
      // machine.
      const float f = static_cast<float>(v);
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      block += LittleEndian(bits, 4);
    }
    // Every block has the full size, which the offsets in the table rely on.
    block.resize(kBlockBytes, '\0');
    blocks += block;
  }
  // moov grows by the table, placed right after its first box (mvhd) as the cameras place
  // it, before the tracks; the blocks follow moov, after the media data, so no sample
  // offset moves.
  QByteArray moov = bytes.mid(moovAt);
  // The size is patched before the insertion, while the header still describes the old moov.
  qToBigEndian<quint32>(static_cast<quint32>(moovSize + tableSize), moov.data());
  // The first child starts at offset 8 with its own size, so a 108-byte mvhd puts the table at
  // 116.
  const qsizetype afterMvhd = 8 + qFromBigEndian<quint32>(moov.constData() + 8);
  moov.insert(afterMvhd, QByteArray::fromStdString(Box("gps ", table)));
  return WriteWhole(path, bytes.left(moovAt) + moov + QByteArray::fromStdString(blocks), error);
}

QByteArray Make3gfRecords(const RecordingOptions& o) {
  std::string accel;
  for (const AccelSample& a : Accelerations(o)) {
    accel += BigEndian(a.timeMs, 4);
    // Scaled to tenths and rounded: a vertical value of 9.80665 at rest is stored as 98.
    for (double v : {a.along, a.across, a.vertical})
      accel += BigEndian(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 10))), 2);
  }
  // The end record is padded to the same 10 bytes as the others.
  accel += BigEndian(0xffffffff, 4) + std::string(6, '\0');
  return QByteArray::fromStdString(accel);
}

// The new box goes after everything else, so no existing box or sample moves.
bool AddNmeaBox(const QString& path, const RecordingOptions& o, QString* error) {
  QByteArray bytes;
  qsizetype moovAt = 0;
  if (!ReadWhole(path, &bytes, &moovAt, error)) return false;
  const std::vector<DriveSecond> drive = MakeDrive(o);
  const QDateTime start = drive.empty() ? QDateTime() : drive.front().utc;
  const int64_t startMs = start.toMSecsSinceEpoch();
  std::string nmea;
  // The prefix is absolute here, in Unix milliseconds, unlike in MakeNmeaSidecar, where it counts
  // from the recording's start.
  for (const DriveSecond& d : drive)
    nmea += "[" + std::to_string(startMs + d.timeMs) + "]" + RmcFor(d, o.talker) + "\r\n";
  const QByteArray accelBytes = Make3gfRecords(o);
  // The length is passed explicitly because the records contain zero bytes, which would end a C
  // string.
  const std::string accel(accelBytes.constData(), static_cast<size_t>(accelBytes.size()));
  const std::string box =
      Box("free", Box("sttm", BigEndian(startMs, 8)) + Box("gps ", nmea) + Box("3gf ", accel));
  return WriteWhole(path, bytes + QByteArray::fromStdString(box), error);
}

std::vector<Record> MakeCammSamples(const RecordingOptions& o) {
  constexpr int64_t kGpsEpochUnixS = 315964800;
  std::vector<Record> samples;
  for (const AccelSample& a : Accelerations(o)) {
    // Two zero bytes and the type come before the values in each sample, with the low byte first.
    std::string r = LittleEndian(0, 2) + LittleEndian(3, 2);
    for (double v : {a.along, a.across, a.vertical}) {
      const float f = static_cast<float>(v);
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      r += LittleEndian(bits, 4);
    }
    samples.push_back({a.timeMs, r});
  }
  const auto f32 = [](double v) {
    const float f = static_cast<float>(v);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return LittleEndian(bits, 4);
  };
  const auto f64 = [](double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return LittleEndian(bits, 8);
  };
  for (const DriveSecond& d : MakeDrive(o)) {
    const double gpsSeconds = static_cast<double>(d.utc.toSecsSinceEpoch() - kGpsEpochUnixS);
    const double ms = d.speedKmh / 3.6;
    // The course runs clockwise from north, so the sine gives the east part and the cosine the
    // north part: 90 degrees puts the whole speed into east.
    const double course = d.courseDeg * 3.14159265358979323846 / 180.0;
    std::string r = LittleEndian(0, 2) + LittleEndian(6, 2) + f64(gpsSeconds) +
                    LittleEndian(d.fix ? 3 : 0, 4) + f64(d.fix ? d.latitude : 0) +
                    f64(d.fix ? d.longitude : 0) + f32(30.0) + f32(5.0) + f32(8.0) +
                    f32(ms * std::sin(course)) + f32(ms * std::cos(course)) + f32(0.0) + f32(0.5);
    samples.push_back({d.timeMs, r});
  }
  // A stable sort keeps the acceleration sample before the GPS sample of the same time, in the
  // order they were added.
  std::stable_sort(samples.begin(), samples.end(),
                   [](const Record& a, const Record& b) { return a.timeMs < b.timeMs; });
  // Makes the times strictly increasing. Each is compared with the already moved one before it, so
  // 5, 5, 6 becomes 5, 6, 7.
  for (size_t i = 1; i < samples.size(); ++i)
    if (samples[i].timeMs <= samples[i - 1].timeMs) samples[i].timeMs = samples[i - 1].timeMs + 1;
  return samples;
}

std::vector<Record> MakeNmeaTextSamples(const RecordingOptions& o) {
  std::vector<Record> samples;
  for (const DriveSecond& d : MakeDrive(o)) {
    const std::string sentence = RmcFor(d, o.talker);
    // The length doesn't count itself: a 70-byte sentence makes a 72-byte sample.
    samples.push_back({d.timeMs, BigEndian(static_cast<int64_t>(sentence.size()), 2) + sentence});
  }
  return samples;
}

bool MarkCammTrack(const QString& path, QString* error) {
  QByteArray bytes;
  qsizetype moovAt = 0;
  if (!ReadWhole(path, &bytes, &moovAt, error)) return false;
  // The sample entry: "stsd", version and flags, entry count, the entry's size, its type.
  qsizetype entry = bytes.indexOf("gpmd", moovAt);
  while (entry >= 0 && bytes.mid(entry - 16, 4) != "stsd") entry = bytes.indexOf("gpmd", entry + 4);
  // A "gpmd" elsewhere in moov is passed over: the right one has "stsd" 16 bytes before it, four
  // fields of 4 bytes.
  if (entry < 0) {
    *error = QStringLiteral("no metadata track in ") + path;
    return false;
  }
  // Both names have four characters, so no box size or offset changes.
  bytes.replace(entry, 4, "camm", 4);
  return WriteWhole(path, bytes, error);
}

// Builds each payload from the inside out: the two streams, the device around them, then the outer
// DEVC container.
std::vector<Record> MakeGpmfPayloads(const RecordingOptions& o) {
  const std::vector<Record> records = MakeRecords(o);
  const std::vector<DriveSecond> drive = MakeDrive(o);
  std::vector<Record> payloads;
  for (int sec = 0; sec < o.durationSec; ++sec) {
    // Accelerometer: the second's G-sensor samples back in m/s², gravity on the first axis
    // (the camera's Z, written first as action cameras do).
    std::string accel;
    int rows = 0;
    for (const Record& r : records) {
      // Whole seconds decide the payload: a record at 1999 ms belongs to second 1.
      if (r.bytes.size() < 7 || r.bytes[0] != 'M' || static_cast<int>(r.timeMs / 1000) != sec)
        continue;
      const auto axis = [&r](int i) { return static_cast<uint8_t>(r.bytes[i]) / 10.0 * kGravity; };
      accel += BigEndian(std::lround((kGravity + axis(6)) * kAccelScale), 2);
      accel += BigEndian(std::lround(axis(4) * kAccelScale), 2);
      accel += BigEndian(std::lround(axis(5) * kAccelScale), 2);
      ++rows;
    }
    Klv accelStream;
    accelStream.Put("STNM", 'c', 1, 13, "Accelerometer");
    accelStream.Put("SIUN", 'c', 4, 1, "m/s2");
    accelStream.Put("SCAL", 's', 2, 1, BigEndian(static_cast<int>(kAccelScale), 2));
    // The scale has to come before the data it applies to. A row is three 2-byte values, and a
    // second without samples has no ACCL item.
    if (rows > 0) accelStream.Put("ACCL", 's', 6, rows, accel);

    // The drive must have an entry for every second of durationSec.
    const DriveSecond& d = drive[static_cast<size_t>(sec)];
    Klv gps;
    gps.Put("STNM", 'c', 1, 3, "GPS");
    gps.Put("GPSF", 'L', 4, 1, BigEndian(d.fix ? 3 : 0, 4));
    // The format gives exactly the 16 characters declared as the structure size.
    gps.Put("GPSU", 'c', 16, 1, d.utc.toString(QStringLiteral("yyMMddHHmmss.zzz")).toStdString());
    gps.Put("GPSP", 'S', 2, 1, BigEndian(150, 2));
    // A second without a fix still gets its stream with GPSF 0, but no positions.
    if (d.fix) {
      std::string scale;
      // One divisor per GPS5 column. Degrees times 1e7 reach at most 1.8e9, which fits a signed
      // 32-bit value.
      for (int s : {10000000, 10000000, 1000, 1000, 100}) scale += BigEndian(s, 4);
      gps.Put("SCAL", 'l', 4, 5, scale);
      std::string samples;
      for (int k = 0; k < kGpsPerSecond; ++k) {
        // Runs 0, 0.2 up to 0.8; the next second's first sample continues at 1, so no point is
        // repeated.
        const double f = static_cast<double>(k) / kGpsPerSecond;
        const double lat = d.latitude + (d.nextLatitude - d.latitude) * f;
        const double lon = d.longitude + (d.nextLongitude - d.longitude) * f;
        samples += BigEndian(std::llround(lat * 1e7), 4) + BigEndian(std::llround(lon * 1e7), 4);
        samples += BigEndian(std::lround((30.0 + sec * 0.1) * 1000), 4);
        // The same speed fills two columns with different scales: 36 km/h is 10 m/s, stored as
        // 10000 and 1000.
        samples += BigEndian(std::lround(d.speedKmh / 3.6 * 1000), 4);
        samples += BigEndian(std::lround(d.speedKmh / 3.6 * 100), 4);
      }
      gps.Put("GPS5", 'l', 20, kGpsPerSecond, samples);
    }
    Klv device;
    device.Put("DVID", 'L', 4, 1, BigEndian(1, 4));
    device.Put("DVNM", 'c', 1, 21, "Roadlog sample camera");
    device.Nest("STRM", accelStream);
    device.Nest("STRM", gps);
    Klv payload;
    payload.Nest("DEVC", device);
    payloads.push_back({static_cast<uint32_t>(sec * 1000), payload.Bytes()});
  }
  return payloads;
}

QByteArray MakeNmeaSidecar(const RecordingOptions& o) {
  QByteArray text;
  for (const DriveSecond& d : MakeDrive(o))
    text += "[" + QByteArray::number(d.timeMs) + "]" +
            QByteArray::fromStdString(RmcFor(d, o.talker)) + "\r\n";
  return text;
}

QByteArray MakeGpxSidecar(const RecordingOptions& o) {
  QByteArray out;
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("gpx"));
  xml.writeDefaultNamespace(QStringLiteral("http://www.topografix.com/GPX/1/0"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("roadlog-mkcard"));
  xml.writeStartElement(QStringLiteral("trk"));
  xml.writeStartElement(QStringLiteral("trkseg"));
  for (const DriveSecond& d : MakeDrive(o)) {
    // Seconds without a fix are left out, so the track shows them as a jump in time within the one
    // segment.
    if (!d.fix) continue;
    xml.writeStartElement(QStringLiteral("trkpt"));
    xml.writeAttribute(QStringLiteral("lat"), QString::number(d.latitude, 'f', 7));
    xml.writeAttribute(QStringLiteral("lon"), QString::number(d.longitude, 'f', 7));
    xml.writeTextElement(QStringLiteral("ele"), QStringLiteral("30.0"));
    xml.writeTextElement(QStringLiteral("time"), d.utc.toString(Qt::ISODateWithMs));
    xml.writeTextElement(QStringLiteral("course"), QString::number(d.courseDeg, 'f', 1));
    xml.writeTextElement(QStringLiteral("speed"), QString::number(d.speedKmh / 3.6, 'f', 3));
    xml.writeEndElement();
  }
  // Also closes the trkseg, trk and gpx elements still open.
  xml.writeEndDocument();
  return out;
}

}  // namespace cardgen
