#pragma once

#include <QImage>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

#include "map/MapState.h"
#include "telemetry/GpsFix.h"

class MapView;
class QWebEngineProfile;

// The hidden map capture window of the print command: 300 x 450 with the map page filling it,
// drawn but never put on the screen. It loads the page together with the map windows (the
// extracted page files are deleted later) and keeps it. Before a print, Prepare shows the
// printed moment: the recording's route, the marker at the position, the remembered zoom,
// style and service, none of the page's buttons. TakePicture then hands over the picture
// once the map's tiles have loaded or failed, or what was drawn when the wait runs out, so
// a missing network or tile server never holds printing up. The page's notifications are
// ignored. User-interface thread only.
class CaptureMapWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kSize{300, 450};
  // Longest wait for the tiles, counted from Prepare: long enough for a tile server that
  // answers, short enough that a print never seems stuck.
  static constexpr int kDrawWaitMs = 4000;
  // How often the page is asked whether its tiles are in.
  static constexpr int kDrawPollMs = 100;
  // After the tiles are in, time for the browser to put them on its surface.
  static constexpr int kSettleMs = 250;
  // Loads tried before the window gives up its page (a page that cannot load yields no
  // picture; it must not keep the page files from being deleted).
  static constexpr int kMaxLoads = 3;
  static constexpr int kReloadDelayMs = 1000;

  CaptureMapWindow(const QUrl& pageUrl, QWebEngineProfile* profile, QWidget* parent = nullptr);

  bool IsPageReady() const { return pageReady_; }
  // The page has loaded, or every load failed.
  bool IsSettled() const { return settled_; }
  MapView* Browser() const { return browser_; }

  // Draws the printed moment: `routeJson` as the map windows take it (may be empty), the
  // marker and the map centre at `fix` when it is a map position, and the remembered zoom,
  // style and service. Nothing happens when the page is not ready.
  void Prepare(const MapState& state, const GpsFix& fix, const QString& routeJson);
  // Calls `done` once, later, with the picture of the prepared map (kSize), or a null
  // image when the page is not ready or nothing was prepared (not at all when the window is
  // destroyed first). The window is hidden again afterwards. A second call before the first has
  // answered replaces the first's `done`, which then gets a null image.
  void TakePicture(std::function<void(const QImage&)> done);

 signals:
  // The page has loaded, or loading has been given up.
  void pageSettled();

 private:
  void OnLoadFinished(bool ok);
  void PollDrawn();
  void Deliver();

  MapView* browser_;
  QUrl pageUrl_;
  int loads_ = 1;
  bool pageReady_ = false;
  bool settled_ = false;
  bool prepared_ = false;
  bool drawn_ = false;
  bool polling_ = false;
  QTimer reloadTimer_;
  QTimer pollTimer_;
  QTimer deadline_;  // the end of the wait for tiles
  std::function<void(const QImage&)> done_;
};
