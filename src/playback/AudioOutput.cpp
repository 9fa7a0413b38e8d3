#include "playback/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>

// The QIODevice the sink pulls from; lives on the sink thread.
class AudioOutput::Pull : public QIODevice {
 public:
  explicit Pull(AudioOutput* owner, QObject* parent) : QIODevice(parent), owner_(owner) {}
  void SetSink(QAudioSink* sink) { sink_ = sink; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const size_t frameBytes = sizeof(int16_t) * kChannels;
    const size_t maxFrames = static_cast<size_t>(maxSize) / frameBytes;
    if (maxFrames == 0) return 0;
    const qint64 buffered = sink_ ? sink_->bufferSize() - sink_->bytesFree() : 0;
    auto* out = reinterpret_cast<int16_t*>(data);
    const size_t got = owner_->Read(out, maxFrames, buffered / static_cast<qint64>(frameBytes));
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

std::shared_ptr<AudioOutput> AudioOutput::Create() {
  if (!QCoreApplication::instance()) return nullptr;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  QAudioFormat format;
  format.setSampleRate(
      device.preferredFormat().sampleRate() > 0 ? device.preferredFormat().sampleRate() : 48000);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return nullptr;
  std::shared_ptr<AudioOutput> output(new AudioOutput(format));
  output->StartDevice();
  return output;
}

std::shared_ptr<AudioOutput> AudioOutput::CreateUnplayed(int sampleRate) {
  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(kChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return std::shared_ptr<AudioOutput>(new AudioOutput(format));
}

AudioOutput::AudioOutput(const QAudioFormat& format) : format_(format) {}

void AudioOutput::StartDevice() {
  context_ = new QObject;
  context_->moveToThread(&thread_);
  // The output may be made on a worker that opens a recording; the thread object belongs
  // with the owner that stops and destroys it.
  thread_.moveToThread(QCoreApplication::instance()->thread());
  thread_.setObjectName(QStringLiteral("sound"));
  thread_.start();
  QMetaObject::invokeMethod(
      context_,
      [this] {
        auto* sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format_, context_);
        auto* pull = new Pull(this, context_);
        pull->SetSink(sink);
        pull->open(QIODevice::ReadOnly);
        sink->start(pull);
        sink->suspend();
        // A play asked for before the sink was made.
        ApplyPlaying();
      },
      Qt::QueuedConnection);
}

AudioOutput::~AudioOutput() {
  if (!context_) return;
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

void AudioOutput::Queue(std::shared_ptr<AudioFeed> feed) {
  std::lock_guard lock(mutex_);
  if (feeds_.empty()) controller_ = feed.get();
  feeds_.push_back(std::move(feed));
}

bool AudioOutput::TakeOver(const AudioFeed* feed) {
  std::lock_guard lock(mutex_);
  const bool carried = controller_ != feed && playing_;
  controller_ = feed;
  return carried;
}

void AudioOutput::Remove(const AudioFeed* feed) {
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(feeds_.begin(), feeds_.end(),
                               [feed](const auto& queued) { return queued.get() == feed; });
  if (it == feeds_.end()) return;
  // Heard now: the first that has not finished. The last samples of a stream that ended
  // play on into a feed that took the device over; anything else of an engine that goes
  // (sound left from before a change of speed, an open ahead dropped) is never heard.
  const auto heard = std::find_if(feeds_.begin(), feeds_.end(),
                                  [](const auto& queued) { return !queued->Finished(); });
  const bool handedOver = std::any_of(
      it + 1, feeds_.end(), [this](const auto& queued) { return queued.get() == controller_; });
  if (controller_ == feed) controller_ = nullptr;
  if (it == heard && handedOver && feed->HasEnded()) return;
  feeds_.erase(it);
}

void AudioOutput::SetPlaying(const AudioFeed* feed, bool playing) {
  {
    std::lock_guard lock(mutex_);
    if (feed != controller_ || playing_ == playing) return;
    playing_ = playing;
  }
  // The sink takes the state as it is when the call runs, so a pause and a play asked for
  // in quick succession leave it playing without a stop between.
  if (context_)
    QMetaObject::invokeMethod(
        context_, [this] { ApplyPlaying(); }, Qt::QueuedConnection);
}

void AudioOutput::ApplyPlaying() {
  bool playing = false;
  {
    std::lock_guard lock(mutex_);
    playing = playing_;
  }
  for (QAudioSink* sink : context_->findChildren<QAudioSink*>()) {
    const bool suspended = sink->state() == QAudio::SuspendedState;
    if (playing && suspended) sink->resume();
    if (!playing && !suspended) sink->suspend();
  }
}

bool AudioOutput::IsPlaying() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

bool AudioOutput::IsDrained() const {
  std::lock_guard lock(mutex_);
  return std::all_of(feeds_.begin(), feeds_.end(),
                     [](const auto& feed) { return feed->Finished(); });
}

size_t AudioOutput::Read(int16_t* out, size_t maxFrames, int64_t bufferedFrames) {
  std::lock_guard lock(mutex_);
  size_t got = 0;
  for (const std::shared_ptr<AudioFeed>& feed : feeds_) {
    got += feed->Read(out + got * kChannels, maxFrames - got,
                      bufferedFrames + static_cast<int64_t>(got), playing_);
    // A feed that runs dry before its stream ended is starved: silence, not the next one.
    if (got == maxFrames || !feed->Finished()) break;
  }
  // The feeds of engines gone are dropped once heard to the end.
  feeds_.erase(std::remove_if(feeds_.begin(), feeds_.end(),
                              [this](const auto& feed) {
                                return feed.get() != controller_ && feed->IsDetached() &&
                                       feed->Finished();
                              }),
               feeds_.end());
  return got;
}
