#pragma once

#include <QTimer>

#include "map/window/MapWindowBase.h"

// The small map window: 300 x 150, floating over the main window 10 pixels from its left and
// 42 from its top edge, the map at (3, 3), 294 x 144. Four seconds after its page is ready
// it says the extracted map files may be deleted (the loaded pages keep working).
class SmallMapWindow : public MapWindowBase {
  Q_OBJECT
 public:
  static constexpr QSize kSize{300, 150};
  static constexpr QRect kBrowserRect{3, 3, 294, 144};
  static constexpr QPoint kOffset{10, 42};  // from the main window's top left corner
  static constexpr int kDeleteFilesMs = 4000;

  SmallMapWindow(const MapWindowHost& host, const QUrl& pageUrl, QWebEngineProfile* profile,
                 QWidget* parent = nullptr);

 signals:
  // The pages have what they need of the extracted map files.
  void mapFilesReleased();

 protected:
  QString FirstShowOptions() const override { return QStringLiteral("setSmallMapOptions"); }
  void OnPageReady() override;

 private:
  QTimer deleteFilesTimer_;  // deletes the extracted page files once the page has them
};
