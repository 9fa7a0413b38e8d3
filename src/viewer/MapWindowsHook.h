#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>

#include "map/IMapFollower.h"
#include "map/window/MapWindows.h"
#include "report/IMapCapture.h"
#include "ui/main/MainWindowHooks.h"

// The main window's map hook, the playback controller's map follower and the print
// command's map capture over the map windows. The hook exists before the main window (which
// takes it at construction) and the map windows later: they are made once the main window
// has shown, because the browser engine takes far longer to start than the window. What the
// window and playback asked before then (the marker, the centre, the last position, the
// place, input, shown or not) is kept and applied when they attach; a print before then gets
// no map picture.
// User-interface thread only.
class MapWindowsHook final : public IMapWindows, public IMapFollower, public IMapCapture {
 public:
  void Attach(MapWindows* maps) {
    maps_ = maps;
    if (!maps_) return;
    if (markerShown_) maps_->ShowMarker();
    if (centre_) maps_->CenterOn(centre_->first, centre_->second);
    if (position_) maps_->MoveTo(position_->first, position_->second);
    if (frame_) maps_->Place(*frame_);
    if (inputEnabled_) maps_->SetInputEnabled(*inputEnabled_);
    if (shown_) maps_->SetShown(*shown_);
  }

  void SetShown(bool shown) override {
    if (maps_) {
      maps_->SetShown(shown);
    } else {
      shown_ = shown;
    }
  }
  void Place(const QRect& mainFrame) override {
    if (maps_) {
      maps_->Place(mainFrame);
    } else {
      frame_ = mainFrame;
    }
  }
  void SetInputEnabled(bool enabled) override {
    if (maps_) {
      maps_->SetInputEnabled(enabled);
    } else {
      inputEnabled_ = enabled;
    }
  }
  void MoveTo(double latitude, double longitude) override {
    if (maps_) {
      maps_->MoveTo(latitude, longitude);
    } else {
      position_ = std::make_pair(latitude, longitude);
    }
  }
  void ShowMarker() override {
    if (maps_) {
      maps_->ShowMarker();
    } else {
      markerShown_ = true;
    }
  }
  void CenterOn(const QString& latitude, const QString& longitude) override {
    if (maps_) {
      maps_->CenterOn(latitude, longitude);
    } else {
      centre_ = std::make_pair(latitude, longitude);
    }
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
  bool markerShown_ = false;
  std::optional<std::pair<QString, QString>> centre_;
  std::optional<std::pair<double, double>> position_;
  std::optional<QRect> frame_;
  std::optional<bool> inputEnabled_;
  std::optional<bool> shown_;
};
