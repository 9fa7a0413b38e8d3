#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "telemetry/DriveGraph.h"

class ColorToolTip;
class QPainter;
struct DriveRecordingTelemetry;
class SkinButton;
class PlaybackController;

// The G-sensor and speed graph that lies along the time slider: two polylines over the
// whole recording, painted from the controller's telemetry tables, and a bookmark toggle
// button every five seconds. A click on a button seeks there, asks whether to add or delete
// the bookmark, stores the answer in the information database and resumes playback when it
// was playing. A driving event's mark at the top is a button too: it goes to the event. The
// graph connects itself to the controller and shows itself when a recording with telemetry
// has been read.
// While the time line spans a drive (PlaybackController::Drive), so does the graph: every
// recording of the drive on its stretch, drawn from its telemetry as far as it has been read
// (the open one's from the controller, the others' from the drive's parts), the seams marked,
// the open recording's stretch lighter, the whole drive's events marked (a press on one of
// another recording opens it there); the bookmark buttons are the open recording's, thinned
// to a step that fits. Two small buttons at the graph's ends go to the previous and next
// driving event, as the event keys do.
class GraphPanel : public QWidget {
  Q_OBJECT

 public:
  // Asks a yes/no question with the box's top-left corner at a screen point; true for yes.
  using Asker = std::function<bool(const QString& text, const QPoint& topLeft)>;

  static constexpr int kSetNormalId = 2195;
  static constexpr int kSetHotId = 2196;
  static constexpr int kSetMaskId = 2197;
  static constexpr int kUnsetNormalId = 2204;
  static constexpr int kUnsetHotId = 2205;
  static constexpr int kUnsetMaskId = 2206;

  GraphPanel(PlaybackController* controller, int languageIndex, QWidget* parent = nullptr);
  ~GraphPanel() override;

  // The telemetry of a recording of the drive by its record index; null: not read yet.
  using DrivePartSource = std::function<const DriveRecordingTelemetry*(int record)>;

  // The question box; by default the program's skinned yes/no box.
  void SetAsker(Asker asker) { asker_ = std::move(asker); }
  // Where the other recordings of a drive come from; without it only the open one is drawn.
  void SetDriveParts(DrivePartSource source);
  // Another recording of the drive has been read: the graph is drawn again.
  void DrivePartsChanged() { update(); }

  // Takes the current telemetry and rebuilds the bookmark buttons.
  void RefreshGraph();

  // The set (bookmarked) or unset button of a second; null when there is none.
  SkinButton* BookmarkButton(int second, bool set) const;
  const ColorToolTip* ToolTip() const { return tip_; }
  // The previous (-1) and next (+1) event buttons.
  SkinButton* EventButton(int direction) const { return direction < 0 ? previous_ : next_; }
  // Where a second of the open recording lies on the graph.
  int SecondX(int second) const;
  // The x of each driving event's mark, in drive order (the open recording's alone outside
  // a drive).
  std::vector<int> EventMarksX() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct ButtonPair {
    int second = 0;
    SkinButton* set = nullptr;
    SkinButton* unset = nullptr;
  };

  void SyncButtons();
  void SyncEventButtons();
  // The drive the graph spans and the open recording's place in it; none outside a drive.
  struct DriveLayout {
    DriveGraph graph;
    int openPart = -1;
    std::vector<int> rows;  // the list row of each part
  };
  std::optional<DriveLayout> Drive() const;
  void PaintDrive(QPainter& painter, const DriveLayout& drive);
  // The event whose mark lies under a point of the graph; -1 for none.
  int EventMarkAt(QPoint at) const;
  // Goes to the event of a mark (EventMarkAt), a little before its peak.
  void GoToMark(int mark);
  void OnBookmarkCommand(int second);
  void OnHover(int controlId);
  bool Ask(const QString& text, const QPoint& topLeft);

  PlaybackController* controller_;
  int languageIndex_;
  Asker asker_;
  std::vector<ButtonPair> buttons_;
  ColorToolTip* tip_;
  DrivePartSource driveParts_;
  SkinButton* previous_ = nullptr;
  SkinButton* next_ = nullptr;
};
