#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class ColorToolTip;
class SkinButton;
class PlaybackController;

// The G-sensor and speed graph that lies along the time slider: two polylines over the
// whole recording, painted from the controller's telemetry tables, and a bookmark toggle
// button every five seconds. A click on a button seeks there, asks whether to add or delete
// the bookmark, stores the answer in the information database and resumes playback when it
// was playing. A driving event's mark at the top is a button too: it goes to the event. The
// graph connects itself to the controller and shows itself when a recording with telemetry
// has been read.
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

  // The question box; by default the program's skinned yes/no box.
  void SetAsker(Asker asker) { asker_ = std::move(asker); }

  // Takes the current telemetry and rebuilds the bookmark buttons.
  void RefreshGraph();

  // The set (bookmarked) or unset button of a second; null when there is none.
  SkinButton* BookmarkButton(int second, bool set) const;
  const ColorToolTip* ToolTip() const { return tip_; }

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
  // The event whose mark lies under a point of the graph; -1 for none.
  int EventMarkAt(QPoint at) const;
  void OnBookmarkCommand(int second);
  void OnHover(int controlId);
  bool Ask(const QString& text, const QPoint& topLeft);

  PlaybackController* controller_;
  int languageIndex_;
  Asker asker_;
  std::vector<ButtonPair> buttons_;
  ColorToolTip* tip_;
};
