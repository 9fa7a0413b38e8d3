/*
 * Walks the box tree of an MP4 or MOV file by hand: the top level is scanned for `moov`, that
 * box's payload for `mvhd`, and the seconds stored there become a calendar number. The helpers
 * share one open file and work with absolute offsets, so each header read seeks first. A missing
 * or malformed piece ends the search with nullopt.
 */
#include "library/ContainerTime.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include "library/LayoutName.h"

namespace {

// Seconds from 1904-01-01 (the container's epoch) to 1970-01-01.
constexpr qint64 kContainerEpochOffset = 2082844800;
// Boxes looked at per level before giving up: a real file has a handful before `moov`.
constexpr int kMaxBoxesPerLevel = 64;

struct BoxHeader {
  quint32 type = 0;
  qint64 payload = 0;  // offset of the payload
  qint64 end = 0;      // offset after the box
};

std::optional<BoxHeader> ReadBoxHeader(QFile& file, qint64 at, qint64 limit) {
  char head[16];
  if (at + 8 > limit || !file.seek(at) || file.read(head, 8) != 8) return std::nullopt;
  BoxHeader box;
  qint64 size = qFromBigEndian<quint32>(head);
  box.type = qFromBigEndian<quint32>(head + 4);
  box.payload = at + 8;
  // Size 1 means the real size follows as 64 bits, which moves the payload to 16 bytes after the
  // start.
  if (size == 1) {
    if (file.read(head + 8, 8) != 8) return std::nullopt;
    size = static_cast<qint64>(qFromBigEndian<quint64>(head + 8));
    box.payload = at + 16;
  } else if (size == 0) {
    size = limit - at;  // the box runs to the end of its parent
  }
  // A size smaller than its own header would keep FindBox from moving forward, and a larger one
  // than the parent has left would lead out of it. A 64-bit size with the top bit set turns
  // negative in the cast and fails the first test.
  if (size < box.payload - at || size > limit - at) return std::nullopt;
  box.end = at + size;
  return box;
}

std::optional<BoxHeader> FindBox(QFile& file, qint64 from, qint64 limit, quint32 type) {
  qint64 at = from;
  for (int i = 0; i < kMaxBoxesPerLevel && at < limit; ++i) {
    const std::optional<BoxHeader> box = ReadBoxHeader(file, at, limit);
    if (!box) return std::nullopt;
    if (box->type == type) return box;
    at = box->end;
  }
  return std::nullopt;
}

constexpr quint32 FourCc(const char (&c)[5]) {
  return (quint32(quint8(c[0])) << 24) | (quint32(quint8(c[1])) << 16) |
         (quint32(quint8(c[2])) << 8) | quint32(quint8(c[3]));
}

}  // namespace

std::optional<qint64> ContainerCreationTime(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 size = file.size();
  const std::optional<BoxHeader> moov = FindBox(file, 0, size, FourCc("moov"));
  if (!moov) return std::nullopt;
  const std::optional<BoxHeader> mvhd = FindBox(file, moov->payload, moov->end, FourCc("mvhd"));
  if (!mvhd || !file.seek(mvhd->payload)) return std::nullopt;
  char body[12];
  const qint64 got = file.read(body, sizeof body);
  if (got < 8) return std::nullopt;
  quint64 created = 0;
  // Version 1 stores 64-bit times, other versions 32-bit ones; both start after the four bytes of
  // version and flags.
  if (body[0] == 1) {
    if (got < 12) return std::nullopt;
    created = qFromBigEndian<quint64>(body + 4);
  } else {
    created = qFromBigEndian<quint32>(body + 4);
  }
  // The upper bound keeps the signed cast and the subtraction below far from overflow.
  if (created == 0 || created > static_cast<quint64>(1) << 40) return std::nullopt;
  const QDateTime written =
      QDateTime::fromSecsSinceEpoch(static_cast<qint64>(created) - kContainerEpochOffset, Qt::UTC);
  const QDate d = written.date();
  const QTime t = written.time();
  return StartNumber(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}
