#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <optional>

// Where the map page gets its tiles: four tile layers (road map and satellite of the first
// service, then of the second service, which only the two-service page shows) and the
// map-service key that a template may carry as "{key}". Kept in section "SYSTEM" of the
// viewer's settings file; a key that is absent or empty keeps its default.
struct MapTileLayer {
  QString url;          // template with {z}, {x}, {y} and optionally {s} and {key}
  QString attribution;  // shown on the map as plain text
};

struct MapTileSettings {
  static constexpr int kLayerCount = 4;
  std::array<MapTileLayer, kLayerCount> layers;
  QString key;
};

// The settings with every default filled in: OpenStreetMap's tile server for the road map
// and a public imagery service for satellite, each with its attribution.
MapTileSettings DefaultMapTileSettings();

// Reads the keys "MAP_ROAD_TILES", "MAP_ROAD_ATTRIBUTION", "MAP_SATELLITE_TILES",
// "MAP_SATELLITE_ATTRIBUTION", the same four with "MAP2_" for the second service, and
// "MAP_KEY". The second service defaults to the first one's layers.
MapTileSettings ReadMapTileSettings(const QString& settingsPath);

// The page's address: the page file with a "config" query parameter holding the JSON object
// the page reads: {"language": n, "layers": [{"url", "attribution", "maxZoom"}, ...]}.
// The layers' addresses are those the host serves (tileUrl(i) for layer i), not the
// settings' templates, so the page never sees the key.
QUrl MapPageUrl(const QString& pagePath, int languageIndex, const MapTileSettings& settings,
                const QString& tileScheme);

// A tile the page asks the host for: "<scheme>:<layer>/<z>/<x>/<y>".
struct TileRequest {
  int layer = 0;
  int z = 0;
  int x = 0;
  int y = 0;
};
std::optional<TileRequest> ParseTileRequest(const QUrl& url, const QString& tileScheme);
// The host's address of layer i for the page, with Leaflet's {z}/{x}/{y} placeholders.
QString TileUrlTemplate(const QString& tileScheme, int layer);

// The network address of a tile: the template with {z}, {x}, {y}, {s} (a, b or c by the
// tile) and {key} filled in. Empty when the template is not an http or https address.
QString ExpandTileTemplate(const QString& tileTemplate, const TileRequest& tile,
                           const QString& key);

// Where a tile of a template is kept in the disk cache under cacheRoot.
QString TileCachePath(const QString& cacheRoot, const QString& tileTemplate,
                      const TileRequest& tile);
