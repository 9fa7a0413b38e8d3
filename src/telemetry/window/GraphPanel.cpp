#include "telemetry/window/GraphPanel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWindow>

#include "playback/PlaybackController.h"
#include "telemetry/GraphPlot.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinMessageBox.h"

namespace {
const QColor kBackground(41, 41, 41);
const QColor kSpeedPen(60, 120, 40);
const QColor kGPen(140, 40, 10);
// Marks of driving events over the graph.
const QColor kEventMark(255, 170, 0);
const QColor kImpactMark(255, 40, 40);
using GraphPlot::kEventMarkHalf;
using GraphPlot::kEventMarkHeight;
const QColor kTipBackground(51, 51, 51);
constexpr QSize kTipSize(46, 20);
// The question box opens up and to the left of the cursor.
constexpr QPoint kQuestionOffset(182, 185);
}  // namespace

GraphPanel::GraphPanel(PlaybackController* controller, int languageIndex, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      languageIndex_(languageIndex),
      tip_(new ColorToolTip(this)) {
  setFixedSize(GraphPlot::kWidth, GraphPlot::kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the hand over an event's mark
  tip_->Create(kTipSize.width(), kTipSize.height());
  tip_->SetBackgroundColour(kTipBackground);
  tip_->SetTextColour(Qt::white);
  tip_->SetFrameColour(kTipBackground);
  hide();

  connect(controller_, &PlaybackController::telemetryShown, this, [this](bool hasData) {
    RefreshGraph();
    setVisible(hasData);
  });
  connect(controller_, &PlaybackController::bookmarksChanged, this, &GraphPanel::SyncButtons);
  connect(controller_, &PlaybackController::controlStateChanged, this, [this](ControlState state) {
    if (state == ControlState::Idle || state == ControlState::Loading) hide();
  });
}

GraphPanel::~GraphPanel() = default;

void GraphPanel::RefreshGraph() {
  for (ButtonPair& pair : buttons_) {
    delete pair.set;
    delete pair.unset;
  }
  buttons_.clear();
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  const std::vector<int>& x = timeline.TimelineX();
  for (int second : GraphPlot::ButtonSeconds(timeline.Duration(), timeline.HasBookmarkFlags())) {
    if (static_cast<size_t>(second) >= x.size()) break;
    const int id = GraphPlot::kFirstButtonId + second / GraphPlot::kStepSeconds;
    ButtonPair pair{second, new SkinButton(this, id), new SkinButton(this, id)};
    pair.set->SetSkin(kSetNormalId, kSetHotId, kSetHotId, kSetNormalId, kSetMaskId);
    pair.unset->SetSkin(kUnsetNormalId, kUnsetHotId, kUnsetHotId, kUnsetNormalId, kUnsetMaskId);
    for (SkinButton* button : {pair.set, pair.unset}) {
      button->setGeometry(x[static_cast<size_t>(second)] - GraphPlot::kButtonHalf, 0,
                          GraphPlot::kButtonWidth, GraphPlot::kButtonHeight);
      button->setCursor(Qt::PointingHandCursor);
      button->setFocusPolicy(Qt::NoFocus);
      connect(button, &SkinButton::clicked, this, [this, second] { OnBookmarkCommand(second); });
      connect(button, &SkinButton::hoverEntered, this, &GraphPanel::OnHover);
      connect(button, &SkinButton::hoverLeft, tip_, &ColorToolTip::Hide);
    }
    buttons_.push_back(pair);
  }
  SyncButtons();
  update();
}

void GraphPanel::SyncButtons() {
  const std::vector<uint8_t>& flags = controller_->Telemetry().Timeline().BookmarkFlags();
  for (const ButtonPair& pair : buttons_) {
    const bool set = static_cast<size_t>(pair.second) < flags.size() &&
                     flags[static_cast<size_t>(pair.second)] == 1;
    pair.set->setVisible(set);
    pair.unset->setVisible(!set);
  }
}

SkinButton* GraphPanel::BookmarkButton(int second, bool set) const {
  for (const ButtonPair& pair : buttons_) {
    if (pair.second == second) return set ? pair.set : pair.unset;
  }
  return nullptr;
}

void GraphPanel::OnHover(int controlId) {
  const int second = (controlId - GraphPlot::kFirstButtonId) * GraphPlot::kStepSeconds;
  const QPoint at = QCursor::pos();
  tip_->Show(GraphPlot::ButtonTip(second, controller_->Telemetry().Timeline().Duration()), at.x(),
             at.y());
}

void GraphPanel::OnBookmarkCommand(int second) {
  const bool wasRunning = controller_->MainState() == Player::State::kRunning;
  controller_->SeekToSecond(second);
  const SkinButton* setButton = BookmarkButton(second, true);
  const bool set = setButton && !setButton->isHidden();
  const int duration = controller_->Telemetry().Timeline().Duration();
  const QString question = set ? GraphPlot::DeleteQuestion() : GraphPlot::AddQuestion();
  if (Ask(GraphPlot::QuestionText(second, duration, question), QCursor::pos() - kQuestionOffset)) {
    // The controller's bookmarksChanged moves the buttons when the database step worked.
    if (set) {
      controller_->RemoveBookmark(second);
    } else {
      controller_->AddBookmark(second);
    }
  }
  if (wasRunning) controller_->Play();
}

bool GraphPanel::Ask(const QString& text, const QPoint& topLeft) {
  if (asker_) return asker_(text, topLeft);
  SkinMessageBox box(window(), languageIndex_);
  box.kind = SkinMessageBox::kYesNo;
  box.firstLine = text;
  box.placement = QRect(topLeft, QSize(SkinMessageBox::kWidth, SkinMessageBox::kHeight));
  return box.exec() == SkinMessageBox::kResultFirst;
}

void GraphPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  const int n = timeline.Duration();
  if (n <= 0) return;
  const std::vector<int>& x = timeline.TimelineX();
  auto line = [&](const std::vector<int>& values, const QColor& colour, bool speed) {
    if (values.size() < static_cast<size_t>(n) + 1 || x.size() < static_cast<size_t>(n) + 1) return;
    QPolygon points(n + 1);
    for (int i = 0; i <= n; ++i) {
      const int v = speed ? GraphPlot::SpeedValue(values[static_cast<size_t>(i)])
                          : values[static_cast<size_t>(i)];
      points[i] = QPoint(x[static_cast<size_t>(i)], GraphPlot::ValueY(v));
    }
    painter.setPen(QPen(colour, 1));
    painter.drawPolyline(points);
  };
  line(timeline.Speeds(), kSpeedPen, true);
  line(timeline.GValues(), kGPen, false);
  // Driving events: a small triangle at the top over each peak, red for an impact.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const DrivingEvent& event : timeline.Events()) {
    const int at = GraphPlot::EventMarkX(event.timeMs, timeline.PixelsPerSecond());
    painter.setBrush(event.kind == DrivingEventKind::kImpact ? kImpactMark : kEventMark);
    const QPoint corners[] = {
        {at - kEventMarkHalf, 0}, {at + kEventMarkHalf, 0}, {at, kEventMarkHeight}};
    painter.drawPolygon(corners, 3);
  }
}

int GraphPanel::EventMarkAt(QPoint at) const {
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  return GraphPlot::EventMarkAt(timeline.Events(), timeline.PixelsPerSecond(), at.x(), at.y());
}

void GraphPanel::mouseMoveEvent(QMouseEvent* event) {
  // An event's mark is a button: the hand shows over it.
  if (EventMarkAt(event->position().toPoint()) >= 0) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
  QWidget::mouseMoveEvent(event);
}

void GraphPanel::mousePressEvent(QMouseEvent* event) {
  // A press on an event's mark goes to the event, a little before its peak, as ']' does.
  const int mark =
      event->button() == Qt::LeftButton ? EventMarkAt(event->position().toPoint()) : -1;
  if (mark >= 0) {
    const std::vector<DrivingEvent>& events = controller_->Telemetry().Timeline().Events();
    controller_->SeekSlider(EventJumpSecond(events[static_cast<size_t>(mark)]));
    return;
  }
  // Dragging the graph's background moves the main window it lies in.
  QWidget* top = window();
  if (event->button() == Qt::LeftButton && top != this && top->windowHandle()) {
    top->windowHandle()->startSystemMove();
  }
  QWidget::mousePressEvent(event);
}
