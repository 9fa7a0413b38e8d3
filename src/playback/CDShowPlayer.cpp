/*
 * Opening happens in two halves: Prepare builds and loads a new graph without touching the
 * player's members, and Adopt swaps it in for the old one and starts it. OpenFile runs the two in
 * a row. Playback calls go to the current graph and, while there is none, return 0 or do nothing.
 */
#include "playback/CDShowPlayer.h"

#include "playback/VideoSurface.h"
#include "playback/MediaTime.h"

using namespace PlaybackResult;

CDShowPlayer::~CDShowPlayer() { Close(); }

void CDShowPlayer::AttachWindows(std::shared_ptr<VideoSurface> rear,
                                 std::shared_ptr<VideoSurface> front) {
  mode_ = CDShowGraph::kModeTwoWindows;
  rear_ = std::move(rear);
  front_ = std::move(front);
  // Just the first call builds the empty graph. Later calls replace the stored surfaces without
  // telling an existing graph, so the new ones reach graphs prepared afterwards.
  if (!graph_) {
    graph_ = std::make_unique<CDShowGraph>(mode_, front_, rear_);
    graph_->SetReady(1);
    graph_->SetState(CDShowGraph::kNothingLoaded);
    graph_->SetOpenFlag(1);
  }
}

int32_t CDShowPlayer::OpenFile(const QString& path) {
  if (!front_ || path.isEmpty()) return 0;
  return Adopt(Prepare(MakeOpenRequest(path), nullptr));
}

CDShowPlayer::OpenRequest CDShowPlayer::MakeOpenRequest(const QString& path) const {
  return {path, mode_, front_, rear_, metadataFlag_};
}

std::unique_ptr<CDShowGraph> CDShowPlayer::Prepare(
    const OpenRequest& request, std::shared_ptr<const std::atomic<bool>> cancel) {
  if (!request.front || request.path.isEmpty()) return nullptr;
  auto graph = std::make_unique<CDShowGraph>(request.mode, request.front, request.rear);
  graph->SetReady(1);
  graph->SetState(CDShowGraph::kNothingLoaded);
  graph->SetRateField(1.0f);
  graph->SetOpenFlag(request.metadataFlag);
  if (graph->Prepare(request.path, std::move(cancel)) < 0) return nullptr;
  return graph;
}

int32_t CDShowPlayer::Adopt(std::unique_ptr<CDShowGraph> graph) {
  // The old graph is stopped, rewound and destroyed before the new one starts, so the two never
  // play at once.
  if (graph_) {
    graph_->Stop();
    if (graph_->HasGraphManager()) graph_->SeekTo(0);
  }
  Close();
  if (!graph) return 0;
  graph_ = std::move(graph);
  graph_->Start();
  return 1;
}

void CDShowPlayer::Close() { graph_.reset(); }

int32_t CDShowPlayer::GetVideoStreamCount() const {
  return graph_ ? graph_->VideoStreamCount() : 0;
}

int64_t CDShowPlayer::GetDurationMs() {
  if (!graph_) return 0;
  int64_t duration = 0;
  if (graph_->GetDuration(&duration) < 0) return 0;
  return MediaTime::ToMs(duration);
}

int32_t CDShowPlayer::SeekToMs(int64_t ms) {
  if (!graph_) return 0;
  if (!graph_->HasGraphManager()) return 1;
  return graph_->SeekTo(MediaTime::FromMs(ms)) < 0 ? 0 : 1;
}

int32_t CDShowPlayer::SetRate(float rate) {
  if (!graph_) return 0;
  // Read before Pause, which could hide whether the graph was running. A graph that was not
  // running takes the new rate and is not started by it.
  const int32_t state = graph_->GetState();
  graph_->Pause();
  graph_->SetRateField(rate);
  if (state == CDShowGraph::kRunning) graph_->Run();
  return 1;
}

void CDShowPlayer::SetBrightness(int channel, int offset) {
  if (graph_) graph_->SetBrightness(channel, offset);
}

void CDShowPlayer::SetMirror(int channel, bool on) {
  if (graph_) graph_->SetMirror(channel, on);
}

int32_t CDShowPlayer::GrabFrame(int channel, QImage* image) {
  return graph_ ? graph_->GrabFrame(channel, image) : 0;
}
