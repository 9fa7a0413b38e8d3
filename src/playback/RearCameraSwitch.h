#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "playback/RecordingOpener.h"

class PlaybackTransport;

// Shows the next of a recording's other cameras on both players' rear views (a recording of
// three or more camera files) without holding up the window: the files are opened again
// with that camera on a worker of its own, and the players take them when they come, at the
// position, state and rate they have then. Until then playback goes on with the camera
// shown so far, and its pictures stay on screen until the new engine draws its own. A switch
// asked for while one is on its way replaces it and goes one camera further.
// Owner's (user-interface) thread only.
class RearCameraSwitch {
 public:
  // changed runs on the owner's thread when a switch begins, lands (landed true: the players
  // show the new camera) or is dropped by the next one (the camera the next switch goes to
  // has changed).
  RearCameraSwitch(PlaybackTransport& transport, std::function<void(bool landed)> changed);

  // Starts the switch to NextCamera; false (nothing changes) when there is none.
  bool ShowNext();
  // Drops the switch on its way, if any (the recording is closing or changing).
  void Cancel();
  bool IsSwitching() const { return opener_.IsOpening(); }
  // The camera on the rear view, or the one the switch on its way goes to.
  int TargetCamera() const;
  // The camera the next switch goes to; none without another camera to show.
  std::optional<int> NextCamera() const;

 private:
  void Finish(std::unique_ptr<OpenedRecording> opened);

  PlaybackTransport& transport_;
  std::function<void(bool landed)> changed_;
  int pendingCamera_ = 0;
  // Last, so it is gone (and calls nothing back) before the members above.
  RecordingOpener opener_;
};
