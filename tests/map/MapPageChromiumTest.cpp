// The map page alone, outside our browser host: headless Chromium loads it from a local
// server (page, button pictures, generated tiles), a harness page drives its functions, and
// the page's own Leaflet state is read back.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "TileServer.h"
#include "app/Language.h"
#include "app/WorkFolder.h"

namespace {

constexpr int kChromiumTimeoutMs = 60000;

QByteArray ContentType(const QString& name) {
  if (name.endsWith(u".png")) return "image/png";
  if (name.endsWith(u".html")) return "text/html; charset=utf-8";
  return "application/octet-stream";
}

// Serves the extracted map files under /map/ and returns the page's address with a config
// that takes every tile layer from the server.
QString ServeMapPage(TileServer& server, const WorkFolder& work) {
  for (const QString& name : QDir(work.Path()).entryList(QDir::Files)) {
    QFile file(work.FilePath(name));
    if (file.open(QIODevice::ReadOnly)) {
      server.AddFile(QStringLiteral("/map/") + name, file.readAll(), ContentType(name));
    }
  }
  QJsonArray layers;
  for (int i = 0; i < 4; ++i) {
    layers.append(QJsonObject{{QStringLiteral("url"), server.TileTemplate()},
                              {QStringLiteral("attribution"), QStringLiteral("Test tiles")}});
  }
  const QJsonObject config{{QStringLiteral("language"), 2}, {QStringLiteral("layers"), layers}};
  return QStringLiteral("/map/_map.html?config=") +
         QString::fromLatin1(QUrl::toPercentEncoding(
             QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact))));
}

// Runs headless Chromium on the address with a fresh profile; returns its standard output.
QByteArray RunChromium(const QStringList& extraArgs, const QString& url) {
  QTemporaryDir profile;
  QStringList args = {
      QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
      QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
      QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
      QStringLiteral("--disable-extensions"), QStringLiteral("--disable-default-apps"),
      QStringLiteral("--disable-breakpad"), QStringLiteral("--no-pings"),
      QStringLiteral("--dns-prefetch-disable"),
      // Nothing but the local server is reachable.
      QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"),
      QStringLiteral("--user-data-dir=") + profile.path()};
  args += extraArgs;
  args << url;
  QProcess chromium;
  chromium.setProcessChannelMode(QProcess::SeparateChannels);
  chromium.start(QStringLiteral(ROADLOG_CHROMIUM), args);
  if (!chromium.waitForStarted()) return {};
  // The local server answers from this thread's event loop while Chromium runs.
  QSignalSpy finished(&chromium, &QProcess::finished);
  if (!finished.wait(kChromiumTimeoutMs)) {
    chromium.kill();
    chromium.waitForFinished();
    return {};
  }
  return chromium.readAllStandardOutput();
}

QJsonObject HarnessResult(const QByteArray& dom) {
  const qsizetype start = dom.indexOf("<pre id=\"result\">");
  const qsizetype end = dom.indexOf("</pre>", start);
  if (start < 0 || end < 0) return {};
  QByteArray text = dom.mid(start + 17, end - start - 17);
  text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
  return QJsonDocument::fromJson(text).object();
}

QStringList Strings(const QJsonValue& value) {
  QStringList out;
  for (const QJsonValue& v : value.toArray()) out << v.toString();
  return out;
}

bool Near(const QJsonValue& pair, double lat, double lng, double tolerance = 1e-4) {
  const QJsonArray a = pair.toArray();
  return a.size() == 2 && std::abs(a[0].toDouble() - lat) < tolerance &&
         std::abs(a[1].toDouble() - lng) < tolerance;
}

}  // namespace

class MapPageChromiumTest : public QObject {
  Q_OBJECT

 private slots:
  void pageFunctionsChangeTheMap_data();
  void pageFunctionsChangeTheMap();
  void screenshotShowsTilesAndButtons();
};

void MapPageChromiumTest::pageFunctionsChangeTheMap_data() {
  QTest::addColumn<int>("language");
  QTest::newRow("one service") << kLanguageJapanese;
  QTest::newRow("two services") << kLanguageKorean;
}

void MapPageChromiumTest::pageFunctionsChangeTheMap() {
  QFETCH(int, language);
  QTemporaryDir temp;
  WorkFolder work(temp.path());
  QCOMPARE(work.ExtractMapFiles(language), 11);
  TileServer server;
  QVERIFY(server.Start());
  QFile harnessFile(QStringLiteral(ROADLOG_SOURCE_DIR "/tests/map/data/map_harness.html"));
  QVERIFY(harnessFile.open(QIODevice::ReadOnly));
  QByteArray harness = harnessFile.readAll();
  harness.replace("MAP_URL", ServeMapPage(server, work).toUtf8());
  server.AddFile(QStringLiteral("/harness.html"), harness, "text/html; charset=utf-8");

  const QJsonObject r = HarnessResult(
      RunChromium({QStringLiteral("--dump-dom"), QStringLiteral("--virtual-time-budget=30000")},
                  server.BaseUrl() + QStringLiteral("/harness.html")));
  QVERIFY2(!r.isEmpty(), "the harness wrote no result");
  qInfo().noquote() << QJsonDocument(r).toJson(QJsonDocument::Compact);
  QVERIFY(r[u"ready"].toBool());
  QVERIFY(!r[u"markerAtStart"].toBool());
  const bool two = language == kLanguageKorean;
  QVERIFY(two ? Near(r[u"startCenter"], 37.5016902, 126.789332)
              : Near(r[u"startCenter"], 35.733849, 139.657657));
  QVERIFY(r[u"roadTilesLoaded"].toInt() > 0);
  QVERIFY(server.TileRequests() > 0);
  QVERIFY(!r[u"noteShown"].toBool());

  // Following: the marker and the map move to a southern, eastern position.
  QVERIFY(r[u"markerShown"].toBool());
  QVERIFY(Near(r[u"follow"][u"marker"], -33.86882, 151.209296));
  QVERIFY(Near(r[u"follow"][u"center"], -33.86882, 151.209296));
  // Follow off: the marker moves, the map stays; the "off" button is hidden.
  QVERIFY(!r[u"scrollOffShown"].toBool());
  QVERIFY(Near(r[u"noFollow"][u"marker"], -33.87, 151.23));
  QVERIFY(Near(r[u"noFollow"][u"center"], -33.86882, 151.209296));
  // Positions that are no numbers or out of range move nothing.
  QVERIFY(Near(r[u"afterBad"][u"marker"], -33.87, 151.23));
  // Satellite style: layers swap and the satellite button gives way to the road-map one.
  const QJsonObject style = r[u"style"].toObject();
  QVERIFY(style[u"satellite"].toBool() && !style[u"road"].toBool());
  QVERIFY(!style[u"satelliteButton"].toBool() && style[u"normalButton"].toBool());
  QVERIFY(r[u"markerHidden"].toBool());
  QCOMPARE(r[u"routeLines"].toInt(), two ? 2 : 1);
  if (two) {
    QCOMPARE(r[u"mode"][u"googleCanvas"].toString(), QStringLiteral("hidden"));
    QVERIFY(!r[u"mode"][u"daumButton"].toBool());
    QCOMPARE(r[u"zooms"].toArray(), (QJsonArray{12, 14}));  // level 6 is zoom 20 - 6
  }
  const QJsonObject large = r[u"large"].toObject();
  QVERIFY(!large[u"zoomIn"].toBool() && !large[u"zoomOut"].toBool());
  QVERIFY(!large[u"largeMap"].toBool() && large[u"smallMap"].toBool());
  QVERIFY(large[u"control"].toBool());
  QCOMPARE(Strings(r[u"printButtons"]), QStringList());

  QStringList expected = {QStringLiteral("changeScroll:0"), QStringLiteral("changeStyle:1"),
                          QStringLiteral("changeStyle:0"),  QStringLiteral("changeLargeMap"),
                          QStringLiteral("changeSmallMap"), QStringLiteral("changeScroll:1")};
  QStringList notices = Strings(r[u"notices"]);
  // Zoom notifications come whenever a map's zoom settles; they are checked on their own.
  const QStringList zoomNotices = notices.filter(QStringLiteral("changeZoom:"));
  for (const QString& z : zoomNotices) notices.removeOne(z);
  QVERIFY2(notices.size() >= 7, qPrintable(notices.join(u' ')));
  QCOMPARE(notices.mid(0, 6), expected);
  QVERIFY2(notices[6].startsWith(u"clickRoute:-33.8688"), qPrintable(notices[6]));
  if (two) {
    QCOMPARE(notices.mid(7),
             (QStringList{QStringLiteral("changeMode:1"), QStringLiteral("changeMode:0")}));
    QVERIFY2(zoomNotices.contains(QStringLiteral("changeZoom:12&6")),
             qPrintable(zoomNotices.join(u' ')));
  }
}

void MapPageChromiumTest::screenshotShowsTilesAndButtons() {
  QTemporaryDir temp;
  WorkFolder work(temp.path());
  QCOMPARE(work.ExtractMapFiles(kLanguageJapanese), 11);
  TileServer server;
  QVERIFY(server.Start());
  const QString shot = temp.filePath(QStringLiteral("page.png"));
  RunChromium({QStringLiteral("--screenshot=") + shot, QStringLiteral("--window-size=294,144"),
               QStringLiteral("--hide-scrollbars"), QStringLiteral("--virtual-time-budget=10000")},
              server.BaseUrl() + ServeMapPage(server, work));
  const QImage image(shot);
  QVERIFY2(!image.isNull(), "Chromium wrote no screenshot");
  // Streets of the tiles (white and yellow) across the map, and the dark zoom button.
  int street = 0;
  for (int y = 40; y < 110; ++y) {
    for (int x = 40; x < 250; ++x) {
      const QColor c = image.pixelColor(x, y);
      if ((c.red() > 240 && c.green() > 240 && c.blue() > 240) ||
          (c.red() > 230 && c.green() > 190 && c.blue() < 140)) {
        ++street;
      }
    }
  }
  QVERIFY2(street > 500, qPrintable(QString::number(street)));
  int button = 0;
  for (int y = 3; y < 21; ++y) {
    for (int x = 3; x < 21; ++x) button += image.pixelColor(x, y).lightness() < 90 ? 1 : 0;
  }
  QVERIFY2(button > 150, qPrintable(QString::number(button)));
}

QTEST_MAIN(MapPageChromiumTest)
#include "MapPageChromiumTest.moc"
