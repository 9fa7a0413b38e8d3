/*
 * Passes the main window's playback calls on to a PlaybackController, held by a plain pointer that
 * must not be null and must outlive this object. Closing, the graph state and the duration first
 * check for an open recording; the other calls go straight through.
 */
#include "ui/main/ControllerPlayback.h"

#include "playback/PlaybackController.h"

ControllerPlayback::ControllerPlayback(PlaybackController* controller) : controller_(controller) {
  controller_->SetPositionPolling(false);
}

bool ControllerPlayback::Open(const QString& path) { return controller_->OpenRecordingFile(path); }

void ControllerPlayback::Play() { controller_->Play(); }

void ControllerPlayback::Pause() { controller_->Pause(); }

void ControllerPlayback::Close() {
  // Closing with nothing open does nothing, so the controller is not stopped needlessly.
  if (controller_->HasRecording()) controller_->Stop();
}

int ControllerPlayback::GraphState() const {
  return controller_->HasRecording() ? controller_->GraphState() : kNone;
}

int ControllerPlayback::VideoStreamCount() const { return controller_->VideoStreamCount(); }

int ControllerPlayback::DurationSeconds() const {
  // Without a recording the answer is -1, which keeps it apart from a length of 0.
  return controller_->HasRecording() ? controller_->Duration() : -1;
}

int ControllerPlayback::PositionSeconds() const { return controller_->PositionSecond(); }

void ControllerPlayback::SeekSeconds(int second) { controller_->SeekSlider(second); }

void ControllerPlayback::SetRate(double rate) {
  controller_->SetRateValue(static_cast<float>(rate));
}

void ControllerPlayback::SetMirror(int camera, bool on) { controller_->SetMirror(camera, on); }

void ControllerPlayback::SetBrightness(int bright) { controller_->SetBrightness(bright); }
