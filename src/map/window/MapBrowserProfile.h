#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QWebEngineProfile>
#include <QWebEngineUrlSchemeHandler>

#include "map/MapTileSettings.h"

// The URL scheme over which map pages get their tiles from the program:
// "roadlog-tile:<layer>/<z>/<x>/<y>".
inline const QString kMapTileScheme = QStringLiteral("roadlog-tile");

// Registers the program's URL schemes with the browser engine. Must run before the
// application object is created (the engine reads the registrations once).
void RegisterMapUrlSchemes();

// Answers the map pages' tile requests: from the disk cache when the tile is there and
// fresh, else from the tile server of the settings (the tile is then stored), else, when the
// server cannot be reached, from the cache whatever its age. A tile that none of them has
// fails the request, and the page shows its plain background. User-interface thread only.
class MapTileSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
 public:
  MapTileSchemeHandler(MapTileSettings settings, QString cacheRoot, QObject* parent = nullptr);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

  // Requests answered from the network and from the cache since creation (benchmarks).
  int NetworkTiles() const { return networkTiles_; }
  int CachedTiles() const { return cachedTiles_; }

 private:
  void Fetch(QWebEngineUrlRequestJob* job, const QString& address, const QString& cachePath);
  bool ReplyFromCache(QWebEngineUrlRequestJob* job, const QString& cachePath);

  MapTileSettings settings_;
  QString cacheRoot_;
  QNetworkAccessManager network_;
  int networkTiles_ = 0;
  int cachedTiles_ = 0;
};

// The browser profile of the map pages: kept in memory only (no cookies or history on
// disk), with the tile scheme installed; tiles are cached on disk by the handler under
// cacheRoot (normally the user's cache folder).
class MapBrowserProfile : public QWebEngineProfile {
  Q_OBJECT
 public:
  MapBrowserProfile(const MapTileSettings& settings, const QString& cacheRoot,
                    QObject* parent = nullptr);
  MapTileSchemeHandler* TileHandler() const { return handler_; }

  // The default place of the tile cache: "<user cache folder>/tiles".
  static QString DefaultCacheRoot();

 private:
  MapTileSchemeHandler* handler_;
};
