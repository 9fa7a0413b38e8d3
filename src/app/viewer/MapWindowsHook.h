#pragma once

#include <QPointer>

#include "map/IMapFollower.h"
#include "map/window/MapWindows.h"
#include "report/IMapCapture.h"
#include "ui/main/MainWindowHooks.h"

// The main window's map hook, the playback controller's map follower and the print
// command's map capture over the map windows. The hook exists before the main window (which takes
// it at construction) and the map windows after it (they are the main window's pop-ups), so calls
// made before Attach are dropped; the main window's start timers show the maps once they exist.
// User-interface thread only.
class MapWindowsHook final : public IMapWindows, public IMapFollower, public IMapCapture {
 public:
  void Attach(MapWindows* maps) { maps_ = maps; }

  void SetShown(bool shown) override {
    if (maps_) maps_->SetShown(shown);
  }
  void Place(const QRect& mainFrame) override {
    if (maps_) maps_->Place(mainFrame);
  }
  void SetInputEnabled(bool enabled) override {
    if (maps_) maps_->SetInputEnabled(enabled);
  }
  void MoveTo(double latitude, double longitude) override {
    if (maps_) maps_->MoveTo(latitude, longitude);
  }
  void ShowMarker() override {
    if (maps_) maps_->ShowMarker();
  }
  void CenterOn(const QString& latitude, const QString& longitude) override {
    if (maps_) maps_->CenterOn(latitude, longitude);
  }
  void Hide() override {
    if (maps_) maps_->Hide();
  }
  void PrepareCapture(const GpsFix& fix) override {
    if (maps_) maps_->PrepareCapture(fix);
  }
  void TakeCapture(std::function<void(const QImage&)> done) override {
    if (maps_) {
      maps_->TakeCapture(std::move(done));
    } else if (done) {
      done(QImage());
    }
  }

 private:
  QPointer<MapWindows> maps_;
};
