#include "playback/RecordingOpener.h"

#include "playback/AudioOutput.h"

RecordingOpener::RecordingOpener(FinishedHandler finished, QObject* parent)
    : QObject(parent), finished_(std::move(finished)) {
  worker_.setMaxThreadCount(1);
  worker_.setObjectName(QStringLiteral("recording open"));
}

RecordingOpener::~RecordingOpener() {
  Cancel();
  worker_.waitForDone();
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
  worker_.start(
      [this, job = std::move(job), generation = pending_->generation, cancel = pending_->cancel] {
        // An open dropped while it waited for the worker reads nothing.
        std::unique_ptr<OpenedRecording> opened =
            *cancel ? std::make_unique<OpenedRecording>() : RunRecordingOpen(job, cancel);
        std::shared_ptr<OpenedRecording> handed(std::move(opened));
        QMetaObject::invokeMethod(
            this,
            [this, generation, handed = std::move(handed)]() mutable {
              // Moved out, so a dropped result is released here on this thread.
              auto result = std::make_unique<OpenedRecording>(std::move(*handed));
              handed.reset();
              Finish(generation, std::move(result));
            },
            Qt::QueuedConnection);
      });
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
