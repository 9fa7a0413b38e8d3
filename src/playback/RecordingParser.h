#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "telemetry/MetadataReader.h"

// The parser of a recording file (docs/recording-format.md): loads it with libavformat,
// tells which video and audio streams it holds, and hands out its metadata records through
// MetadataReader. Load takes the places and times of the records from the metadata
// track's sample table; each record is then read with exactly its own bytes through the
// parser's own file handle, so no video or audio sample is read or decoded for them, and
// whatever a player of the same file does has no effect on them.
//
// One object per opened file. Not thread-safe: all calls come from one thread at a time
// (the user-interface thread).
class RecordingParser : public MetadataReader {
 public:
  // Result codes in the style of the engine's other operations (negative = failure).
  static constexpr int32_t kResultNotLoadable = static_cast<int32_t>(0x80040265);  // bad file
  static constexpr int32_t kResultNotLoaded = static_cast<int32_t>(0x80040209);    // no Load
  // A record could not be read (file cut short, read error); the next call goes on with the
  // record after it.
  static constexpr int32_t kResultReadFailed = static_cast<int32_t>(0x80004005);

  enum class AudioKind { kNone, kPcm, kCompressed };

  struct VideoStream {
    int index = -1;  // stream index in the file
    int width = 0;
    int height = 0;
    double frameRate = 0;  // frames per second, 0 when unknown
  };

  struct AudioStream {
    int index = -1;  // -1 when the file has no audio
    AudioKind kind = AudioKind::kNone;
    int sampleRate = 0;
    int channels = 0;
  };

  RecordingParser();
  ~RecordingParser() override;
  RecordingParser(const RecordingParser&) = delete;
  RecordingParser& operator=(const RecordingParser&) = delete;

  // Opens the file. 0 on success; kResultNotLoadable when the file cannot be read as a
  // recording (missing, not a regular file, empty, cut before its index was written, not
  // MP4, no video).
  // Loading again replaces the previous file.
  int32_t Load(const QString& path);
  bool IsLoaded() const;
  QString Path() const;

  // Video streams in file order: [0] front, [1] rear (further video tracks, which cameras
  // do not write, follow them). Empty until loaded.
  const std::vector<VideoStream>& VideoStreams() const;
  const AudioStream& Audio() const;
  bool HasMetadataTrack() const;
  // Length of the longest video or sound stream in milliseconds (a metadata track that
  // outlasts them does not count), 0 when unknown.
  int64_t DurationMs() const;

  // Starts the records again from the first one (the interface itself reads each once).
  void RewindMetadata();

  // MetadataReader.
  int32_t ReadMetadataRecord(uint8_t* buffer, uint32_t* count, uint32_t* timeMs) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
