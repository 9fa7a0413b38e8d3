#include "playback/formats/NmeaTextTrackReader.h"

#include <QFile>
#include <algorithm>

#include "playback/formats/ByteCursor.h"
#include "playback/formats/ListedTelemetry.h"
#include "playback/formats/NmeaText.h"

namespace {

constexpr uint32_t kMaxSampleBytes = 64 * 1024;  // a second of sentences is well below
constexpr size_t kSamplesToLookAt = 8;

bool IsTextTrack(const Mp4Track& track) {
  return (track.handler == FourCc("text") || track.handler == FourCc("sbtl")) &&
         (track.sampleEntry == FourCc("tx3g") || track.sampleEntry == FourCc("text"));
}

// The text of a sample: its 16-bit length, then that many bytes (cut to the sample).
std::string_view SampleText(const QByteArray& bytes) {
  ByteCursor c(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  const uint16_t length = c.U16();
  if (!c.Ok()) return {};
  return std::string_view(reinterpret_cast<const char*>(c.Here()),
                          std::min<size_t>(length, c.Remaining()));
}

}  // namespace

bool IsNmeaTextTrack(const QString& path, const Mp4Track& track) {
  if (!IsTextTrack(track)) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Muxers fill the gaps between timed texts with empty samples: look at the first few.
  const size_t looked = std::min<size_t>(track.samples.size(), kSamplesToLookAt);
  for (size_t i = 0; i < looked; ++i) {
    const Mp4Sample& sample = track.samples[i];
    if (sample.size > kMaxSampleBytes || !file.seek(sample.offset)) continue;
    const QByteArray bytes = file.read(sample.size);
    const std::string_view text = SampleText(bytes);
    if (!text.empty()) return text.find('$') != std::string_view::npos;
  }
  return false;
}

std::unique_ptr<TelemetryReader> ReadNmeaTextTrack(const QString& path, const Mp4Track& track) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  std::vector<TelemetryItem> items;
  for (const Mp4Sample& sample : track.samples) {
    if (sample.size > kMaxSampleBytes || !file.seek(sample.offset)) continue;
    const QByteArray bytes = file.read(sample.size);
    // Placed by the sample's time, whatever the lines' own times say.
    for (TelemetryItem item : ReadNmeaText(SampleText(bytes))) {
      item.timeMs = sample.timeMs;
      items.push_back(item);
    }
  }
  return std::make_unique<ListedTelemetry>("nmea-text", std::move(items));
}
