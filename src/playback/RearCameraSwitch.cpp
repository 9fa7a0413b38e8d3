#include "playback/RearCameraSwitch.h"

#include "playback/PlaybackTransport.h"

RearCameraSwitch::RearCameraSwitch(PlaybackTransport& transport,
                                   std::function<void(bool landed)> changed)
    : transport_(transport),
      changed_(std::move(changed)),
      opener_(
          [this](std::unique_ptr<OpenedRecording> opened, bool) { Finish(std::move(opened)); }) {}

int RearCameraSwitch::TargetCamera() const {
  return IsSwitching() ? pendingCamera_ : transport_.Main().RearCamera();
}

std::optional<int> RearCameraSwitch::NextCamera() const {
  return transport_.Main().RearCameraFor(TargetCamera() + 1);
}

bool RearCameraSwitch::ShowNext() {
  const std::optional<int> next = NextCamera();
  if (!next) return false;
  if (*next == transport_.Main().RearCamera()) {
    // Round to the camera on screen: the switch on its way is all there was to undo.
    Cancel();
    changed_(false);
    return true;
  }
  std::optional<RecordingOpenJob> job = transport_.RearCameraJob(*next);
  if (!job) return false;
  pendingCamera_ = *next;
  opener_.Begin(std::move(*job), false);
  changed_(false);
  return true;
}

void RearCameraSwitch::Cancel() {
  opener_.Cancel();
  pendingCamera_ = 0;
}

void RearCameraSwitch::Finish(std::unique_ptr<OpenedRecording> opened) {
  pendingCamera_ = 0;
  // Files that could not be opened again leave the camera shown so far.
  changed_(opened && opened->main && transport_.AdoptRearCamera(*opened));
}
