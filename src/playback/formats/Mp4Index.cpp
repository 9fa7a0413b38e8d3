/*
 * Walks the box headers of an MP4 file, loads the payload of `moov` into memory and turns each
 * track's sample tables into one flat list of samples with file offset, size and time. Both index
 * readers wrap their source in a ReadAt function and share ReadIndex, which calls ReadTrack per
 * `trak` box; ReadTrack gathers the raw tables first and BuildSamples joins them at the end. Box
 * offsets stay file offsets throughout, so code working on the in-memory bytes has to subtract the
 * offset at which those bytes begin. The duration reader does its own short walk and never loads
 * `moov`.
 */
#include "playback/formats/Mp4Index.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>

#include "playback/formats/ByteCursor.h"

namespace {

// A moov box larger than this is not a camera's index (an hour of 60 fps video with two
// metadata tracks needs a few MiB); reading it whole would only waste memory.
constexpr int64_t kMaxMoovBytes = 64 * 1024 * 1024;
// More samples than this in one track (one a millisecond for over an hour) is a lying table.
constexpr uint32_t kMaxSamples = 4 * 1024 * 1024;
// Also the limit for the children of a single box, because Children passes it on. Without it a
// file made of 8-byte boxes would grow the list with the file's size.
constexpr int kMaxTopLevelBoxes = 4096;
constexpr int64_t kHeaderBytes = 8;

using ReadAt = std::function<QByteArray(int64_t offset, int64_t size)>;

// Walks boxes in [begin, end) of a source read through readAt; stops at the first header
// that lies (smaller than a header, past the end).
std::vector<Mp4Box> ListBoxes(const ReadAt& readAt, int64_t begin, int64_t end, int limit) {
  std::vector<Mp4Box> boxes;
  int64_t at = begin;
  while (at + kHeaderBytes <= end && static_cast<int>(boxes.size()) < limit) {
    // 16 bytes cover the plain 8-byte header and the 64-bit size that may follow it. Near the end
    // of the source fewer come back, which is fine as long as the first 8 are there.
    const QByteArray head = readAt(at, 16);
    if (head.size() < kHeaderBytes) break;
    ByteCursor cursor(std::string_view(head.constData(), static_cast<size_t>(head.size())));
    uint64_t size = cursor.U32();
    const uint32_t type = cursor.U32();
    int64_t header = kHeaderBytes;
    // A size of 1 means the real size follows the type as 64 bits, so the header is 16 bytes long
    // and the payload starts that much later.
    if (size == 1) {
      size = cursor.U64();
      header = 16;
      if (!cursor.Ok()) break;
    } else if (size == 0) {
      size = static_cast<uint64_t>(end - at);  // the box runs to the end
    }
    // The lower bound keeps the payload size from going negative and makes every round advance by
    // at least 8 bytes, so the walk ends. The upper bound keeps a child inside its parent and lets
    // the size fit the signed casts below.
    if (size < static_cast<uint64_t>(header) || size > static_cast<uint64_t>(end - at)) break;
    // A box at 100 with size 24 is stored as offset 108, size 16, and the next header is read at
    // 124.
    boxes.push_back({type, at + header, static_cast<int64_t>(size) - header});
    at += static_cast<int64_t>(size);
  }
  return boxes;
}

// Children of a box held in memory at `base` (the file offset of bytes[0]).
std::vector<Mp4Box> Children(const QByteArray& bytes, int64_t base, const Mp4Box& parent) {
  const ReadAt inMemory = [&](int64_t offset, int64_t size) {
    return bytes.mid(static_cast<qsizetype>(offset - base), static_cast<qsizetype>(size));
  };
  return ListBoxes(inMemory, parent.offset, parent.offset + parent.size, kMaxTopLevelBoxes);
}

// The first box of the type wins. The pointer leads into the caller's vector, so that vector must
// stay alive and unchanged while the result is used.
const Mp4Box* Find(const std::vector<Mp4Box>& boxes, uint32_t type) {
  for (const Mp4Box& box : boxes)
    if (box.type == type) return &box;
  return nullptr;
}

// Does no bounds check of its own: the box must come from a walk over these same bytes with the
// same base, which has already confined it to its parent.
ByteCursor Payload(const QByteArray& bytes, int64_t base, const Mp4Box& box) {
  return ByteCursor(reinterpret_cast<const uint8_t*>(bytes.constData()) + (box.offset - base),
                    static_cast<size_t>(box.size));
}

// Raw tables of one track, still in their run-length form. They are collected before use because a
// sample's place needs sizes, chunk runs and chunk offsets together, whatever order the boxes come
// in.
struct SampleTable {
  uint32_t timescale = 0;
  std::vector<std::pair<uint32_t, uint32_t>> timeToSample;   // count, delta
  std::vector<std::pair<uint32_t, uint32_t>> sampleToChunk;  // first chunk, samples per chunk
  std::vector<uint32_t> sizes;
  std::vector<uint64_t> chunkOffsets;
};

// Adds one child of `stbl` to the table. Types that no branch handles leave it unchanged.
void ReadTable(ByteCursor c, uint32_t type, SampleTable* table) {
  c.Skip(4);  // version and flags
  if (type == FourCc("stsz")) {
    const uint32_t fixedSize = c.U32();
    // With a fixed size no list follows, so the box's length says nothing about the count and this
    // cap is what bounds the memory used.
    const uint32_t count = std::min(c.U32(), kMaxSamples);
    if (!c.Ok()) return;
    if (fixedSize != 0) {
      table->sizes.assign(count, fixedSize);
      return;
    }
    const uint32_t listed = std::min<uint32_t>(count, static_cast<uint32_t>(c.Remaining() / 4));
    table->sizes.reserve(listed);
    for (uint32_t i = 0; i < listed; ++i) table->sizes.push_back(c.U32());
    return;
  }
  const uint32_t count = c.U32();
  const size_t entryBytes = type == FourCc("stsc")   ? 12
                            : type == FourCc("co64") ? 8
                            : type == FourCc("stts") ? 8
                                                     : 4;
  // The stated count is cut to the entries that fit in the box: an `stts` claiming a million
  // entries with 80 bytes left gives 10.
  const size_t listed = std::min<size_t>(count, c.Remaining() / entryBytes);
  for (size_t i = 0; i < listed && c.Ok(); ++i) {
    if (type == FourCc("stts")) {
      // Read into a local first, since two reads among the arguments of one call could run in
      // either order.
      const uint32_t n = c.U32();
      table->timeToSample.emplace_back(n, c.U32());
    } else if (type == FourCc("stsc")) {
      const uint32_t first = c.U32();
      const uint32_t perChunk = c.U32();
      c.Skip(4);  // sample description index
      table->sampleToChunk.emplace_back(first, perChunk);
    } else if (type == FourCc("stco")) {
      table->chunkOffsets.push_back(c.U32());
    } else if (type == FourCc("co64")) {
      table->chunkOffsets.push_back(c.U64());
    }
  }
}

// The number of sizes decides how many samples there can be; the chunk tables place them and the
// time table dates them. Without a timescale no time can be computed, so the list stays empty.
std::vector<Mp4Sample> BuildSamples(const SampleTable& t, int64_t fileSize) {
  std::vector<Mp4Sample> samples;
  if (t.timescale == 0) return samples;
  const size_t count = t.sizes.size();
  samples.reserve(count);
  size_t index = 0;
  for (size_t e = 0; e < t.sampleToChunk.size() && index < count; ++e) {
    const uint64_t first = t.sampleToChunk[e].first;
    // A run lasts until the next run's first chunk, and the last one through the final chunk.
    // Chunks count from 1, hence the + 1: runs (1, 3) and (4, 2) over 5 chunks give 3 samples in
    // chunks 1 to 3 and 2 in chunks 4 and 5, 13 in all.
    const uint64_t next =
        e + 1 < t.sampleToChunk.size() ? t.sampleToChunk[e + 1].first : t.chunkOffsets.size() + 1;
    if (first == 0 || next <= first) continue;  // out of order: skipped
    for (uint64_t chunk = first; chunk < next && chunk <= t.chunkOffsets.size() && index < count;
         ++chunk) {
      // Samples of a chunk lie back to back: a chunk at 1000 with sizes 100 and 200 puts them at
      // 1000 and 1100.
      uint64_t offset = t.chunkOffsets[chunk - 1];
      for (uint32_t s = 0; s < t.sampleToChunk[e].second && index < count; ++s, ++index) {
        samples.push_back(
            {static_cast<int64_t>(std::min<uint64_t>(offset, INT64_MAX)), t.sizes[index], 0, 0});
        offset += t.sizes[index];
      }
    }
  }
  // Times from the time-to-sample table; samples it does not reach keep the last time.
  double ticks = 0;
  size_t at = 0;
  for (const auto& [n, delta] : t.timeToSample) {
    for (uint32_t i = 0; i < n && at < samples.size(); ++i, ++at) {
      // Computed from the running total of ticks, not by adding rounded milliseconds, so rounding
      // does not build up. At timescale 30000 and delta 1001 the samples stand at 0, 33, 66 and
      // 100 ms; adding 33 each time would give 99.
      samples[at].timeMs = static_cast<int64_t>(ticks * 1000.0 / t.timescale);
      samples[at].durationMs = static_cast<int64_t>(delta * 1000.0 / t.timescale);
      ticks += delta;
    }
  }
  for (; at < samples.size(); ++at)
    samples[at].timeMs = static_cast<int64_t>(ticks * 1000.0 / t.timescale);
  // Samples outside the file are dropped: their bytes cannot be read.
  std::erase_if(samples, [fileSize](const Mp4Sample& s) {
    // Subtracting from fileSize cannot overflow once the offset is known to be within it. The
    // dropping comes after the times are set, because removing a sample earlier would shift all
    // later ones to wrong times.
    return s.offset < 0 || s.offset > fileSize || s.size > fileSize - s.offset;
  });
  return samples;
}

// Descends `trak`, `mdia`, `minf`, `stbl`. A missing level returns the track as filled so far,
// possibly with a handler but without samples.
Mp4Track ReadTrack(const QByteArray& moov, int64_t base, const Mp4Box& trak, int64_t fileSize) {
  Mp4Track track;
  SampleTable table;
  const std::vector<Mp4Box> trakBoxes = Children(moov, base, trak);
  const Mp4Box* mdia = Find(trakBoxes, FourCc("mdia"));
  if (!mdia) return track;
  const std::vector<Mp4Box> mdiaBoxes = Children(moov, base, *mdia);
  if (const Mp4Box* mdhd = Find(mdiaBoxes, FourCc("mdhd"))) {
    ByteCursor c = Payload(moov, base, *mdhd);
    const uint8_t version = c.U8();
    // Skips the flags and the creation and modification times, 4 bytes each in version 0 and 8 in
    // version 1, to reach the timescale.
    c.Skip(3 + (version == 1 ? 16 : 8));
    table.timescale = c.U32();
  }
  if (const Mp4Box* hdlr = Find(mdiaBoxes, FourCc("hdlr"))) {
    ByteCursor c = Payload(moov, base, *hdlr);
    c.Skip(8);
    track.handler = c.U32();
  }
  const Mp4Box* minf = Find(mdiaBoxes, FourCc("minf"));
  if (!minf) return track;
  const std::vector<Mp4Box> minfBoxes = Children(moov, base, *minf);
  const Mp4Box* stbl = Find(minfBoxes, FourCc("stbl"));
  if (!stbl) return track;
  for (const Mp4Box& box : Children(moov, base, *stbl)) {
    if (box.type == FourCc("stsd")) {
      ByteCursor c = Payload(moov, base, box);
      c.Skip(8 + 4);  // version, flags, entry count, first entry's size
      track.sampleEntry = c.U32();
    } else {
      ReadTable(Payload(moov, base, box), box.type, &table);
    }
  }
  track.samples = BuildSamples(table, fileSize);
  return track;
}

// On failure the index may still hold the file size and the top-level boxes.
bool ReadIndex(const ReadAt& readAt, int64_t fileSize, Mp4Index* index) {
  *index = Mp4Index();
  index->fileSize = fileSize;
  index->topLevel = ListBoxes(readAt, 0, fileSize, kMaxTopLevelBoxes);
  const Mp4Box* moovBox = Find(index->topLevel, FourCc("moov"));
  if (!moovBox || moovBox->size > kMaxMoovBytes) return false;
  // The moov box with its header, so children's offsets count from the file's start.
  index->moov = readAt(moovBox->offset, moovBox->size);
  // Child boxes are checked against the size in the header, not against the bytes received, so
  // after a short read Payload could point past the buffer.
  if (index->moov.size() != moovBox->size) return false;
  const int64_t base = moovBox->offset;
  index->inMoov = Children(index->moov, base, *moovBox);
  for (const Mp4Box& box : index->inMoov) {
    if (box.type == FourCc("trak"))
      index->tracks.push_back(ReadTrack(index->moov, base, box, fileSize));
  }
  return true;
}

}  // namespace

bool ReadMp4Index(const QString& path, Mp4Index* index) {
  *index = Mp4Index();
  if (!QFileInfo(path).isFile()) return false;  // never a FIFO or a device
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A failed seek gives empty bytes, which ListBoxes takes as the end of its walk.
  const ReadAt fromFile = [&file](int64_t offset, int64_t size) {
    if (!file.seek(offset)) return QByteArray();
    return file.read(size);
  };
  return ReadIndex(fromFile, file.size(), index);
}

bool ReadMp4IndexFromBytes(const QByteArray& bytes, Mp4Index* index) {
  const ReadAt inMemory = [&bytes](int64_t offset, int64_t size) {
    return bytes.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(size));
  };
  return ReadIndex(inMemory, bytes.size(), index);
}

int64_t ReadMp4DurationMs(const QString& path) {
  if (!QFileInfo(path).isFile()) return -1;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const ReadAt fromFile = [&file](int64_t offset, int64_t size) {
    if (!file.seek(offset)) return QByteArray();
    return file.read(size);
  };
  const std::vector<Mp4Box> top = ListBoxes(fromFile, 0, file.size(), kMaxTopLevelBoxes);
  const Mp4Box* moov = Find(top, FourCc("moov"));
  if (!moov) return -1;
  const std::vector<Mp4Box> inMoov =
      ListBoxes(fromFile, moov->offset, moov->offset + moov->size, kMaxTopLevelBoxes);
  const Mp4Box* mvhd = Find(inMoov, FourCc("mvhd"));
  if (!mvhd) return -1;
  // Version 0 keeps times in 32 bits, version 1 in 64.
  const QByteArray header = fromFile(mvhd->offset, std::min<int64_t>(mvhd->size, 32));
  // 32 bytes are enough for either layout: version 1 needs 4 + 16 + 4 + 8, version 0 needs 20.
  ByteCursor c(std::string_view(header.constData(), static_cast<size_t>(header.size())));
  const uint8_t version = c.U8();
  c.Skip(3);
  uint32_t timescale = 0;
  uint64_t duration = 0;
  if (version == 1) {
    c.Skip(16);
    timescale = c.U32();
    duration = c.U64();
  } else {
    c.Skip(8);
    timescale = c.U32();
    duration = c.U32();
  }
  // All ones means "unknown"; a length beyond a day is not a camera's file.
  const bool unknown = version == 1 ? duration == UINT64_MAX : duration == UINT32_MAX;
  // The day limit also keeps the multiplication below within 64 bits, as the duration is then
  // under 86401 times a 32-bit timescale.
  if (!c.Ok() || timescale == 0 || unknown || duration / timescale > 24 * 3600) return -1;
  // A duration of 90090 at timescale 30000 gives 3003 ms.
  return static_cast<int64_t>(duration * 1000 / timescale);
}
