#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "map/MapDrive.h"
#include "map/MapNotice.h"
#include "map/MapState.h"
#include "map/MapTileSettings.h"
#include "map/window/CaptureMapWindow.h"
#include "map/window/LargeMapWindow.h"
#include "map/window/MapWindowHost.h"
#include "map/window/SmallMapWindow.h"
#include "playback/KeyBindings.h"
#include "telemetry/GpsFix.h"

class MapBrowserProfile;
class QWidget;

// What the map windows need to start: the extracted page, the language, the tile settings,
// where tiles are cached, and how to delete the extracted map files once the pages are up.
struct MapWindowsSetup {
  QString pagePath;  // the extracted "_map.html"
  int languageIndex = 0;
  MapTileSettings tiles;
  QString tileCacheRoot;                 // MapBrowserProfile::DefaultCacheRoot() normally
  std::function<void()> deleteMapFiles;  // WorkFolder::DeleteMapFiles normally; may be empty
};

// The small and the large map window and the map state they share: which one is current,
// whether the map is shown, the remembered style, follow mode, service and zoom, the route
// of the open recording. The main window creates one, relays its own moves (GlueTo) and its
// map command (ToggleShown), and connects the signals to its commands; the playback side
// calls MoveTo every second and after every seek, and SetRoute once a recording's telemetry
// is read. The windows are owned pop-ups of `mainWindow` (top-level when it is null); they
// read the shared state through MapWindowHost and report through their signals.
// User-interface thread only.
class MapWindows : public QObject, public MapWindowHost {
  Q_OBJECT
 public:
  MapWindows(QWidget* mainWindow, const MapWindowsSetup& setup, QObject* parent = nullptr);
  ~MapWindows() override;

  SmallMapWindow* SmallMap() const { return small_; }
  LargeMapWindow* LargeMap() const { return large_; }
  CaptureMapWindow* CaptureMap() const { return capture_; }
  MapBrowserProfile* Profile() const { return profile_; }
  const MapState& State() const override { return state_; }
  // The window that matches the size text: small for "0", large otherwise.
  MapWindowBase* Current() const;

  // The map shown flag (the viewer setting "MAP"): shows or hides the current window.
  bool IsShown() const { return shown_; }
  void SetShown(bool shown);
  void ToggleShown() { SetShown(!shown_); }
  // Once a recording is open: shows the current window if it is hidden and the map is on.
  void ShowCurrent();

  // The main window's rectangle on the screen, whenever it moves: the small window and a
  // docked large window move with it.
  void GlueTo(const QRect& mainWindowRect);
  // Places a window beside the main window (small over it, large docked to its left, moved
  // onto the screen where that place is off it).
  void Place(MapWindowBase& window);
  // After a change of screens: a shown window that is no longer on a screen moves onto one.
  void KeepOnScreen();

  // The same with the main window's frame; the name its map hook uses.
  void Place(const QRect& mainFrame) { GlueTo(mainFrame); }
  // Hides both windows without changing the map shown flag (print, shutdown).
  void Hide();
  // A disabled map window takes no mouse or keyboard input (the main window's activation);
  // the active map window stays enabled.
  void SetInputEnabled(bool enabled);

  // Both windows, visible or not.
  void MoveTo(const GpsFix& fix);
  // A position known to be valid (decimal degrees, negative south and west), as the
  // playback controller's map follower hands it.
  void MoveTo(double latitude, double longitude);
  void ShowMarker(const QString& marker);
  // The remembered marker text.
  void ShowMarker() { ShowMarker(state_.marker); }
  // What a page that becomes ready is told: the marker hidden until a folder has been loaded
  // (ShowMarker), and the last position the marker was moved to, if any.
  QString MarkerWhenReady() const override;
  const std::optional<GpsFix>& LastPosition() const override { return lastPosition_; }
  void CenterOn(const QString& latitude, const QString& longitude);
  // After a recording folder is loaded: the marker as remembered, the map on the default
  // centre.
  void FolderLoaded();
  // The route of the open recording (per-second fixes); an empty list removes it.
  void SetRoute(const std::vector<GpsFix>& fixes);
  QString RouteText() const override { return routeJson_; }
  // The open recording's drive beside its route (its other recordings in a lighter line, its
  // events marked); a drive without recordings removes it. A click on it asks for
  // driveSeekRequested.
  void SetDrive(MapDrive drive);
  QString DriveRouteText() const override { return driveJson_; }

  // The print command's map picture: the capture window shows the printed moment at `fix`
  // with the open recording's route and the remembered zoom, style and service, and later
  // hands over its picture (null when it has none; see CaptureMapWindow).
  void PrepareCapture(const GpsFix& fix);
  void TakeCapture(std::function<void(const QImage&)> done);

  // Window switches (the page's size buttons, the large window's close button).
  void SwitchToLarge();
  void SwitchToSmall();

  // Deletes the extracted map files, once the capture window has loaded its page too.
  void DeleteMapFiles();
  int ReadyCount() const { return readyCount_; }

 signals:
  void shownChanged(bool shown);
  // A window's page has become ready (the main window counts them).
  void pageReady();
  // A click on the route line: seek playback to this second.
  void seekRequested(int second);
  // A click on the drive: open that recording (record index) at that second.
  void driveSeekRequested(int recordIndex, int second);
  // A key of the key table pressed in a map window: the viewer's command, as in any window.
  void keyCommand(KeyCommand command);

 private:
  // Connects a map window's signals to what they ask for.
  void Listen(MapWindowBase* window);
  void OnNotice(MapWindowBase& window, const MapNotice& notice);
  void OnPageReady();
  QRect Anchor() const;

  QPointer<QWidget> mainWindow_;
  QRect anchor_;
  QUrl pageUrl_;
  std::function<void()> deleteMapFiles_;
  MapState state_;
  bool shown_ = true;
  bool markerShown_ = false;  // ShowMarker was called: a folder has been loaded
  std::optional<GpsFix> lastPosition_;
  int readyCount_ = 0;
  bool deletePending_ = false;  // the files go once the capture page has loaded
  std::vector<GpsFix> route_;
  QString routeJson_;
  MapDrive drive_;
  QString driveJson_;
  MapBrowserProfile* profile_;
  QPointer<SmallMapWindow> small_;
  QPointer<LargeMapWindow> large_;
  QPointer<CaptureMapWindow> capture_;
};
