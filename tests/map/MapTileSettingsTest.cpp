/*
 * Takes the tile settings from the settings file to a single tile's address. One test writes an
 * INI file and reads it back over the defaults, the next builds the map page's address and parses
 * its config again, and the last turns a tile address into a request, a server address and a cache
 * path. The tests share no state and contact no server.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "map/MapTileSettings.h"

namespace {

TEST(MapTileSettings, SettingsOverrideDefaultsAndTheSecondServiceFollowsTheFirst) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("roadlog.ini"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // MAP_SATELLITE_TILES is present but empty and there is no road line for MAP2, so layer 1 has to
  // fall back to its default and layer 2 to layer 0.
  file.write(
      "[SYSTEM]\r\nMAP=1\r\nMAP_ROAD_TILES=http://127.0.0.1:8080/{z}/{x}/{y}.png\r\n"
      "MAP_ROAD_ATTRIBUTION=Local tiles\r\nMAP2_SATELLITE_TILES=https://s.example/{z}/{x}/{y}"
      "?k={key}\r\nMAP_KEY=0123456789abcdef0123456789abcdef01234567\r\nMAP_SATELLITE_TILES=\r\n");
  // Closing flushes the buffered text; the reader opens the file by path and could otherwise find
  // it incomplete.
  file.close();

  const MapTileSettings defaults = DefaultMapTileSettings();
  const MapTileSettings read = ReadMapTileSettings(path);
  EXPECT_EQ(read.layers[0].url, u"http://127.0.0.1:8080/{z}/{x}/{y}.png");
  EXPECT_EQ(read.layers[0].attribution, u"Local tiles");
  EXPECT_EQ(read.layers[1].url, defaults.layers[1].url);  // empty value keeps the default
  EXPECT_EQ(read.layers[2].url, read.layers[0].url);      // second service follows the first
  EXPECT_EQ(read.layers[2].attribution, u"Local tiles");
  EXPECT_EQ(read.layers[3].url, u"https://s.example/{z}/{x}/{y}?k={key}");
  EXPECT_EQ(read.key, u"0123456789abcdef0123456789abcdef01234567");

  const MapTileSettings missing = ReadMapTileSettings(dir.filePath(QStringLiteral("none.ini")));
  for (int i = 0; i < MapTileSettings::kLayerCount; ++i) {
    EXPECT_TRUE(missing.layers[i].url.startsWith(u"https://"));
    EXPECT_FALSE(missing.layers[i].attribution.isEmpty());
  }
}

TEST(MapTileSettings, PageAddressCarriesTheHostsTileAddressesNotTheKey) {
  MapTileSettings settings = DefaultMapTileSettings();
  settings.key = QStringLiteral("secret-key");
  // Ampersand, quotes and angle brackets would break the query or the JSON if either step left
  // them unescaped.
  settings.layers[0].attribution = QStringLiteral("A & B \"quoted\" <b>");
  const QUrl url =
      MapPageUrl(QStringLiteral("/tmp/w x/_map.html"), 2, settings, QStringLiteral("tiles"));
  EXPECT_EQ(url.toLocalFile(), u"/tmp/w x/_map.html");
  EXPECT_FALSE(url.toString(QUrl::FullyEncoded).contains(u"secret"));
  const QString config =
      QUrlQuery(url).queryItemValue(QStringLiteral("config"), QUrl::FullyDecoded);
  const QJsonObject object = QJsonDocument::fromJson(config.toUtf8()).object();
  EXPECT_EQ(object[u"language"].toInt(), 2);
  const QJsonArray layers = object[u"layers"].toArray();
  ASSERT_EQ(layers.size(), 4);
  // The page gets only the scheme and the layer's index; the real template stays with the host.
  EXPECT_EQ(layers[1][u"url"].toString(), u"tiles:1/{z}/{x}/{y}");
  EXPECT_EQ(layers[0][u"attribution"].toString(), u"A & B \"quoted\" <b>");
}

TEST(MapTileSettings, TileRequestsAreCheckedAndExpanded) {
  const QString scheme = QStringLiteral("tiles");
  const auto tile = ParseTileRequest(QUrl(QStringLiteral("tiles:2/15/29100/12900")), scheme);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->layer, 2);
  EXPECT_EQ(tile->z, 15);
  // The key is percent-encoded, so its & cannot start another query parameter.
  EXPECT_EQ(ExpandTileTemplate(QStringLiteral("https://{s}.t.example/{z}/{x}/{y}.png?k={key}"),
                               *tile, QStringLiteral("a b&c")),
            u"https://a.t.example/15/29100/12900.png?k=a%20b%26c");
  EXPECT_TRUE(ExpandTileTemplate(QStringLiteral("file:///etc/{z}"), *tile, {}).isEmpty());
  // One fault each: layer past 3, x of 4 at zoom 2 (0 to 3 exist), negative y, too few parts,
  // wrong scheme, too many parts, zoom too deep, layer not a number.
  for (const char* bad : {"tiles:4/1/0/0", "tiles:0/2/4/0", "tiles:0/2/0/-1", "tiles:0/1/0",
                          "other:0/1/0/0", "tiles:0/1/0/0/1", "tiles:0/30/0/0", "tiles:a/1/0/0"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseTileRequest(QUrl(QString::fromLatin1(bad)), scheme));
  }
  // One cache folder per template.
  EXPECT_NE(TileCachePath(QStringLiteral("/c"), QStringLiteral("https://a/{z}"), *tile),
            TileCachePath(QStringLiteral("/c"), QStringLiteral("https://b/{z}"), *tile));
  EXPECT_TRUE(TileCachePath(QStringLiteral("/c"), QStringLiteral("https://a/{z}"), *tile)
                  .endsWith(u"/15/29100/12900"));
}

}  // namespace
