#pragma once

#include "map/window/MapWindowBase.h"

class SkinButton;

// The large map window: 500 x 600, docked to the main window's left edge (one pixel apart)
// or free, the map at (3, 41), 495 x 556. Buttons: close (back to the small window), map
// lock (shown while docked: frees the window) and map unlock (shown while free: docks it
// again). While free, a press on the window outside the map and the buttons drags it.
class LargeMapWindow : public MapWindowBase {
  Q_OBJECT
 public:
  static constexpr QSize kSize{500, 600};
  static constexpr QRect kBrowserRect{3, 41, 495, 556};
  static constexpr int kDockGap = 1;  // pixels between the window and the main window
  // Docked, the window's left edge relative to the main window's.
  static constexpr int kDockedLeft = -(kSize.width() + kDockGap);

  enum ControlId { kCloseButton = 1039, kLockButton = 1040, kUnlockButton = 1041 };

  LargeMapWindow(const MapWindowHost& host, const QUrl& pageUrl, QWebEngineProfile* profile,
                 QWidget* parent = nullptr);

  bool IsDocked() const { return docked_; }
  SkinButton* Button(ControlId id) const;

 signals:
  // The close button: back to the small window.
  void closeRequested();

 protected:
  QString FirstShowOptions() const override { return QStringLiteral("setLargeMapOptions"); }
  void OnShow() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SetDocked(bool docked);

  SkinButton* close_;
  SkinButton* lock_;
  SkinButton* unlock_;
  bool docked_ = true;
};
