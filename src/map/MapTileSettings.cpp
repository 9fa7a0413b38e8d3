/*
 * Turns the settings file into four tile layers and carries a tile address through its forms. The
 * page gets only scheme addresses, built by TileUrlTemplate inside the JSON of MapPageUrl. A
 * request it makes comes back through ParseTileRequest as numbers, from which ExpandTileTemplate
 * makes the server's address and TileCachePath the file's place on disk. A layer's index means the
 * same in the settings, in the page's array and in a tile address, so the order must stay in step.
 */
#include "map/MapTileSettings.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/ProfileFile.h"
#include "app/ViewerSettings.h"

namespace {

constexpr int kMaxZoom = 19;  // the deepest zoom the default tile servers offer

// Indexed by layer, in the order of MapTileSettings::layers; each is completed with _TILES or
// _ATTRIBUTION to name a settings key.
constexpr const char* kLayerKeys[MapTileSettings::kLayerCount] = {"MAP_ROAD", "MAP_SATELLITE",
                                                                  "MAP2_ROAD", "MAP2_SATELLITE"};

}  // namespace

MapTileSettings DefaultMapTileSettings() {
  const MapTileLayer road{QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png"),
                          QStringLiteral("© OpenStreetMap contributors")};
  const MapTileLayer satellite{
      QStringLiteral("https://server.arcgisonline.com/ArcGIS/rest/services/World_Imagery/"
                     "MapServer/tile/{z}/{y}/{x}"),
      QStringLiteral("Imagery © Esri, Maxar, Earthstar Geographics, and the GIS User Community")};
  MapTileSettings settings;
  settings.layers = {road, satellite, road, satellite};
  return settings;
}

MapTileSettings ReadMapTileSettings(const QString& settingsPath) {
  MapTileSettings settings = DefaultMapTileSettings();
  ProfileFile file(settingsPath);
  file.Load();
  auto read = [&](const QString& key, QString& target) {
    const QString value = file.Value(kSettingsSection, key);
    if (!value.isEmpty()) target = value;
  };
  // Ascending order matters: layer 0 has already been read when layer 2 copies it, so a
  // MAP_ROAD_TILES value also reaches layer 2 unless MAP2_ROAD_TILES replaces it.
  for (int i = 0; i < MapTileSettings::kLayerCount; ++i) {
    // The second service follows the first one's settings unless it has its own.
    if (i >= 2) settings.layers[i] = settings.layers[i - 2];
    const QString prefix = QString::fromLatin1(kLayerKeys[i]);
    read(prefix + QStringLiteral("_TILES"), settings.layers[i].url);
    read(prefix + QStringLiteral("_ATTRIBUTION"), settings.layers[i].attribution);
  }
  read(QStringLiteral("MAP_KEY"), settings.key);
  return settings;
}

// Layer 2 under the scheme "roadlog-tile" gives "roadlog-tile:2/{z}/{x}/{y}"; the braces stay for
// the page to fill in.
QString TileUrlTemplate(const QString& tileScheme, int layer) {
  return QStringLiteral("%1:%2/{z}/{x}/{y}").arg(tileScheme).arg(layer);
}

QUrl MapPageUrl(const QString& pagePath, int languageIndex, const MapTileSettings& settings,
                const QString& tileScheme) {
  QJsonArray layers;
  for (int i = 0; i < MapTileSettings::kLayerCount; ++i) {
    layers.append(QJsonObject{{QStringLiteral("url"), TileUrlTemplate(tileScheme, i)},
                              {QStringLiteral("attribution"), settings.layers[i].attribution},
                              {QStringLiteral("maxZoom"), kMaxZoom}});
  }
  const QJsonObject config{{QStringLiteral("language"), languageIndex},
                           {QStringLiteral("layers"), layers}};
  QUrl url = QUrl::fromLocalFile(pagePath);
  const QByteArray json = QJsonDocument(config).toJson(QJsonDocument::Compact);
  // Percent-encoding keeps a & or # in an attribution from ending the parameter or the query
  // early.
  url.setQuery(QStringLiteral("config=") +
               QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(json))));
  return url;
}

std::optional<TileRequest> ParseTileRequest(const QUrl& url, const QString& tileScheme) {
  if (url.scheme() != tileScheme) return std::nullopt;
  // The path "2/5/17/11" splits into layer 2, zoom 5, x 17 and y 11. A leading slash adds an empty
  // part and is refused.
  const QStringList parts = url.path().split(u'/');
  if (parts.size() != 4) return std::nullopt;
  int values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].toInt(&ok);
    if (!ok || parts[i].startsWith(u'+') || parts[i].startsWith(u'-')) return std::nullopt;
  }
  const TileRequest tile{values[0], values[1], values[2], values[3]};
  if (tile.layer >= MapTileSettings::kLayerCount || tile.z > 24) return std::nullopt;
  // Zoom z has 2^z tiles along each side: at z = 3 that is 8, so x = 8 is refused. The check of z
  // above keeps the shift at 24 bits at most.
  const long long side = 1LL << tile.z;
  if (tile.x >= side || tile.y >= side) return std::nullopt;
  return tile;
}

QString ExpandTileTemplate(const QString& tileTemplate, const TileRequest& tile,
                           const QString& key) {
  if (!tileTemplate.startsWith(u"https://") && !tileTemplate.startsWith(u"http://")) return {};
  QString url = tileTemplate;
  // Spreads the tiles over three host names: x = 17, y = 11 gives 28 % 3 = 1, so {s} becomes b.
  // The same tile gets the same letter each time.
  const QChar subdomain = QChar(u'a' + (tile.x + tile.y) % 3);
  url.replace(QStringLiteral("{z}"), QString::number(tile.z));
  url.replace(QStringLiteral("{x}"), QString::number(tile.x));
  url.replace(QStringLiteral("{y}"), QString::number(tile.y));
  url.replace(QStringLiteral("{s}"), QString(subdomain));
  // Encoded so that a key holding & or / stays one piece of the address.
  url.replace(QStringLiteral("{key}"), QString::fromLatin1(QUrl::toPercentEncoding(key)));
  return url;
}

// The hash covers the template with its placeholders unfilled, so a new key keeps the cached
// tiles. Layers with equal templates share a folder, as the default road layers 0 and 2 do.
QString TileCachePath(const QString& cacheRoot, const QString& tileTemplate,
                      const TileRequest& tile) {
  // One folder per template, so a changed tile server never shows the old server's tiles.
  const QByteArray id =
      QCryptographicHash::hash(tileTemplate.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("%1/%2/%3/%4/%5")
      .arg(cacheRoot, QString::fromLatin1(id))
      .arg(tile.z)
      .arg(tile.x)
      .arg(tile.y);
}
