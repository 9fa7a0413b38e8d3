/*
 * Carries sound from a writing thread to the device through one ring, guarded by one mutex. Write
 * appends and waits for room, while the sink's pulls go through Pull to Read, which scales the
 * samples and sets the clock. Flush empties the ring and changes the accepted serial, so a writer
 * still holding the old one gives up. The sink is created, switched and destroyed on its own
 * thread, through calls queued on context_ that run in the order they were posted.
 */
#include "playback/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <chrono>
#include <cstring>

#include "playback/ApplicationVolume.h"
#include "playback/Clock.h"
#include "playback/MediaTime.h"

namespace {
// Half a second of sound queued ahead: enough to ride out a busy decoder, small enough that
// a seek or a volume change is heard at once.
constexpr int kRingMilliseconds = 500;
}  // namespace

// The QIODevice the sink pulls from; lives on the sink thread.
class AudioOutput::Pull : public QIODevice {
 public:
  explicit Pull(AudioOutput* owner, QObject* parent) : QIODevice(parent), owner_(owner) {}
  void SetSink(QAudioSink* sink) { sink_ = sink; }

 protected:
  // Reports whole frames of 4 bytes, filled up with silence: a request for 4098 bytes with 600
  // frames in the ring returns 4096 bytes, 600 frames of sound and 424 of silence.
  qint64 readData(char* data, qint64 maxSize) override {
    const size_t frameBytes = sizeof(int16_t) * kChannels;
    const size_t maxFrames = static_cast<size_t>(maxSize) / frameBytes;
    if (maxFrames == 0) return 0;
    // Bytes the sink has already taken but not yet played; Read subtracts their duration from the
    // clock.
    const qint64 buffered = sink_ ? sink_->bufferSize() - sink_->bytesFree() : 0;
    auto* out = reinterpret_cast<int16_t*>(data);
    const size_t got = owner_->Read(out, maxFrames, buffered);
    // The device keeps pulling while starved; silence keeps it from stopping.
    std::memset(out + got * kChannels, 0, (maxFrames - got) * frameBytes);
    return static_cast<qint64>(maxFrames * frameBytes);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  AudioOutput* owner_;
  QAudioSink* sink_ = nullptr;
};

void AudioOutput::PrepareDevices() {
  if (QCoreApplication::instance()) QMediaDevices::defaultAudioOutput();
}

std::unique_ptr<AudioOutput> AudioOutput::Create(Clock* clock) {
  if (!QCoreApplication::instance()) return nullptr;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  QAudioFormat format;
  // Using the device's preferred rate leaves the rate conversion to the caller, which learns the
  // rate from SampleRate().
  format.setSampleRate(
      device.preferredFormat().sampleRate() > 0 ? device.preferredFormat().sampleRate() : 48000);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return nullptr;
  return std::unique_ptr<AudioOutput>(new AudioOutput(clock, format));
}

AudioOutput::AudioOutput(Clock* clock, const QAudioFormat& format)
    : clock_(clock), format_(format) {
  // At 48000 Hz this gives 48000 samples, which is 24000 stereo frames or half a second.
  ring_.resize(static_cast<size_t>(format.sampleRate()) * kChannels * kRingMilliseconds / 1000);
  context_ = new QObject;
  context_->moveToThread(&thread_);
  // The output may be made on a worker that opens a recording; the thread object belongs
  // with the owner that stops and destroys it.
  thread_.moveToThread(QCoreApplication::instance()->thread());
  thread_.setObjectName(QStringLiteral("sound"));
  thread_.start();
  // The sink starts suspended, matching playing_ being false. A SetPlaying call made before the
  // thread is up queues behind this one, so it finds the sink.
  QMetaObject::invokeMethod(
      context_,
      [this] {
        auto* sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format_, context_);
        auto* pull = new Pull(this, context_);
        pull->SetSink(sink);
        pull->open(QIODevice::ReadOnly);
        sink->start(pull);
        sink->suspend();
      },
      Qt::QueuedConnection);
}

// The sink has to be stopped and deleted on the thread it lives on; deleting context_ takes the
// sink and the pull device with it. Waiting for the thread keeps the ring and the mutex alive
// until the last pull is over.
AudioOutput::~AudioOutput() {
  Abort();
  QMetaObject::invokeMethod(
      context_,
      [this] {
        for (QAudioSink* sink : context_->findChildren<QAudioSink*>()) sink->stop();
        delete context_;
        context_ = nullptr;
        QThread::currentThread()->quit();
      },
      Qt::QueuedConnection);
  thread_.wait();
}

bool AudioOutput::Write(const int16_t* samples, size_t frames, int64_t pts, int serial) {
  size_t count = frames * kChannels;
  std::unique_lock lock(mutex_);
  if (serial != serial_) return false;
  // The first block after a flush sets the time of the read position. Later blocks are taken to
  // follow without a gap, so their pts is not used.
  if (!hasPts_) {
    readPts_ = pts;
    hasPts_ = true;
  }
  while (count > 0) {
    // Waits for room for the rest of the block (half the ring at most), so that a block goes
    // in at once and the device's pulls wake this thread only when it can write it.
    const size_t want = std::min(count, ring_.size() / 2);
    wantRoom_ = want;
    cond_.wait_for(lock, std::chrono::milliseconds(50),
                   [&] { return aborted_ || serial != serial_ || ring_.size() - fill_ >= want; });
    wantRoom_ = 0;
    if (aborted_ || serial != serial_) return false;
    const size_t room = ring_.size() - fill_;
    if (room == 0) continue;
    const size_t n = std::min(room, count);
    // Indexes wrap at the ring's end: with the read index at 47000 and 2000 samples queued in
    // 48000, the next sample goes to slot 1000.
    for (size_t i = 0; i < n; ++i) ring_[(readIndex_ + fill_ + i) % ring_.size()] = samples[i];
    fill_ += n;
    samples += n;
    count -= n;
  }
  return true;
}

// The volume is fetched once per pull, so a change takes effect from the next pull on.
size_t AudioOutput::Read(int16_t* out, size_t maxFrames, qint64 bytesBufferedInDevice) {
  const uint32_t volume = ApplicationVolume::Get();
  const double gain[kChannels] = {ApplicationVolume::Gain(volume, 0),
                                  ApplicationVolume::Gain(volume, 1)};
  std::lock_guard lock(mutex_);
  const size_t frames = std::min(maxFrames, fill_ / kChannels);
  for (size_t i = 0; i < frames * kChannels; ++i) {
    const int16_t sample = ring_[(readIndex_ + i) % ring_.size()];
    out[i] = static_cast<int16_t>(sample * gain[i % kChannels]);
  }
  readIndex_ = (readIndex_ + frames * kChannels) % ring_.size();
  fill_ -= frames * kChannels;
  // A starved pull leaves the read time and the clock alone, so the silence added by Pull does not
  // count as played time.
  if (frames > 0) {
    const int rate = format_.sampleRate();
    readPts_ += static_cast<int64_t>(frames) * MediaTime::kTicksPerSecond / rate;
    // With 19200 bytes held by the device at 48000 Hz, which is 4800 frames, the clock is set 100
    // ms behind the read position. While paused it is not touched.
    const int64_t bufferedTicks = bytesBufferedInDevice /
                                  (static_cast<int64_t>(sizeof(int16_t)) * kChannels) *
                                  MediaTime::kTicksPerSecond / rate;
    if (playing_) clock_->Set(readPts_ - bufferedTicks);
    // The writer is woken when its wanted room is there, not at every pull.
    if (wantRoom_ > 0 && ring_.size() - fill_ >= wantRoom_) cond_.notify_all();
  }
  return frames;
}

// Clearing hasPts_ makes the next write supply the new start time. The notify releases a writer
// waiting with the old serial, whose Write then returns false.
void AudioOutput::Flush(int serial) {
  std::lock_guard lock(mutex_);
  serial_ = serial;
  readIndex_ = 0;
  fill_ = 0;
  hasPts_ = false;
  cond_.notify_all();
}

// playing_ changes at once but the sink follows through the queue, so pulls arriving in between
// after a pause no longer move the clock.
void AudioOutput::SetPlaying(bool playing) {
  {
    std::lock_guard lock(mutex_);
    if (playing_ == playing) return;
    playing_ = playing;
  }
  QMetaObject::invokeMethod(
      context_,
      [this, playing] {
        for (QAudioSink* sink : context_->findChildren<QAudioSink*>()) {
          if (playing) {
            sink->resume();
          } else {
            sink->suspend();
          }
        }
      },
      Qt::QueuedConnection);
}

// Nothing resets the flag, so later writes fail as well.
void AudioOutput::Abort() {
  std::lock_guard lock(mutex_);
  aborted_ = true;
  cond_.notify_all();
}
