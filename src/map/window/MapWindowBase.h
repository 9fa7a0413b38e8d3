#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "map/MapNotice.h"
#include "playback/KeyBindings.h"
#include "telemetry/GpsFix.h"

class MapView;
class MapWindowHost;
class QKeyEvent;
class QWebEngineProfile;

// What the small and the large map window share: a borderless window with a background
// picture and a browser that shows the map page, the wait until the page is ready (checked
// after 500 ms, then every second, reloading a page that failed to load), the script calls the
// program makes on the page, the remembered map state pushed into the page whenever the window is
// shown, and the keys the window acts on instead of the page. It reads the shared state from
// its host and tells the host what happened through its signals. User-interface thread only.
class MapWindowBase : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFirstPollMs = 500;
  static constexpr int kRepollMs = 1000;

  // Operations the program calls on a map window.
  // Moves the marker (and, when following, the map) to a position the map can show.
  void MoveTo(const GpsFix& fix);
  // Centres the map on the position given as two texts, without moving the marker.
  void CenterOn(const QString& latitude, const QString& longitude);
  // "0" hides the marker, anything else shows it.
  void ShowMarker(const QString& marker);
  // Draws the route (RouteJson) under the marker; "[]" removes it.
  void SetRoute(const QString& routeJson);
  // Draws the rest of the drive (DriveRouteJson) beside the route; "{}" removes it.
  void SetDriveRoute(const QString& driveJson);

  // Calls a page function when the page is ready; before that the call is dropped.
  // `done` (optional) receives whether the function existed and ran.
  void CallScript(const QString& name, const QStringList& args = {},
                  std::function<void(bool)> done = nullptr);

  bool IsPageReady() const { return pageReady_; }
  MapView* Browser() const { return browser_; }
  MapWindowRole Role() const { return role_; }

 signals:
  void pageReady();
  // A notification of the page (a size button, a route click, a changed map state).
  void noticeReceived(const MapNotice& notice);
  // The window wants its place beside the main window: on every show, and when the large
  // window docks again.
  void placeRequested();
  // A key of the key table pressed in the window: the viewer's command, as in any window.
  void keyCommand(KeyCommand command);

 protected:
  MapWindowBase(const MapWindowHost& host, MapWindowRole role, QSize size, QRect browserRect,
                int backgroundId, QWidget* parent);

  void LoadPage(const QUrl& url, QWebEngineProfile* profile);
  // The page function called on the window's first show ("setSmallMapOptions", ...).
  virtual QString FirstShowOptions() const = 0;
  // What one window does on a show before it asks for its place, and once its page is ready.
  virtual void OnShow() {}
  virtual void OnPageReady() {}

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PollReady();
  void PushState(bool withMarker);
  void HandleKey(const QKeyEvent& event);

  const MapWindowHost& host_;
  MapWindowRole role_;
  QRect browserRect_;
  QPixmap background_;
  MapView* browser_ = nullptr;
  QTimer readyTimer_;  // the page readiness poll
  bool pageReady_ = false;
  bool firstShow_ = true;
  bool pushWhenReady_ = false;
};
