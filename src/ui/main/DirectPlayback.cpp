/*
 * Plays one recording at a time through its own CDShowPlayer. Calls that need the graph check
 * IsOpen first and do nothing, or return a fixed value, without one. Brightness and mirroring are
 * remembered here, so they can be set before a file is open and carry over to the next.
 */
#include "ui/main/DirectPlayback.h"

#include "app/ViewerSettings.h"
#include "playback/CDShowGraph.h"
#include "playback/CVideoSurface.h"
#include "playback/MediaTime.h"

DirectPlayback::DirectPlayback(std::shared_ptr<CVideoSurface> front,
                               std::shared_ptr<CVideoSurface> rear) {
  // AttachWindows takes the rear surface first, the reverse of this constructor's order.
  player_.AttachWindows(std::move(rear), std::move(front));
}

bool DirectPlayback::IsOpen() const {
  const CDShowGraph* graph = player_.Graph();
  // A graph object alone is not enough: it must also have its graph manager.
  return graph && graph->HasGraphManager();
}

bool DirectPlayback::Open(const QString& path) {
  player_.Close();
  // Only a result of 1 counts as success; after any other the player is closed again, so no
  // half-opened file remains.
  if (player_.OpenFile(path) != 1) {
    player_.Close();
    return false;
  }
  // The remembered settings are applied to both cameras after each successful open.
  player_.SetBrightness(1, BrightnessOffset(bright_));
  player_.SetBrightness(2, BrightnessOffset(bright_));
  player_.SetMirror(1, mirror_[0]);
  player_.SetMirror(2, mirror_[1]);
  return true;
}

void DirectPlayback::Play() {
  if (IsOpen()) player_.Graph()->Run();
}

void DirectPlayback::Pause() {
  if (IsOpen()) player_.Graph()->Pause();
}

void DirectPlayback::Close() {
  if (IsOpen()) player_.Graph()->Stop();
  player_.Close();
}

int DirectPlayback::GraphState() const { return IsOpen() ? player_.Graph()->GetState() : kNone; }

int DirectPlayback::VideoStreamCount() const {
  return IsOpen() ? player_.GetVideoStreamCount() : 0;
}

int DirectPlayback::DurationSeconds() const {
  if (!IsOpen()) return -1;
  int64_t duration = 0;
  player_.Graph()->GetDuration(&duration);
  return static_cast<int>(MediaTime::ToSeconds(duration));
}

int DirectPlayback::PositionSeconds() const {
  if (!IsOpen()) return 0;
  int64_t position = 0;
  player_.Graph()->GetCurrentPosition(&position);
  return static_cast<int>(MediaTime::ToSeconds(position));
}

void DirectPlayback::SeekSeconds(int second) {
  if (IsOpen()) player_.Graph()->SeekTo(MediaTime::FromSeconds(second));
}

void DirectPlayback::SetRate(double rate) { player_.SetRate(static_cast<float>(rate)); }

void DirectPlayback::SetMirror(int camera, bool on) {
  if (camera < 1 || camera > 2) return;
  // Cameras count from 1 and the array from 0, so rear camera 2 is kept in mirror_[1].
  mirror_[camera - 1] = on;
  if (IsOpen()) player_.SetMirror(camera, on);
}

void DirectPlayback::SetBrightness(int bright) {
  bright_ = bright;
  if (!IsOpen()) return;
  player_.SetBrightness(1, BrightnessOffset(bright));
  player_.SetBrightness(2, BrightnessOffset(bright));
}
