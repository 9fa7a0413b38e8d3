#include "playback/RecordingOpener.h"

#include "playback/AudioOutput.h"

RecordingOpener::RecordingOpener(FinishedHandler finished, const char* threadName, QObject* parent)
    : QObject(parent),
      finished_(std::move(finished)),
      worker_(std::make_unique<RecordingOpenThread>(
          [this](int generation, std::unique_ptr<OpenedRecording> opened) {
            Finish(generation, std::move(opened));
          },
          threadName)) {}

RecordingOpener::~RecordingOpener() {
  // The reading on its way gives up; the thread waits for it and releases its result.
  Cancel();
  worker_.reset();
}

void RecordingOpener::PrepareAudioDevices() {
  if (audioDevicesReady_) return;
  AudioOutput::PrepareDevices();
  audioDevicesReady_ = true;
}

void RecordingOpener::Begin(RecordingOpenJob job, bool automatic) {
  Cancel();
  PrepareAudioDevices();
  pending_ = std::make_unique<Pending>();
  pending_->generation = ++generation_;
  pending_->cancel = std::make_shared<std::atomic<bool>>(false);
  pending_->automatic = automatic;
  ++resultsOnTheWay_;
  worker_->Start(pending_->generation, std::move(job), pending_->cancel);
}

bool RecordingOpener::Cancel() {
  if (!pending_) return false;
  *pending_->cancel = true;
  pending_.reset();
  return true;
}

void RecordingOpener::Finish(int generation, std::unique_ptr<OpenedRecording> opened) {
  --resultsOnTheWay_;
  // A newer open, or a cancel, came first: this result is released unused.
  if (!pending_ || generation != pending_->generation) return;
  const bool automatic = pending_->automatic;
  pending_.reset();
  finished_(std::move(opened), automatic);
}
