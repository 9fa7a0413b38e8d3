#pragma once

#include <QSignalSpy>
#include <QTest>

#include "playback/PlaybackController.h"

namespace controller_card {

// Selects a row and waits until its open has ended (the open runs on a worker); true when
// the recording then plays.
inline bool SelectAndWait(PlaybackController& controller, int row, int timeoutMs = 5000) {
  QSignalSpy loaded(&controller, &PlaybackController::recordingLoaded);
  controller.SelectRecording(row);
  return QTest::qWaitFor([&controller] { return !controller.IsOpening(); }, timeoutMs) &&
         loaded.size() == 1;
}

}  // namespace controller_card
