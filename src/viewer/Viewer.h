#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "app/Language.h"
#include "library/CardWatch.h"
#include "map/MapTileSettings.h"
#include "playback/PlaybackController.h"
#include "ui/main/VideoWindowsHook.h"
#include "viewer/MapWindowsHook.h"
#include "viewer/ViewerCompanions.h"

class HandoverServer;
class MainWindow;
class MapWindows;
class WorkFolder;

// The viewer as the program runs it: the main window over the playback controller, and the
// companions wired to both (the rear and full-screen windows, the graph, the map windows, the
// memo and configuration dialogs, capture and print). main() makes one; the tests make one the
// same way. User-interface thread only.
class Viewer {
 public:
  struct Options {
    int languageIndex = kBuildLanguageIndex;
    QString settingsPath;  // empty: settings are neither read nor written
    QString homePage;      // the about window's link; empty: none
    // The per-process folder of map and report files (required); outlives the viewer.
    WorkFolder* workFolder = nullptr;
    // The map tiles: empty reads them from the settings file.
    std::optional<MapTileSettings> tiles;
    QString tileCacheRoot;  // empty: the user's cache folder
  };

  explicit Viewer(Options options);
  ~Viewer();
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  // Centres the main window on the primary screen and shows it. Once it has painted, the sound
  // devices are prepared and the map windows are made: their browser engine takes several
  // times as long to start as the whole main window.
  void Show();
  // Takes the requests of later starts: the window comes to the front; a folder is opened once
  // no modal window, capture or print is in the way.
  void ReceiveHandovers(HandoverServer* server);

  MainWindow& Window() { return *window_; }
  PlaybackController& Controller() { return controller_; }
  ViewerCompanions& Companions() { return companions_; }
  CardWatch& Cards() { return cards_; }
  // Null until the window has painted once.
  MapWindows* Maps() const { return maps_; }

 private:
  void MakeMapWindows();

  Options options_;
  MapWindowsHook mapHook_;  // outlives the controller that follows through it
  // Owns both players, the telemetry and the information database; the companion windows
  // connect themselves to it.
  PlaybackController controller_;
  VideoWindowsHook videoWindows_;  // its windows belong to the main window once it exists
  ViewerCompanions companions_;
  std::unique_ptr<MainWindow> window_;
  QPointer<MapWindows> maps_;  // owned by the window
  CardWatch cards_;  // offers cards inserted while the viewer runs, from the first paint on
};
