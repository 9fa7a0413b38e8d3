#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "playback/AudioOutput.h"
#include "playback/Decoder.h"
#include "playback/PacketQueue.h"

class Clock;
class Demuxer;

// The sound stream of an engine. Compressed sound goes through a decoder; PCM in a layout
// the device takes goes straight to the output. Both are converted to 16-bit stereo and
// trimmed to the seek target. Without a sound device the samples are paced by the clock
// and dropped, so the rest of the engine behaves the same.
class AudioChannel {
 public:
  enum class Path { kDecoder, kPcm, kDark };

  // With an output, the samples go to a feed queued on it (behind the sound it plays).
  AudioChannel(Demuxer* demuxer, int streamIndex, Clock* clock,
               std::shared_ptr<AudioOutput> output);
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // How the stream reaches the output, from the stream's own description.
  static Path PathFor(const AVCodecParameters* par);
  Path GetPath() const { return path_; }

  int StreamIndex() const { return streamIndex_; }
  PacketQueue* Packets() { return &packets_; }
  const std::atomic<bool>* ActiveFlag() const { return &active_; }
  // Any thread. Whether sound is read and played (normal speed, sound allowed).
  void SetActive(bool active) { active_ = active; }
  bool IsActive() const { return active_; }
  // The sound device and this stream's feed on it; null without a device.
  const std::shared_ptr<AudioOutput>& Output() const { return output_; }
  AudioFeed* Feed() const { return feed_.get(); }

  void StartDecoding();
  void Stop();
  // Any thread. The clock changed other than by running on (a seek, a pause, a resume, a
  // new speed): without a device, the thread that paces the samples looks at it again.
  void WakePacing();

 private:
  void DecodeLoop();
  void PcmLoop();
  // Converts, trims to target and to the stream's end, and plays or paces one block of
  // samples.
  bool Deliver(const uint8_t* const* data, int samples, AVSampleFormat format,
               const AVChannelLayout& layout, int rate, int64_t pts, int serial, int64_t target);

  Demuxer* demuxer_;
  int streamIndex_;
  Clock* clock_;
  std::shared_ptr<AudioOutput> output_;
  std::shared_ptr<AudioFeed> feed_;
  Path path_;
  PacketQueue packets_;
  std::unique_ptr<Decoder> decoder_;
  std::thread thread_;
  std::atomic<bool> active_{false};
  std::atomic<bool> abort_{false};
  std::mutex paceMutex_;
  std::condition_variable paceCond_;
  bool paceWoken_ = false;  // a WakePacing() not yet seen (under paceMutex_)

  SwrPtr swr_;
  AVChannelLayout swrInLayout_{};
  AVSampleFormat swrInFormat_ = AV_SAMPLE_FMT_NONE;
  int swrInRate_ = 0;
  int swrSerial_ = -1;  // a seek starts the resampler afresh
  // The stream has ended for serial: what the resampler still holds goes to the feed, and
  // the feed hears of the end.
  void EndOfStream(int serial);

  int64_t endPts_ = INT64_MAX;  // the stream's end (ticks): samples past it are padding
  std::vector<int16_t> converted_;
};
