// The parser against real recordings made by the sample-card generator.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "cardgen/CardGen.h"
#include "playback/RecordingParser.h"

namespace {

using cardgen::AudioKind;
using cardgen::RecordingOptions;
using Audio = RecordingParser::AudioKind;

// The records read, along with the result code that ended the reading, so a test can tell a normal
// end from an error.
struct ReadBack {
  std::vector<cardgen::Record> records;
  int32_t last = 0;
};

// Reads every record the way the telemetry pass does: one buffer, the count not reset
// between calls.
ReadBack ReadAll(MetadataReader& parser) {
  // Starts wherever the parser stands and does not rewind, so a second call without RewindMetadata
  // returns only what is left.
  ReadBack out;
  uint8_t buffer[MetadataReader::kBufferSize];
  // After a call this holds the length of the record just read. A call that follows a 7-byte
  // record therefore passes in 7 and must still get a longer record whole.
  uint32_t count = MetadataReader::kBufferSize;
  // The limit ends the loop if the parser never reports an end.
  for (int guard = 0; guard < 100000; ++guard) {
    uint32_t timeMs = 0;
    out.last = parser.ReadMetadataRecord(buffer, &count, &timeMs);
    if (out.last != MetadataReader::kResultOk) break;
    EXPECT_LE(count, 1023u);
    out.records.push_back({timeMs, std::string(reinterpret_cast<char*>(buffer), count)});
  }
  return out;
}

class ParserTest : public ::testing::Test {
 protected:
  QString Write(const QString& name, const RecordingOptions& o) {
    const QString path = dir_.filePath(name);
    QString error;
    EXPECT_TRUE(cardgen::WriteRecording(path, o, &error)) << error.toStdString();
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(ParserTest, ReportsVideoStreamsAndAudioKind) {
  struct Case {
    int videos;
    AudioKind audio;
    Audio expected;
  };
  const Case cases[] = {{1, AudioKind::kNone, Audio::kNone},
                        {2, AudioKind::kAac, Audio::kCompressed},
                        {2, AudioKind::kPcm, Audio::kPcm},
                        {1, AudioKind::kAac, Audio::kCompressed}};
  int n = 0;
  for (const Case& c : cases) {
    RecordingOptions o;
    o.video = {{160, 96, 10}, {128, 64, 5}};
    // Two streams are described above and the list is then cut to the number the case wants, so a
    // case with one video keeps the 160 x 96 stream.
    o.video.resize(static_cast<size_t>(c.videos));
    o.audio = c.audio;
    const QString path = Write(QString("streams%1.mp4").arg(n++), o);
    RecordingParser parser;
    ASSERT_EQ(parser.Load(path), 0);
    const auto& video = parser.VideoStreams();
    // The checks below index the list, so a wrong count has to stop the test here.
    ASSERT_EQ(static_cast<int>(video.size()), c.videos);
    EXPECT_EQ(video[0].width, 160);
    EXPECT_EQ(video[0].height, 96);
    EXPECT_NEAR(video[0].frameRate, 10.0, 0.01);
    if (c.videos == 2) {
      EXPECT_EQ(video[1].width, 128);
      EXPECT_EQ(video[1].height, 64);
      EXPECT_GT(video[1].index, video[0].index);  // front first, in file order
    }
    EXPECT_EQ(parser.Audio().kind, c.expected);
    // The index is negative exactly when there is no sound stream.
    EXPECT_EQ(parser.Audio().index >= 0, c.audio != AudioKind::kNone);
    EXPECT_TRUE(parser.HasMetadataTrack());
    EXPECT_NEAR(static_cast<double>(parser.DurationMs()), 2000.0, 100.0);
  }
}

TEST_F(ParserTest, RecordsComeBackOnceEachInTimeOrderThenEndOfFile) {
  RecordingOptions o;
  o.durationSec = 3;
  o.talker = "GN";
  const QString path = Write("records.mp4", o);
  RecordingParser parser;
  ASSERT_EQ(parser.Load(path), 0);
  const ReadBack got = ReadAll(parser);
  EXPECT_EQ(got.last, MetadataReader::kResultEndOfFile);

  const std::vector<cardgen::Record> expected = cardgen::MakeRecords(o);
  ASSERT_EQ(got.records.size(), expected.size());
  int m = 0;
  int g = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(got.records[i].timeMs, expected[i].timeMs) << i;
    EXPECT_EQ(got.records[i].bytes, expected[i].bytes) << i;
    // Even the last record has to lie inside the 3 seconds of video.
    EXPECT_LT(got.records[i].timeMs, 3000u);
    if (i > 0) {
      EXPECT_GT(got.records[i].timeMs, got.records[i - 1].timeMs);
    }
    // Adds 1 when the first byte, which tells the kind of record, is 'M'. Three seconds give 30 of
    // these, ten a second, and 3 of kind 'G', one a second.
    m += got.records[i].bytes[0] == 'M';
    g += got.records[i].bytes[0] == 'G';
  }
  EXPECT_EQ(m, 30);
  EXPECT_EQ(g, 3);
  // The talker "GN" set above has to appear in the sentence, right after the 'G' that marks the
  // record.
  EXPECT_EQ(got.records[1].bytes.rfind("G$GNRMC,", 0), 0u) << got.records[1].bytes;

  // The end stays the end; a rewind starts over.
  uint8_t buffer[MetadataReader::kBufferSize];
  // A small count on purpose: at the end of the file the result must not depend on what the caller
  // passes in.
  uint32_t count = 5;
  uint32_t timeMs = 0;
  EXPECT_EQ(parser.ReadMetadataRecord(buffer, &count, &timeMs),
            MetadataReader::kResultEndOfFile);
  parser.RewindMetadata();
  EXPECT_EQ(ReadAll(parser).records.size(), expected.size());
}

TEST_F(ParserTest, OddRecordsAreCutToTheBufferAndNeverOverflow) {
  RecordingOptions o;
  o.gsensorPerSecond = 1;
  const std::string huge = "G" + std::string(4000, 'x');
  // One letter and 1022 more make 1023 bytes, the longest record that comes back uncut. The one
  // above has 4001 bytes and loses everything after its first 1023.
  const std::string exact = "G" + std::string(1022, 'y');
  // The length is given because the second byte is zero, and a plain C string would end there.
  const std::string binary("M\0\xff\x80\x14\x0a\x05", 7);
  o.extraRecords = {{300, huge}, {400, exact}, {500, binary}, {5000, "Gbeyond the video"}};
  const QString path = Write("odd.mp4", o);
  RecordingParser parser;
  ASSERT_EQ(parser.Load(path), 0);
  const ReadBack got = ReadAll(parser);
  EXPECT_EQ(got.last, MetadataReader::kResultEndOfFile);
  // Takes the first record with the given time, so the extra records need times that no regular
  // record before them uses.
  auto at = [&](uint32_t ms) -> std::string {
    for (const auto& r : got.records) {
      if (r.timeMs == ms) return r.bytes;
    }
    return "(missing)";
  };
  EXPECT_EQ(at(300), huge.substr(0, 1023));
  EXPECT_EQ(at(400), exact);
  EXPECT_EQ(at(500), binary);
  // A record later than the last picture is still returned, but it must not lengthen the
  // recording, as the duration check after it shows.
  EXPECT_EQ(at(5000), "Gbeyond the video");
  EXPECT_NEAR(static_cast<double>(parser.DurationMs()), 2000.0, 100.0);  // the video's length
}

// Bytes this process has read through read(2) and friends so far.
long long BytesReadByProcess() {
  QFile io("/proc/self/io");
  if (!io.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : io.readAll().split('\n')) {
    if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
  }
  return -1;
}

TEST_F(ParserTest, ReadingRecordsReadsNoVideoOrSoundData) {
  RecordingOptions o;
  o.video = {{640, 360, 30}, {320, 180, 30}};
  const QString path = Write("big.mp4", o);
  RecordingParser parser;
  ASSERT_EQ(parser.Load(path), 0);
  // Taken after Load, so reading the index is not counted. Two readings in a row give the cost of
  // one: with 1000, 1100 and later 1700, the cost is 100 and the records account for 1700 - 1100 -
  // 100 = 500 bytes.
  const long long probe = BytesReadByProcess();
  // Covers systems that do not offer this counter, where the helper returns -1.
  if (probe < 0) GTEST_SKIP() << "no /proc/self/io";
  const long long before = BytesReadByProcess();
  const long long probeCost = before - probe;  // reading the counter reads a little itself
  const ReadBack got = ReadAll(parser);
  const long long read = BytesReadByProcess() - before - probeCost;
  long long recordBytes = 0;
  for (const auto& r : got.records) recordBytes += static_cast<long long>(r.bytes.size());
  ASSERT_GT(recordBytes, 0);
  // Equal but for a digit more or less in the counter's own text.
  EXPECT_LE(std::llabs(read - recordBytes), 8) << read << " bytes read for " << recordBytes;
  // Makes the check above meaningful: with so much video in the file, reading even a small part of
  // it would exceed the 8 bytes allowed.
  EXPECT_GT(QFileInfo(path).size(), 20 * recordBytes);  // the file is mostly video
}

TEST_F(ParserTest, UnreadableFilesAreNotLoadable) {
  RecordingOptions o;
  const QString good = Write("good.mp4", o);
  QFile in(good);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();

  struct Case {
    const char* name;
    QByteArray content;
  };
  const Case cases[] = {
      {"empty.mp4", QByteArray()},
      {"cut.mp4", bytes.left(bytes.size() / 2)},  // power lost: no index written
      {"header-only.mp4", bytes.left(64)},
      {"text.mp4", QByteArray("not a video at all\n")},
  };
  for (const Case& c : cases) {
    const QString path = dir_.filePath(c.name);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(c.content);
    // Has to come before Load, so that the parser sees the full content and not just what has been
    // flushed.
    out.close();
    RecordingParser parser;
    EXPECT_EQ(parser.Load(path), RecordingParser::kResultNotLoadable) << c.name;
    EXPECT_FALSE(parser.IsLoaded());
    uint8_t buffer[MetadataReader::kBufferSize];
    uint32_t count = MetadataReader::kBufferSize;
    uint32_t timeMs = 0;
    // Reading after a failed Load must return an error code, which is negative, and not the normal
    // end of file.
    EXPECT_LT(parser.ReadMetadataRecord(buffer, &count, &timeMs), 0) << c.name;
  }
  RecordingParser parser;
  EXPECT_EQ(parser.Load(dir_.filePath("missing.mp4")), RecordingParser::kResultNotLoadable);
}

TEST_F(ParserTest, FileCutAfterItsIndexGivesTheRecordsBeforeTheCut) {
  // A camera that writes its index first and then loses power: the index promises more
  // samples than the file holds.
  RecordingOptions o;
  o.durationSec = 3;
  o.indexFirst = true;
  const QString path = Write("indexfirst.mp4", o);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Keeps the first 60 percent. The index is at the front and survives, so Load succeeds although
  // some samples are gone.
  ASSERT_TRUE(file.resize(file.size() * 6 / 10));
  file.close();

  RecordingParser parser;
  ASSERT_EQ(parser.Load(path), 0);
  const std::vector<cardgen::Record> expected = cardgen::MakeRecords(o);
  std::vector<cardgen::Record> got;
  uint8_t buffer[MetadataReader::kBufferSize];
  uint32_t count = MetadataReader::kBufferSize;
  int32_t result = 0;
  int calls = 0;
  // Does not use ReadAll, which stops at the first result other than OK. Here other results may
  // come up for samples beyond the cut, and reading has to go on until the end is reported, within
  // 1000 calls.
  for (; calls < 1000 && result != MetadataReader::kResultEndOfFile; ++calls) {
    uint32_t timeMs = 0;
    result = parser.ReadMetadataRecord(buffer, &count, &timeMs);
    if (result == MetadataReader::kResultOk) {
      got.push_back({timeMs, std::string(reinterpret_cast<char*>(buffer), count)});
    }
  }
  EXPECT_EQ(result, MetadataReader::kResultEndOfFile);
  EXPECT_LT(calls, 1000);
  ASSERT_GT(got.size(), 0u);
  // Fewer than expected, but more than none: otherwise the cut would have missed the records and
  // the test would show nothing.
  ASSERT_LT(got.size(), expected.size());
  // What was read must be the beginning of the full list, without gaps or damaged records.
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].bytes, expected[i].bytes) << i;
    EXPECT_EQ(got[i].timeMs, expected[i].timeMs) << i;
  }
}

TEST_F(ParserTest, FileWithoutMetadataTrackEndsAtOnce) {
  RecordingOptions o;
  o.metadataTrack = false;
  RecordingParser parser;
  ASSERT_EQ(parser.Load(Write("nometa.mp4", o)), 0);
  EXPECT_FALSE(parser.HasMetadataTrack());
  const ReadBack got = ReadAll(parser);
  EXPECT_TRUE(got.records.empty());
  // A missing track counts as a track with no records, so callers get the normal end and not an
  // error.
  EXPECT_EQ(got.last, MetadataReader::kResultEndOfFile);
}

TEST_F(ParserTest, TwoParsersOfOneFileReadIndependently) {
  RecordingOptions o;
  o.video = {{160, 96, 10}, {160, 96, 10}};
  const QString path = Write("two.mp4", o);
  RecordingParser a;
  RecordingParser b;
  ASSERT_EQ(a.Load(path), 0);
  ASSERT_EQ(b.Load(path), 0);
  uint8_t buffer[MetadataReader::kBufferSize];
  uint32_t count = MetadataReader::kBufferSize;
  uint32_t timeMs = 0;
  // b reads half its records first; a still starts from the first record.
  const size_t total = cardgen::MakeRecords(o).size();
  // The two parsers take turns on one file, so a position shared between them would show in the
  // counts below.
  for (size_t i = 0; i < total / 2; ++i) {
    ASSERT_EQ(b.ReadMetadataRecord(buffer, &count, &timeMs), 0);
  }
  EXPECT_EQ(ReadAll(a).records.size(), total);
  // Written as a difference because total may be odd: of 25 records, b has read 12 and 13 are
  // left.
  EXPECT_EQ(ReadAll(b).records.size(), total - total / 2);
}

}  // namespace
