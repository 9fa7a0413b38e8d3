/*
 * Tries the possible telemetry sources in a fixed order and returns the reader of the first that
 * matches. The track checks share one loop, so when two tracks match, the one listed first in the
 * index wins. The whole-file searches run only when no track returned, then the sidecar, and last
 * the record reader, which also serves a file whose index cannot be read.
 */
#include "playback/formats/TelemetryFormat.h"

#include <QFile>

#include "playback/formats/ByteCursor.h"
#include "playback/formats/CammReader.h"
#include "playback/formats/FreeGpsReader.h"
#include "playback/formats/GpmfPayload.h"
#include "playback/formats/GpmfReader.h"
#include "playback/formats/Mp4Index.h"
#include "playback/formats/NmeaBoxReader.h"
#include "playback/formats/NmeaTextTrackReader.h"
#include "playback/formats/SidecarReader.h"
#include "telemetry/RecordTrackReader.h"

namespace {

constexpr qint64 kPeekBytes = 64;  // enough for a GPMF DEVC header and its first entry

QByteArray FirstSample(const QString& path, const Mp4Track& track) {
  if (track.samples.empty()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(track.samples.front().offset)) return {};
  // The smaller size keeps the peek inside the sample: 20 bytes of a 20-byte sample, 64 of a
  // 1000-byte one.
  return file.read(std::min<qint64>(kPeekBytes, track.samples.front().size));
}

}  // namespace

std::unique_ptr<TelemetryReader> OpenTelemetryReader(const QString& path,
                                                     MetadataReader* recorderTrack) {
  Mp4Index index;
  if (ReadMp4Index(path, &index)) {
    for (const Mp4Track& track : index.tracks) {
      if (track.sampleEntry == FourCc("camm")) return ReadCammTrack(path, track);
      if (IsNmeaTextTrack(path, track)) return ReadNmeaTextTrack(path, track);
      if (track.handler != FourCc("meta") || track.sampleEntry != FourCc("gpmd")) continue;
      const QByteArray head = FirstSample(path, track);
      // A GPMF payload only states its whole size: peek at the header, then read it all.
      ByteCursor peek(std::string_view(head.constData(), static_cast<size_t>(head.size())));
      // U32 must run first: it consumes the four key bytes, so U8 sees the fifth, where zero marks
      // a nested container.
      if (peek.U32() == FourCc("DEVC") && peek.U8() == 0) return ReadGpmfTrack(path, track);
      // Our recorder's own records: nothing beside the file takes their place.
      if (!head.isEmpty() && (head[0] == 'M' || head[0] == 'G'))
        return std::make_unique<RecordTrackReader>(recorderTrack);
    }
    if (auto freeGps = ReadFreeGps(path, index)) return freeGps;
    if (auto nmeaBox = ReadNmeaBox(path, index)) return nmeaBox;
  }
  if (std::unique_ptr<TelemetryReader> sidecar = OpenSidecar(path)) return sidecar;
  return std::make_unique<RecordTrackReader>(recorderTrack);
}
