#include "PlayerWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "playback/MediaTime.h"

PlayerWindow::PlayerWindow() {
  auto* views = new QHBoxLayout;
  views->addWidget(&front_, 2);
  views->addWidget(&rear_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(views, 1);
  layout->addWidget(&status_);
  front_.setMinimumSize(480, 270);
  rear_.setMinimumSize(240, 135);
  resize(900, 360);
  player_.AttachWindows(rear_.Surface(), front_.Surface());
  player_.SetMetadataFlag(0);  // this player sounds
  poll_.setInterval(200);
  connect(&poll_, &QTimer::timeout, this, &PlayerWindow::ShowStatus);
  poll_.start();
}

bool PlayerWindow::Open(const QString& path) {
  if (!player_.OpenFile(path)) return false;
  setWindowTitle(QFileInfo(path).fileName());
  rear_.setVisible(player_.GetVideoStreamCount() > 1);
  ApplyPicture();
  player_.SetRate(PlaybackRules::kRateSteps[rateIndex_].rate);
  player_.Graph()->Run();
  return true;
}

void PlayerWindow::ApplyPicture() {
  for (int channel : {1, 2}) {
    player_.SetBrightness(channel, 3 * brightness_ - 150);
    player_.SetMirror(channel, mirror_);
  }
}

PlayerWindow::Times PlayerWindow::ReadTimes(CDShowGraph& graph) {
  Times times;
  graph.GetCurrentPosition(&times.position);
  graph.GetDuration(&times.duration);
  return times;
}

void PlayerWindow::Step(int seconds) {
  CDShowGraph* graph = player_.Graph();
  if (!graph) return;
  const Times times = ReadTimes(*graph);
  const int64_t target = std::clamp<int64_t>(MediaTime::ToSeconds(times.position) + seconds, 0,
                                             MediaTime::ToSeconds(times.duration));
  graph->SeekTo(MediaTime::FromSeconds(target));
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
  CDShowGraph* graph = player_.Graph();
  switch (event->key()) {
    case Qt::Key_Space:
      if (graph && graph->GetState() == CDShowGraph::kRunning) {
        graph->Pause();
      } else if (graph) {
        graph->Run();
      }
      break;
    case Qt::Key_Left:
      Step(-5);
      break;
    case Qt::Key_Right:
      Step(5);
      break;
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
      rateIndex_ = std::clamp(rateIndex_ + (event->key() == Qt::Key_BracketLeft ? -1 : 1), 0,
                              static_cast<int>(PlaybackRules::kRateSteps.size()) - 1);
      player_.SetRate(PlaybackRules::kRateSteps[rateIndex_].rate);
      break;
    case Qt::Key_M:
      mirror_ = !mirror_;
      ApplyPicture();
      break;
    case Qt::Key_B:
      brightness_ = (brightness_ + 25) % 125;
      ApplyPicture();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  ShowStatus();
}

void PlayerWindow::ShowStatus() {
  CDShowGraph* graph = player_.Graph();
  if (!graph) return;
  const Times times = ReadTimes(*graph);
  status_.setText(QStringLiteral("%1 / %2 s   rate %3   state %4   brightness %5   mirror %6")
                      .arg(MediaTime::ToSecondsReal(times.position), 0, 'f', 2)
                      .arg(MediaTime::ToSecondsReal(times.duration), 0, 'f', 2)
                      .arg(graph->Rate())
                      .arg(graph->GetState())
                      .arg(brightness_)
                      .arg(mirror_ ? "on" : "off"));
}
