/*
 * Draws the speed and G-sensor lines with their event marks, and turns mouse input on them into
 * controller commands. The panel keeps no telemetry of its own: painting, hit tests and button
 * placement read the controller's tables when they run. Drive() makes the central choice, yielding
 * a layout of several recordings or nothing, in which case the open recording's timeline fills the
 * graph. Controller signals lead to RefreshGraph, which rebuilds the bookmark buttons and then
 * syncs their state and the event buttons. Presses on marks pass through EventMarkAt and GoToMark;
 * clicks on bookmark buttons pass through OnBookmarkCommand and Ask.
 */
#include "telemetry/window/GraphPanel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWindow>

#include "playback/PlaybackController.h"
#include "telemetry/DriveTelemetry.h"
#include "telemetry/GraphPlot.h"
#include "ui/skin/ColorToolTip.h"
#include "ui/skin/SkinButton.h"
#include "ui/skin/SkinCatalogue.h"
#include "ui/skin/SkinMessageBox.h"

namespace {
const QColor kBackground(41, 41, 41);
const QColor kSpeedPen(60, 120, 40);
const QColor kGPen(140, 40, 10);
// Marks of driving events over the graph.
const QColor kEventMark(255, 170, 0);
const QColor kImpactMark(255, 40, 40);
// Spanning a drive: the open recording's stretch a little lighter, thin lines at the seams.
const QColor kOpenStretch(54, 54, 56);
const QColor kSeam(96, 96, 100);
using GraphPlot::kEventMarkHalf;
using GraphPlot::kEventMarkHeight;
const QColor kTipBackground(51, 51, 51);
constexpr QSize kTipSize(46, 20);
// The question box opens up and to the left of the cursor.
constexpr QPoint kQuestionOffset(182, 185);

// A driving event's mark: a small triangle hanging from the top at x, red for an impact.
void DrawEventMark(QPainter& painter, int x, DrivingEventKind kind) {
  painter.setBrush(kind == DrivingEventKind::kImpact ? kImpactMark : kEventMark);
  // For x = 100 the corners are (96, 0), (104, 0) and (100, 6). The outline comes from the
  // painter's current pen, so callers set Qt::NoPen first to keep the triangle at this size.
  const QPoint corners[] = {
      {x - kEventMarkHalf, 0}, {x + kEventMarkHalf, 0}, {x, kEventMarkHeight}};
  painter.drawPolygon(corners, 3);
}
}  // namespace

GraphPanel::GraphPanel(PlaybackController* controller, int languageIndex, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      languageIndex_(languageIndex),
      tip_(new ColorToolTip(this)) {
  // The size is fixed because the x and y values from GraphPlot and the timeline are used as
  // widget pixels without scaling.
  setFixedSize(GraphPlot::kWidth, GraphPlot::kHeight);
  // Qt no longer clears the widget before painting, so paintEvent must cover the whole rectangle
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // the hand over an event's mark
  tip_->Create(kTipSize.width(), kTipSize.height());
  tip_->SetBackgroundColour(kTipBackground);
  tip_->SetTextColour(Qt::white);
  tip_->SetFrameColour(kTipBackground);
  // Stays hidden until telemetryShown reports data.
  hide();

  // The previous and next event buttons, above the bookmark buttons.
  const auto makeEventButton = [this](const skin::Faces& faces, int direction, const QString& tip,
                                      int x) {
    auto* button = new SkinButton(this);
    button->SetSkin(faces.normal, faces.pressed, faces.hover, faces.disabled, 0);
    button->setGeometry(x, GraphPlot::kEventButtonTop, GraphPlot::kEventButtonWidth,
                        GraphPlot::kEventButtonHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    button->hide();
    // The direction is captured by value, since the lambda outlives this call. Passing the panel
    // as context ends the connection when the panel is destroyed.
    connect(button, &SkinButton::clicked, this,
            [this, direction] { controller_->JumpToEvent(direction); });
    return button;
  };
  previous_ = makeEventButton(skin::bitmap::kEventPrevious, -1, GraphPlot::PreviousEventTip(), 0);
  // The right button's left edge lies at 720 - 9 = 711, so it ends flush with the graph.
  next_ = makeEventButton(skin::bitmap::kEventNext, +1, GraphPlot::NextEventTip(),
                          GraphPlot::kWidth - GraphPlot::kEventButtonWidth);

  // The buttons are rebuilt before the panel is shown, so it does not appear with those of the
  // previous recording.
  connect(controller_, &PlaybackController::telemetryShown, this, [this](bool hasData) {
    RefreshGraph();
    setVisible(hasData);
  });
  connect(controller_, &PlaybackController::bookmarksChanged, this, &GraphPanel::SyncButtons);
  connect(controller_, &PlaybackController::controlStateChanged, this, [this](ControlState state) {
    // This handler just hides the panel; showing it again is left to telemetryShown, when the new
    // tables are there to draw.
    if (state == ControlState::Idle || state == ControlState::Loading) hide();
    SyncEventButtons();
  });
  // Lengths arriving, another recording of the drive, the mode: the stretches move.
  connect(controller_, &PlaybackController::driveChanged, this, &GraphPanel::RefreshGraph);
  connect(controller_, &PlaybackController::driveEventsChanged, this, [this] {
    SyncEventButtons();
    update();
  });
  // Moving through the recording can change whether an event still lies ahead or behind, so the
  // buttons are checked on position changes too.
  connect(controller_, &PlaybackController::positionChanged, this, &GraphPanel::SyncEventButtons);
}

// A repaint is enough here: the source supplies lines and marks, while the bookmark buttons depend
// on the open recording and the stretches alone.
void GraphPanel::SetDriveParts(DrivePartSource source) {
  driveParts_ = std::move(source);
  update();
}

// Builds the layout afresh on each call, so there is no cached copy to invalidate. The parts hold
// pointers into the controller's tables and the drive source's data, not copies; use the result at
// once and don't keep it across a change of telemetry. An empty result sends callers to the open
// recording's own timeline.
std::optional<GraphPanel::DriveLayout> GraphPanel::Drive() const {
  const DriveTimeline& timeline = controller_->Drive();
  if (!timeline.IsDrive()) return std::nullopt;
  // A recording of chapter files is one stretch on the graph (its telemetry spans them all):
  // the time line's parts of one recording are joined.
  struct Stretch {
    int record = -1;
    int row = -1;
    int64_t startMs = 0;
    int64_t lengthMs = 0;
  };
  std::vector<Stretch> stretches;
  for (const DriveTimeline::Part& part : timeline.Parts()) {
    if (!stretches.empty() && stretches.back().row == part.row) {
      // The length runs from the stretch's start to the end of the newest part. A stretch from 0
      // followed by a part of the same row at 60000 lasting 30000 becomes 90000 long.
      stretches.back().lengthMs = part.startMs + part.lengthMs - stretches.back().startMs;
    } else {
      stretches.push_back({part.record, part.row, part.startMs, part.lengthMs});
    }
  }
  // Counted after joining, so a single recording made of several chapters is drawn as an ordinary
  // recording, not as a drive.
  if (stretches.size() < 2) return std::nullopt;
  int openPart = -1;
  const MetadataTimeline& open = controller_->Telemetry().Timeline();
  std::vector<DriveGraph::Part> parts;
  std::vector<int> rows;
  parts.reserve(stretches.size());
  for (const Stretch& stretch : stretches) {
    DriveGraph::Part drawn{stretch.startMs, stretch.lengthMs};
    if (stretch.row == controller_->CurrentRow()) {
      // Taken before the push_back below, so the current size is the index this part is about to
      // get.
      openPart = static_cast<int>(parts.size());
      drawn.speeds = &open.Speeds();
      drawn.gValues = &open.GValues();
      drawn.events = &open.Events();
    } else if (const DriveRecordingTelemetry* read =
                   driveParts_ ? driveParts_(stretch.record) : nullptr;
               read && read->read) {
      drawn.speeds = &read->speeds;
      drawn.gValues = &read->gValues;
      drawn.events = &read->events;
    }
    // A part without telemetry is added as well: it keeps its place on the graph, and the indexes
    // of parts and rows stay in step.
    parts.push_back(drawn);
    rows.push_back(stretch.row);
  }
  // Callers index the parts with openPart unchecked, so a drive that doesn't contain the current
  // row counts as no drive.
  if (openPart < 0) return std::nullopt;
  return DriveLayout{DriveGraph(std::move(parts)), openPart, std::move(rows)};
}

int GraphPanel::SecondX(int second) const {
  if (const std::optional<DriveLayout> drive = Drive())
    return drive->graph.SecondX(drive->openPart, second);
  const std::vector<int>& x = controller_->Telemetry().Timeline().TimelineX();
  if (x.empty()) return 0;
  // Seconds outside the table take the nearest end: with 61 entries, -3 gives x[0] and 80 gives
  // x[60]. The negative case is removed before the cast, which would turn it into a huge index.
  return x[std::clamp<size_t>(static_cast<size_t>(std::max(second, 0)), 0, x.size() - 1)];
}

std::vector<int> GraphPanel::EventMarksX() const {
  std::vector<int> marks;
  if (const std::optional<DriveLayout> drive = Drive()) {
    for (const DriveGraph::Mark& mark : drive->graph.Marks()) marks.push_back(mark.x);
    return marks;
  }
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  for (const DrivingEvent& event : timeline.Events())
    marks.push_back(GraphPlot::EventMarkX(event.timeMs, timeline.PixelsPerSecond()));
  return marks;
}

// Needs both button pointers set, so it can run only once the constructor has made them.
void GraphPanel::SyncEventButtons() {
  // Outside a drive, the buttons show for a recording with events; on a drive, for a drive
  // with events. A direction without an event further on looks disabled.
  const bool shown =
      controller_->IsOpen() &&
      (Drive() ? controller_->HasEvents() : !controller_->Telemetry().Timeline().Events().empty());
  for (auto [button, direction] : {std::pair{previous_, -1}, std::pair{next_, +1}}) {
    button->setVisible(shown);
    button->setEnabled(shown && controller_->HasEventToward(direction));
  }
}

GraphPanel::~GraphPanel() = default;

// Deletes the old bookmark buttons and makes a pair for each second chosen by GraphPlot. Both
// buttons of a pair share place, id and click handler; they differ in skin, and SyncButtons shows
// one of them.
void GraphPanel::RefreshGraph() {
  for (ButtonPair& pair : buttons_) {
    delete pair.set;
    delete pair.unset;
  }
  // The pairs hold plain pointers, so the list is emptied before anything can look up a deleted
  // button.
  buttons_.clear();
  const MetadataTimeline& timeline = controller_->Telemetry().Timeline();
  const std::optional<DriveLayout> drive = Drive();
  std::vector<int> seconds;
  if (drive) {
    const DriveGraph::Part& open = drive->graph.Parts()[static_cast<size_t>(drive->openPart)];
    seconds = GraphPlot::DriveButtonSeconds(timeline.Duration(), timeline.HasBookmarkFlags(),
                                            open.startMs, open.lengthMs, drive->graph.LengthMs());
  } else {
    seconds = GraphPlot::ButtonSeconds(timeline.Duration(), timeline.HasBookmarkFlags());
  }
  const std::vector<int>& x = timeline.TimelineX();
  for (int second : seconds) {
    // The seconds ascend, so once one lies past the x table the rest do too.
    if (static_cast<size_t>(second) >= x.size()) break;
    const int at =
        drive ? drive->graph.SecondX(drive->openPart, second) : x[static_cast<size_t>(second)];
    // OnHover reverses this id: second 35 gets 25000 + 7, and 7 * 5 gives 35 again. It works
    // because the seconds are multiples of five; the steps used on a drive are multiples of five
    // as well.
    const int id = GraphPlot::kFirstButtonId + second / GraphPlot::kStepSeconds;
    ButtonPair pair{second, new SkinButton(this, id), new SkinButton(this, id)};
    pair.set->SetSkin(kSetNormalId, kSetHotId, kSetHotId, kSetNormalId, kSetMaskId);
    pair.unset->SetSkin(kUnsetNormalId, kUnsetHotId, kUnsetHotId, kUnsetNormalId, kUnsetMaskId);
    for (SkinButton* button : {pair.set, pair.unset}) {
      // Six pixels to the left and a width of 13 centre the button on its second: at x = 100 it
      // covers 94 to 106.
      button->setGeometry(at - GraphPlot::kButtonHalf, 0, GraphPlot::kButtonWidth,
                          GraphPlot::kButtonHeight);
      button->setCursor(Qt::PointingHandCursor);
      button->setFocusPolicy(Qt::NoFocus);
      connect(button, &SkinButton::clicked, this, [this, second] { OnBookmarkCommand(second); });
      connect(button, &SkinButton::hoverEntered, this, &GraphPanel::OnHover);
      connect(button, &SkinButton::hoverLeft, tip_, &ColorToolTip::Hide);
    }
    buttons_.push_back(pair);
  }
  // Buttons added to a panel that is already visible stay hidden until shown explicitly, which
  // this call does for one of each pair.
  SyncButtons();
  // The event buttons stay above the bookmark buttons made just now.
  previous_->raise();
  next_->raise();
  SyncEventButtons();
  update();
}

// Shows exactly one button of each pair. A second beyond the flag table, or any second after the
// flags were discarded, counts as not bookmarked. OnBookmarkCommand later reads the bookmark's
// state back from this visibility.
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
  // Read before the seek, which may change the player's state.
  const bool wasRunning = controller_->MainState() == Player::State::kRunning;
  controller_->SeekToSecond(second);
  const SkinButton* setButton = BookmarkButton(second, true);
  // isHidden() reflects the button's own setting from SyncButtons, whereas isVisible() would also
  // be false whenever the panel or its window is hidden.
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
  // Playback resumes after either answer, but not if the player was paused or stopped before the
  // click.
  if (wasRunning) controller_->Play();
}

// An asker set through SetAsker replaces the box entirely. With the box, any result other than
// kResultFirst counts as no.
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
  // A recording shorter than a second, or none at all, leaves the bare background.
  if (n <= 0) return;
  if (const std::optional<DriveLayout> drive = Drive()) {
    PaintDrive(painter, *drive);
    return;
  }
  const std::vector<int>& x = timeline.TimelineX();
  auto line = [&](const std::vector<int>& values, const QColor& colour, bool speed) {
    // The loop runs from 0 to n inclusive, so both tables need n + 1 entries; a shorter one leaves
    // its line out.
    if (values.size() < static_cast<size_t>(n) + 1 || x.size() < static_cast<size_t>(n) + 1) return;
    QPolygon points(n + 1);
    for (int i = 0; i <= n; ++i) {
      // Speeds are reduced to the 0..32 scale, 87 km/h giving 17, while G values are on that scale
      // already.
      const int v = speed ? GraphPlot::SpeedValue(values[static_cast<size_t>(i)])
                          : values[static_cast<size_t>(i)];
      points[i] = QPoint(x[static_cast<size_t>(i)], GraphPlot::ValueY(v));
    }
    painter.setPen(QPen(colour, 1));
    painter.drawPolyline(points);
  };
  line(timeline.Speeds(), kSpeedPen, true);
  // Drawn second, so the G line lies over the speed line where they cross.
  line(timeline.GValues(), kGPen, false);
  // Driving events: a small triangle at the top over each peak, red for an impact.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const DrivingEvent& event : timeline.Events()) {
    const int at = GraphPlot::EventMarkX(event.timeMs, timeline.PixelsPerSecond());
    DrawEventMark(painter, at, event.kind);
  }
}

// Paints from back to front: the open stretch, the seams, the lines, then the marks.
void GraphPanel::PaintDrive(QPainter& painter, const DriveLayout& drive) {
  const DriveGraph& graph = drive.graph;
  const int left = graph.PartLeft(drive.openPart);
  // The width leaves out the right edge's column: a stretch from 100 to 160 fills pixels 100 to
  // 159.
  painter.fillRect(QRect(left, 0, graph.PartRight(drive.openPart) - left, height()), kOpenStretch);
  painter.setPen(QPen(kSeam, 1));
  for (int x : graph.SeamsX()) painter.drawLine(x, 0, x, height() - 1);
  const auto line = [&](const std::vector<DriveGraph::Point>& points, const QColor& colour) {
    if (points.size() < 2) return;
    QPolygon polygon(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
      polygon[static_cast<int>(i)] = QPoint(points[i].x, points[i].y);
    painter.setPen(QPen(colour, 1));
    painter.drawPolyline(polygon);
  };
  const int parts = static_cast<int>(graph.Parts().size());
  // One polyline per part, so no stroke joins two recordings across a seam. All speed lines come
  // before the G lines, keeping the G lines on top at the seams as well.
  for (int p = 0; p < parts; ++p) line(graph.SpeedLine(p), kSpeedPen);
  for (int p = 0; p < parts; ++p) line(graph.GLine(p), kGPen);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // A mark names its part and the event's index within that part, so the kind is looked up through
  // the part's event table.
  for (const DriveGraph::Mark& mark : graph.Marks()) {
    const DrivingEvent& event =
        (*graph.Parts()[static_cast<size_t>(mark.part)].events)[static_cast<size_t>(mark.event)];
    DrawEventMark(painter, mark.x, event.kind);
  }
}

// The index counts the drive's marks when there is a drive, and the open recording's events
// otherwise. GoToMark makes the same choice through Drive(), so hand it the index straight away,
// before the mode or the marks can change.
int GraphPanel::EventMarkAt(QPoint at) const {
  if (const std::optional<DriveLayout> drive = Drive()) return drive->graph.MarkAt(at.x(), at.y());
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

// Takes an index of at least 0 from EventMarkAt and doesn't check it. On a drive it isn't an event
// index: mark 5 may be event 2 of the second part.
void GraphPanel::GoToMark(int mark) {
  if (const std::optional<DriveLayout> drive = Drive()) {
    // On a drive: a mark of the open recording seeks, another's opens its recording there.
    const DriveGraph::Mark& at = drive->graph.Marks()[static_cast<size_t>(mark)];
    const DriveGraph::Part& part = drive->graph.Parts()[static_cast<size_t>(at.part)];
    const int second = EventJumpSecond((*part.events)[static_cast<size_t>(at.event)]);
    if (at.part == drive->openPart) {
      controller_->SeekSlider(second);
    } else {
      // The controller selects recordings by list row, so the part index is translated through
      // rows, which runs parallel to the parts.
      controller_->SelectRecordingAt(drive->rows[static_cast<size_t>(at.part)], second);
    }
    return;
  }
  const std::vector<DrivingEvent>& events = controller_->Telemetry().Timeline().Events();
  controller_->SeekSlider(EventJumpSecond(events[static_cast<size_t>(mark)]));
}

void GraphPanel::mousePressEvent(QMouseEvent* event) {
  // A press on an event's mark goes to the event, a little before its peak, as ']' does.
  const int mark =
      event->button() == Qt::LeftButton ? EventMarkAt(event->position().toPoint()) : -1;
  if (mark >= 0) {
    GoToMark(mark);
    // Returning here keeps a press on a mark from also starting a window move.
    return;
  }
  // Dragging the graph's background moves the main window it lies in.
  QWidget* top = window();
  // Skipped when the panel is itself the top-level window, or when that window has no native
  // handle yet to move.
  if (event->button() == Qt::LeftButton && top != this && top->windowHandle()) {
    top->windowHandle()->startSystemMove();
  }
  QWidget::mousePressEvent(event);
}
