#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// The boxes of an ISO base media file that other cameras' telemetry is found by: each
// track's handler, sample entry and sample table, and the top-level boxes of `moov` and
// of the file (freeGPS and NMEA boxes live there). Only the index is read, never media data.
struct Mp4Sample {
  int64_t offset = 0;  // in the file
  uint32_t size = 0;
  int64_t timeMs = 0;  // from the start of the recording
  int64_t durationMs = 0;
};

struct Mp4Track {
  uint32_t handler = 0;      // 'vide', 'soun', 'meta', 'camm', 'text', ...
  uint32_t sampleEntry = 0;  // 'avc1', 'gpmd', 'camm', 'tx3g', ...
  std::vector<Mp4Sample> samples;
};

struct Mp4Box {
  uint32_t type = 0;
  int64_t offset = 0;  // of the payload, after the header
  int64_t size = 0;    // of the payload
};

struct Mp4Index {
  int64_t fileSize = 0;
  std::vector<Mp4Box> topLevel;  // boxes of the file, in order
  std::vector<Mp4Box> inMoov;    // direct children of moov (including any 'gps ' box)
  QByteArray moov;               // moov's payload (inMoov offsets are file offsets)
  std::vector<Mp4Track> tracks;
};

// Reads the index of the file at path. False when it is not a regular file or has no
// readable moov box. Sizes that lie (past the end of the file, zero, absurdly large) end the
// walk of their level instead of being followed; a sample table that points outside the
// file keeps only the samples inside it.
bool ReadMp4Index(const QString& path, Mp4Index* index);

// The same from bytes already in memory (the fuzz target feeds these).
bool ReadMp4IndexFromBytes(const QByteArray& bytes, Mp4Index* index);

// The movie's length in milliseconds from moov's movie header (`mvhd`), reading only the box
// headers on the way and that header: cheap enough for every file of a card. -1 when the
// file is not a regular file, has no readable movie header or states no length.
int64_t ReadMp4DurationMs(const QString& path);
