#include "playback/formats/FreeGpsReader.h"

#include <QFile>
#include <algorithm>

#include "playback/formats/ByteCursor.h"
#include "playback/formats/FreeGpsBlock.h"
#include "playback/formats/ListedTelemetry.h"

namespace {

constexpr uint32_t kMaxBlockBytes = 64 * 1024;  // blocks are 32 KiB
constexpr uint32_t kMaxBlocks = 24 * 3600;      // one a second for a day
constexpr double kKmhPerKnot = 1.852;
constexpr int64_t kBlockMs = 1000;

}  // namespace

std::unique_ptr<TelemetryReader> ReadFreeGps(const QString& path, const Mp4Index& index) {
  const Mp4Box* table = nullptr;
  for (const Mp4Box& box : index.inMoov)
    if (box.type == FourCc("gps ")) table = &box;
  if (!table || table->size < 8) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(table->offset)) return nullptr;
  const QByteArray tableBytes = file.read(table->size);
  ByteCursor c(std::string_view(tableBytes.constData(), static_cast<size_t>(tableBytes.size())));
  c.Skip(4);  // version
  uint32_t count = c.U32();
  count = std::min<uint32_t>({count, static_cast<uint32_t>(c.Remaining() / 8), kMaxBlocks});

  std::vector<TelemetryItem> items;
  int recognised = 0, unsupported = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const int64_t offset = c.U32();
    const uint32_t size = c.U32();
    // Entries pointing outside the file, at nothing or at something huge are skipped.
    if (size < 12 || size > kMaxBlockBytes || offset + size > index.fileSize || !file.seek(offset))
      continue;
    const QByteArray block = file.read(size);
    FreeGpsFix fix;
    const FreeGpsBlockKind kind = ParseFreeGpsBlock(
        std::string_view(block.constData(), static_cast<size_t>(block.size())), &fix);
    if (kind == FreeGpsBlockKind::kUnsupported) ++unsupported;
    if (kind != FreeGpsBlockKind::kRecognised) continue;
    ++recognised;
    TelemetryItem item;
    item.kind = TelemetryItem::Kind::kGps;
    item.timeMs = i * kBlockMs;
    item.gps.checksPassed = fix.valid;
    if (fix.valid) {
      GpsFix& g = item.gps.fix;
      g.valid = true;
      g.latitude = fix.latitude;
      g.longitude = fix.longitude;
      g.speedKmh = fix.speedKnots * kKmhPerKnot;
      g.courseDeg = fix.courseDeg;
      g.altitudeM = fix.altitudeM;
      g.utcMs = fix.utcMs;
      item.gps.speedKmh = static_cast<int>(std::min(g.speedKmh, 1e6));
    }
    items.push_back(item);
  }
  auto reader = std::make_unique<ListedTelemetry>("freegps", std::move(items));
  // Blocks we cannot read and none we can: say so rather than show an empty drive as if
  // the camera had had no fix.
  if (recognised == 0 && unsupported > 0) reader->MarkUnsupported();
  return reader;
}
