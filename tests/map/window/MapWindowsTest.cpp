// The map windows with the real browser engine: pages loaded from the work folder, tiles
// from a local server through the program's tile scheme and its disk cache, script calls and
// notifications through the host, read back from the page's own Leaflet state.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <memory>

#include "TileServer.h"
#include "app/Language.h"
#include "app/WorkFolder.h"
#include "map/window/CaptureMapWindow.h"
#include "map/window/MapView.h"
#include "map/window/LargeMapWindow.h"
#include "map/window/SmallMapWindow.h"
#include "map/window/MapBrowserProfile.h"
#include "map/window/MapWindows.h"
#include "support/GpsFixes.h"
#include "support/ImagePixels.h"
#include "ui/skin/SkinButton.h"

namespace {

using pixels::CountNear;

constexpr int kReadyTimeoutMs = 20000;

// Evaluates a script expression in a window's page and waits for its value.
QVariant Eval(MapWindowBase* window, const QString& expression) {
  QVariant value;
  bool done = false;
  window->Browser()->page()->runJavaScript(expression, [&](const QVariant& v) {
    value = v;
    done = true;
  });
  if (!QTest::qWaitFor([&] { return done; }, 5000)) return QStringLiteral("<no answer>");
  return value;
}

double Lat(MapWindowBase* w) { return Eval(w, "marker_google.getLatLng().lat").toDouble(); }
double Lng(MapWindowBase* w) { return Eval(w, "marker_google.getLatLng().lng").toDouble(); }

// A work folder with the extracted page, a tile cache and the map windows over them.
struct MapFixture {
  QTemporaryDir temp;
  WorkFolder work{temp.path()};
  QString cacheRoot = temp.filePath(QStringLiteral("cache"));
  std::unique_ptr<MapWindows> windows;

  explicit MapFixture(const QString& tileTemplate, const QString& cache = QString()) {
    work.ExtractMapFiles(kLanguageJapanese);
    MapWindowsSetup setup;
    setup.pagePath = work.FilePath(QStringLiteral("_map.html"));
    setup.languageIndex = kLanguageJapanese;
    for (MapTileLayer& layer : setup.tiles.layers) {
      layer = {tileTemplate, QStringLiteral("Test tiles")};
    }
    setup.tileCacheRoot = cache.isEmpty() ? cacheRoot : cache;
    setup.deleteMapFiles = [this] { work.DeleteMapFiles(); };
    windows = std::make_unique<MapWindows>(nullptr, setup);
  }
  bool WaitReady() {
    return QTest::qWaitFor([this] { return windows->ReadyCount() == 2; }, kReadyTimeoutMs);
  }
};

void SendKey(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString());
  QApplication::sendEvent(target, &press);
}

}  // namespace

namespace {

// Asks the capture window for its picture and waits for the answer.
std::optional<QImage> TakeCapture(MapWindows& windows, int timeoutMs) {
  auto picture = std::make_shared<std::optional<QImage>>();
  windows.TakeCapture([picture](const QImage& image) { *picture = image; });
  if (!QTest::qWaitFor([&] { return picture->has_value(); }, timeoutMs)) return std::nullopt;
  return *picture;
}

}  // namespace

class MapWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void readyPagesHideTheMarkerAndDropTheMapFiles();
  void aDriveStartedBeforeThePagesAreReadyShowsOnThem();
  void notificationsKeepTheStateAcrossTheWindowSwitch();
  void moveToFollowsValidFixesEverywhere();
  void scriptArgumentsArriveAsTheyWere();
  void navigationAwayFromThePageIsCancelled();
  void routeClickSeeksToTheNearestSecond();
  void keysGoToTheProgramNotThePage();
  void largeWindowDocksAndFloats();
  void mapCommandShowsAndHidesTheCurrentWindow();
  void tilesShowFromTheCacheWhenTheServerIsGone();
  void pageWithoutTilesStillWorks();
  void missingPageLeavesTheWindowsUsable();
  void mapFilesGoOnceThePagesAreUp();
  void mapFilesWaitForTheCapturePage();
  void captureDrawsThePrintedMoment();
  void captureEndsWithinItsWaitWhenTilesNeverCome();

 private:
  TileServer server_;
  std::unique_ptr<MapFixture> map_;
};

void MapWindowsTest::initTestCase() {
  QVERIFY(server_.Start());
  map_ = std::make_unique<MapFixture>(server_.TileTemplate());
  QVERIFY(map_->WaitReady());
}

void MapWindowsTest::cleanupTestCase() { map_.reset(); }

void MapWindowsTest::readyPagesHideTheMarkerAndDropTheMapFiles() {
  MapWindows& w = *map_->windows;
  for (MapWindowBase* window :
       {static_cast<MapWindowBase*>(w.SmallMap()), static_cast<MapWindowBase*>(w.LargeMap())}) {
    QVERIFY(window->IsPageReady());
    QCOMPARE(window->Browser()->geometry(),
             window == w.SmallMap() ? SmallMapWindow::kBrowserRect : LargeMapWindow::kBrowserRect);
    QTRY_COMPARE(Eval(window, "map_google.hasLayer(marker_google)").toBool(), false);
    QCOMPARE(Eval(window, "map_marker").toInt(), 0);
  }
}

void MapWindowsTest::aDriveStartedBeforeThePagesAreReadyShowsOnThem() {
  // A folder given on the command line loads, and its first recording plays, while the
  // browser engine is still starting: the pages, once up, show the marker at the last
  // position with the route, in the window shown meanwhile.
  MapFixture late(server_.TileTemplate());
  MapWindows& w = *late.windows;
  w.SetShown(true);
  w.FolderLoaded();
  w.SetRoute({fixes::At(-22.95, -43.21), fixes::At(-22.951, -43.211)});
  w.MoveTo(fixes::At(-22.951, -43.211));
  QVERIFY(!w.SmallMap()->IsPageReady());
  QVERIFY(late.WaitReady());
  for (MapWindowBase* window :
       {static_cast<MapWindowBase*>(w.SmallMap()), static_cast<MapWindowBase*>(w.LargeMap())}) {
    QTRY_COMPARE(Eval(window, "map_google.hasLayer(marker_google)").toBool(), true);
    QCOMPARE(Lat(window), -22.951);
    QCOMPARE(Eval(window, "route_lines.length").toInt(), 1);
  }
  QTRY_VERIFY(std::abs(Eval(w.SmallMap(), "map_google.getCenter().lat").toDouble() + 22.951) <
              1e-3);
}

void MapWindowsTest::mapFilesGoOnceThePagesAreUp() {
  // Four seconds after the small page is ready the extracted files go; the pages stay.
  QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(map_->work.FilePath(QStringLiteral("_map.html"))),
                           SmallMapWindow::kDeleteFilesMs + 3000);
  QVERIFY(!QFile::exists(map_->work.FilePath(QStringLiteral("_zoom_in.png"))));
  QVERIFY(map_->windows->CaptureMap()->IsPageReady());  // loaded before the files went
  QCOMPARE(Eval(map_->windows->SmallMap(), "typeof moveMap").toString(),
           QStringLiteral("function"));
}

void MapWindowsTest::notificationsKeepTheStateAcrossTheWindowSwitch() {
  MapWindows& w = *map_->windows;
  w.SetShown(true);
  QTRY_VERIFY(w.SmallMap()->isVisible());
  QCOMPARE(w.State().style, QStringLiteral("0"));
  // The other window's switch text changes nothing in the small window. A page's notices
  // arrive in order, so once the style after it has landed, it has been handled.
  w.SmallMap()->CallScript(QStringLiteral("changeMapSize"), {QStringLiteral("0")});
  // The page's own buttons call these; each notification lands in the remembered state.
  w.SmallMap()->CallScript(QStringLiteral("changeMapStyle"), {QStringLiteral("1")});
  w.SmallMap()->CallScript(QStringLiteral("changeMapScroll"), {QStringLiteral("0")});
  w.SmallMap()->CallScript(QStringLiteral("changeZoom"),
                           {QStringLiteral("13"), QStringLiteral("3")});
  QTRY_COMPARE(w.State().style, QStringLiteral("1"));
  QVERIFY(w.SmallMap()->isVisible());
  QVERIFY(!w.LargeMap()->isVisible());
  QCOMPARE(w.State().size, QStringLiteral("0"));
  QTRY_COMPARE(w.State().follow, QStringLiteral("0"));
  QTRY_COMPARE(w.State().googleZoom, QStringLiteral("13"));

  // The size button: the large window takes over and its page gets the state.
  w.SmallMap()->CallScript(QStringLiteral("changeMapSize"), {QStringLiteral("1")});
  QTRY_VERIFY(w.LargeMap()->isVisible());
  QVERIFY(!w.SmallMap()->isVisible());
  QCOMPARE(w.State().size, QStringLiteral("1"));
  MapWindowBase* large = w.LargeMap();
  QTRY_COMPARE(Eval(large, "map_style").toInt(), 1);
  QCOMPARE(Eval(large, "map_scroll").toInt(), 0);
  QCOMPARE(Eval(large, "map_google.getZoom()").toInt(), 13);
  QCOMPARE(Eval(large, "map_google.hasLayer(map_google.tileLayers[1])").toBool(), true);
  // First show of the large window: its options replace the zoom and size buttons.
  QTRY_COMPARE(Eval(large, "getComputedStyle(btnLargeMap).display").toString(),
               QStringLiteral("none"));
  QCOMPARE(Eval(large, "!!document.querySelector('.leaflet-control-zoom')").toBool(), true);

  // And back with the large page's size button.
  large->CallScript(QStringLiteral("changeMapSize"), {QStringLiteral("0")});
  QTRY_VERIFY(w.SmallMap()->isVisible());
  QVERIFY(!w.LargeMap()->isVisible());
  QCOMPARE(w.State().size, QStringLiteral("0"));
  QTRY_COMPARE(Eval(w.SmallMap(), "map_scroll").toInt(), 0);

  w.SmallMap()->CallScript(QStringLiteral("changeMapStyle"), {QStringLiteral("0")});
  w.SmallMap()->CallScript(QStringLiteral("changeMapScroll"), {QStringLiteral("1")});
  QTRY_COMPARE(w.State().follow, QStringLiteral("1"));
}

void MapWindowsTest::moveToFollowsValidFixesEverywhere() {
  MapWindows& w = *map_->windows;
  w.FolderLoaded();                             // shows the marker
  w.MoveTo(fixes::At(-22.951916, -43.210487));  // south and west
  for (MapWindowBase* window :
       {static_cast<MapWindowBase*>(w.SmallMap()), static_cast<MapWindowBase*>(w.LargeMap())}) {
    QTRY_COMPARE(Lat(window), -22.951916);  // hidden or not, both markers move
    QCOMPARE(Lng(window), -43.210487);
  }
  // The shown small window follows; the hidden large one keeps the follow mode it was last
  // shown with (off), until it is shown again.
  QTRY_VERIFY(std::abs(Eval(w.SmallMap(), "map_google.getCenter().lat").toDouble() + 22.951916) <
              1e-3);
  QCOMPARE(Eval(w.LargeMap(), "map_scroll").toInt(), 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const GpsFix& bad : {fixes::At(1.0, 1.0, false), fixes::At(nan, 10.0), fixes::At(91.0, 10.0),
                            fixes::At(10.0, -181.0)}) {
    w.MoveTo(bad);
  }
  w.MoveTo(
      fixes::At(0.0, 0.0));  // a real place: the last call wins only if the bad ones did nothing
  QTRY_COMPARE(Lat(w.SmallMap()), 0.0);
  w.MoveTo(fixes::At(5.0, 6.0, false));
  QTest::qWait(300);
  QCOMPARE(Lat(w.SmallMap()), 0.0);
  QCOMPARE(Lng(w.SmallMap()), 0.0);
}

void MapWindowsTest::scriptArgumentsArriveAsTheyWere() {
  MapWindowBase* small = map_->windows->SmallMap();
  Eval(small,
       "window.echo = function (a, b) { window.echoed = [a, b]; };"
       "window.boom = function () { throw new Error('x'); }; true");
  const QString tricky = QStringLiteral("\"); alert(1); //</script>\n'\\ \u2028 é 地図");
  std::optional<bool> echoRan, missingRan, boomRan;
  small->CallScript(QStringLiteral("echo"), {tricky, QStringLiteral("35.733849")},
                    [&](bool ok) { echoRan = ok; });
  small->CallScript(QStringLiteral("noSuchFunction"), {}, [&](bool ok) { missingRan = ok; });
  small->CallScript(QStringLiteral("boom"), {}, [&](bool ok) { boomRan = ok; });
  QTRY_VERIFY(echoRan && missingRan && boomRan);
  QVERIFY(*echoRan);
  QVERIFY(!*missingRan);
  QVERIFY(!*boomRan);
  QCOMPARE(Eval(small, "echoed").toStringList(),
           (QStringList{tricky, QStringLiteral("35.733849")}));
  std::optional<bool> badName;
  small->CallScript(QStringLiteral("alert(1)"), {}, [&](bool ok) { badName = ok; });
  QTRY_VERIFY(badName.has_value());
  QVERIFY(!*badName);
}

void MapWindowsTest::navigationAwayFromThePageIsCancelled() {
  MapWindowBase* small = map_->windows->SmallMap();
  const QUrl before = small->Browser()->url();
  Eval(small, "location.href = 'https://example.invalid/elsewhere.html'; true");
  Eval(small, "location.href = 'changeStyle:1'; true");
  QTest::qWait(300);
  QCOMPARE(small->Browser()->url(), before);
  QCOMPARE(Eval(small, "map_ready").toBool(), true);
  QCOMPARE(map_->windows->State().style, QStringLiteral("0"));
}

void MapWindowsTest::routeClickSeeksToTheNearestSecond() {
  MapWindows& w = *map_->windows;
  w.SwitchToLarge();
  std::vector<GpsFix> fixes;
  for (int s = 0; s < 30; ++s) fixes.push_back(fixes::At(-33.8688, 151.2000 + 0.0004 * s, s != 12));
  w.SetRoute(fixes);
  LargeMapWindow* large = w.LargeMap();
  QTRY_COMPARE(Eval(large, "route_lines.length").toInt(), 1);
  w.CenterOn(QStringLiteral("-33.8688"), QStringLiteral("151.2060"));
  QTRY_VERIFY(std::abs(Eval(large, "map_google.getCenter().lng").toDouble() - 151.206) < 1e-3);
  // A real click on the line at second 20's position.
  const QVariantList at =
      Eval(large,
           "(function () { var p = map_google.latLngToContainerPoint([-33.8688, 151.208]);"
           " return [p.x, p.y]; })()")
          .toList();
  QCOMPARE(at.size(), 2);
  QSignalSpy seek(&w, &MapWindows::seekRequested);
  QWidget* surface = large->Browser()->focusProxy();
  QVERIFY(surface);
  QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(at[0].toInt(), at[1].toInt()));
  QTRY_COMPARE(seek.size(), 1);
  QCOMPARE(seek[0][0].toInt(), 20);
  w.SetRoute({});
  w.SwitchToSmall();
}

void MapWindowsTest::keysGoToTheProgramNotThePage() {
  MapWindows& w = *map_->windows;
  QSignalSpy commands(&w, &MapWindows::keyCommand);
  Eval(w.SmallMap(),
       "window.keysSeen = 0; document.addEventListener('keydown', function () {"
       " keysSeen++; }, true); true");
  QWidget* surface = w.SmallMap()->Browser()->focusProxy();
  QVERIFY(surface);
  for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_Space, Qt::Key_Return, Qt::Key_Period, Qt::Key_A,
                  Qt::Key_Left}) {
    SendKey(surface, key);
  }
  SendKey(w.LargeMap(), Qt::Key_2);  // the window itself, when the page has no focus
  const std::vector<KeyCommand> expected = {KeyCommand::kMirrorFront,  KeyCommand::kMirrorRear,
                                            KeyCommand::kPlayPause,    KeyCommand::kFullScreen,
                                            KeyCommand::kFrameForward, KeyCommand::kMirrorRear};
  QCOMPARE(commands.size(), static_cast<qsizetype>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    QCOMPARE(commands[static_cast<qsizetype>(i)][0].value<KeyCommand>(), expected[i]);
  }
  QTest::qWait(100);
  QCOMPARE(Eval(w.SmallMap(), "keysSeen").toInt(), 0);
}

void MapWindowsTest::largeWindowDocksAndFloats() {
  MapWindows& w = *map_->windows;
  LargeMapWindow* large = w.LargeMap();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // A main window far enough right that the place left of it is on the screen.
  const QRect main(screen.topLeft() + QPoint(600, 0), QSize(1024, 600));
  w.GlueTo(main);
  w.SwitchToLarge();
  QCOMPARE(large->pos(), main.topLeft() - QPoint(501, 0));
  QVERIFY(large->IsDocked());
  QVERIFY(large->Button(LargeMapWindow::kLockButton)->isVisible());
  QVERIFY(!large->Button(LargeMapWindow::kUnlockButton)->isVisible());

  QTest::mouseClick(large->Button(LargeMapWindow::kLockButton), Qt::LeftButton);
  QVERIFY(!large->IsDocked());
  w.GlueTo(main.translated(40, 0));
  QCOMPARE(large->pos(), main.topLeft() - QPoint(501, 0));  // free: stays where it is
  QTest::mouseClick(large->Button(LargeMapWindow::kUnlockButton), Qt::LeftButton);
  QVERIFY(large->IsDocked());
  QCOMPARE(large->pos(), main.topLeft() + QPoint(40 - 501, 0));

  // A main window near the left edge: left of it is off the screen, so the large window
  // goes to the screen's edge instead, wholly visible.
  w.GlueTo(QRect(screen.topLeft() + QPoint(128, 0), QSize(1024, 600)));
  QCOMPARE(large->pos(), screen.topLeft());
  // Freed and left off the screen, a change of screens brings it back.
  QTest::mouseClick(large->Button(LargeMapWindow::kLockButton), Qt::LeftButton);
  large->move(screen.left() - 450, screen.top());
  emit QGuiApplication::primaryScreen()->availableGeometryChanged(screen);
  QTRY_COMPARE(large->pos(), screen.topLeft());
  QTest::mouseClick(large->Button(LargeMapWindow::kUnlockButton), Qt::LeftButton);
  w.GlueTo(main.translated(40, 0));

  // Close: the small window takes over, glued over the main window.
  QTest::mouseClick(large->Button(LargeMapWindow::kCloseButton), Qt::LeftButton);
  QVERIFY(!large->isVisible());
  QVERIFY(w.SmallMap()->isVisible());
  QCOMPARE(w.SmallMap()->pos(), main.topLeft() + QPoint(40 + 10, 42));
  QCOMPARE(w.State().size, QStringLiteral("0"));
  QVERIFY(w.IsShown());
}

void MapWindowsTest::mapCommandShowsAndHidesTheCurrentWindow() {
  MapWindows& w = *map_->windows;
  QSignalSpy shown(&w, &MapWindows::shownChanged);
  w.ToggleShown();
  QVERIFY(!w.IsShown());
  QVERIFY(!w.SmallMap()->isVisible() && !w.LargeMap()->isVisible());
  w.ShowCurrent();  // a recording opened with the map off: both stay hidden
  QVERIFY(!w.SmallMap()->isVisible() && !w.LargeMap()->isVisible());
  w.ToggleShown();
  QVERIFY(w.SmallMap()->isVisible());
  QCOMPARE(shown.size(), 2);
  // Print and shutdown hide both windows without turning the map off.
  w.Hide();
  QVERIFY(!w.SmallMap()->isVisible() && w.IsShown());
  w.SetShown(true);
  w.SetInputEnabled(false);
  QVERIFY(!w.SmallMap()->isEnabled() && !w.LargeMap()->isEnabled());
  w.SetInputEnabled(true);
  QVERIFY(w.SmallMap()->isEnabled());
}

void MapWindowsTest::tilesShowFromTheCacheWhenTheServerIsGone() {
  TileServer server;
  QVERIFY(server.Start());
  QTemporaryDir cache;
  const QString tiles = server.TileTemplate();
  {
    MapFixture first(tiles, cache.path());
    QVERIFY(first.WaitReady());
    first.windows->SetShown(true);
    QTRY_VERIFY_WITH_TIMEOUT(
        Eval(first.windows->SmallMap(), "map_google.tileLayers[0].loadedTiles || 0").toInt() >= 2,
        10000);
    QVERIFY(first.windows->Profile()->TileHandler()->NetworkTiles() >= 2);
  }
  const int served = server.TileRequests();
  server.Stop();
  MapFixture second(tiles, cache.path());
  QVERIFY(second.WaitReady());
  second.windows->SetShown(true);
  MapWindowBase* small = second.windows->SmallMap();
  QTRY_VERIFY_WITH_TIMEOUT(Eval(small, "map_google.tileLayers[0].loadedTiles || 0").toInt() >= 2,
                           10000);
  QVERIFY(second.windows->Profile()->TileHandler()->CachedTiles() >= 2);
  QCOMPARE(Eval(small, "getComputedStyle(tileNote).display").toString(), QStringLiteral("none"));
  QCOMPARE(server.TileRequests(), served);
}

void MapWindowsTest::pageWithoutTilesStillWorks() {
  TileServer refusing;
  QVERIFY(refusing.Start());
  const QString deadTemplate = refusing.TileTemplate();
  refusing.Stop();  // nothing listens on its port any more
  MapFixture map(deadTemplate);
  QVERIFY(map.WaitReady());
  map.windows->SetShown(true);
  MapWindowBase* small = map.windows->SmallMap();
  QTRY_COMPARE_WITH_TIMEOUT(Eval(small, "getComputedStyle(tileNote).display").toString(),
                            QStringLiteral("block"), 10000);
  QCOMPARE(Eval(small, "tileNote.textContent").toString(),
           QStringLiteral("地図タイルを読み込めませんでした"));
  map.windows->FolderLoaded();
  map.windows->MoveTo(fixes::At(51.5007, -0.1246));
  QTRY_COMPARE(Lat(small), 51.5007);
  QCOMPARE(Eval(small, "getComputedStyle(btnZoomIn).display").toString(), QStringLiteral("block"));
  small->CallScript(QStringLiteral("changeMapStyle"), {QStringLiteral("1")});
  QTRY_COMPARE(map.windows->State().style, QStringLiteral("1"));
}

void MapWindowsTest::missingPageLeavesTheWindowsUsable() {
  QTemporaryDir temp;
  MapWindowsSetup setup;
  setup.pagePath = temp.filePath(QStringLiteral("_map.html"));  // never written
  setup.tileCacheRoot = temp.filePath(QStringLiteral("cache"));
  MapWindows windows(nullptr, setup);
  windows.SetShown(true);
  windows.MoveTo(fixes::At(48.8584, 2.2945));
  windows.FolderLoaded();
  std::optional<bool> ran;
  windows.SmallMap()->CallScript(QStringLiteral("moveMap"), {}, [&](bool ok) { ran = ok; });
  QVERIFY(ran.has_value() && !*ran);  // dropped at once, nothing waits
  QTest::qWait(2 * MapWindowBase::kRepollMs);
  QCOMPARE(windows.ReadyCount(), 0);
  QVERIFY(windows.SmallMap()->isVisible());
  // The capture window gives up after a few loads; printing then gets no map picture.
  QTRY_VERIFY_WITH_TIMEOUT(windows.CaptureMap()->IsSettled(),
                           CaptureMapWindow::kMaxLoads * CaptureMapWindow::kReloadDelayMs + 5000);
  QVERIFY(!windows.CaptureMap()->IsPageReady());
  windows.PrepareCapture(fixes::At(48.8584, 2.2945));
  const std::optional<QImage> picture = TakeCapture(windows, 1000);
  QVERIFY(picture && picture->isNull());
  windows.SwitchToLarge();
  QVERIFY(windows.LargeMap()->isVisible());
}

void MapWindowsTest::mapFilesWaitForTheCapturePage() {
  MapFixture map(server_.TileTemplate());
  const QString page = map.work.FilePath(QStringLiteral("_map.html"));
  // Asked to go before the capture page has loaded, the files stay until it has.
  map.windows->DeleteMapFiles();
  QVERIFY(QFile::exists(page));
  QTRY_VERIFY_WITH_TIMEOUT(map.windows->CaptureMap()->IsSettled(), kReadyTimeoutMs);
  QVERIFY(map.windows->CaptureMap()->IsPageReady());
  QTRY_VERIFY(!QFile::exists(page));
}

void MapWindowsTest::captureDrawsThePrintedMoment() {
  MapWindows& w = *map_->windows;
  CaptureMapWindow* capture = w.CaptureMap();
  QTRY_VERIFY(capture->IsPageReady());
  // Nothing prepared: no picture, at once.
  std::optional<QImage> none = TakeCapture(w, 1000);
  QVERIFY(none && none->isNull());

  std::vector<GpsFix> fixes;
  for (int s = 0; s < 20; ++s) fixes.push_back(fixes::At(-33.8688, 151.2000 + 0.0004 * s));
  w.SetRoute(fixes);
  QElapsedTimer clock;
  clock.start();
  w.PrepareCapture(fixes[10]);
  const std::optional<QImage> picture = TakeCapture(w, CaptureMapWindow::kDrawWaitMs + 5000);
  QVERIFY(picture.has_value());
  QVERIFY(clock.elapsed() < CaptureMapWindow::kDrawWaitMs + 2000);
  QVERIFY(!picture->isNull());
  QCOMPARE(picture->size(), CaptureMapWindow::kSize);
  QVERIFY(!capture->isVisible());
  picture->save(QStringLiteral(ROADLOG_BINARY_DIR "/map-capture.png"));

  // The page shows the moment: marker and centre at the position, the route, no buttons.
  auto eval = [&](const char* expression) {
    auto value = std::make_shared<std::optional<QVariant>>();
    capture->Browser()->page()->runJavaScript(QString::fromLatin1(expression),
                                              [value](const QVariant& v) { *value = v; });
    if (!QTest::qWaitFor([&] { return value->has_value(); }, 5000)) return QVariant();
    return **value;
  };
  QCOMPARE(eval("marker_google.getLatLng().lng").toDouble(), 151.204);
  QCOMPARE(eval("map_google.hasLayer(marker_google)").toBool(), true);
  QVERIFY(std::abs(eval("map_google.getCenter().lng").toDouble() - 151.204) < 1e-4);
  QCOMPARE(eval("route_lines.length").toInt(), 1);
  QCOMPARE(eval("getComputedStyle(btnZoomIn).display").toString(), QStringLiteral("none"));
  QCOMPARE(eval("getComputedStyle(btnSmallMap).display").toString(), QStringLiteral("none"));

  // And the picture is that page: the server's tiles (main streets), the route line and
  // the marker in the middle.
  const QRect whole = picture->rect();
  QVERIFY(CountNear(*picture, QColor(246, 207, 110), whole, 30) > 500);
  QVERIFY(CountNear(*picture, QColor(71, 126, 220), whole, 40) > 50);  // 80 % opaque
  QVERIFY(CountNear(*picture, QColor(255, 140, 0), QRect(135, 210, 30, 30), 40) > 10);
}

void MapWindowsTest::captureEndsWithinItsWaitWhenTilesNeverCome() {
  // A tile server that takes connections and never answers.
  QTcpServer silent;
  QVERIFY(silent.listen(QHostAddress::LocalHost));
  QList<QTcpSocket*> held;
  connect(&silent, &QTcpServer::newConnection, this, [&] {
    while (QTcpSocket* socket = silent.nextPendingConnection()) held << socket;
  });
  MapFixture map(
      QStringLiteral("http://127.0.0.1:%1/tiles/{z}/{x}/{y}.png").arg(silent.serverPort()));
  QTRY_VERIFY_WITH_TIMEOUT(map.windows->CaptureMap()->IsPageReady(), kReadyTimeoutMs);
  QElapsedTimer clock;
  clock.start();
  map.windows->PrepareCapture(fixes::At(51.5007, -0.1246));
  const std::optional<QImage> picture =
      TakeCapture(*map.windows, CaptureMapWindow::kDrawWaitMs + 5000);
  QVERIFY(picture.has_value());
  // It waited for the tiles (a coarse timer may end up to 5 % early) and no longer.
  QVERIFY(clock.elapsed() >= CaptureMapWindow::kDrawWaitMs * 9 / 10);
  QVERIFY(clock.elapsed() < CaptureMapWindow::kDrawWaitMs + 2000);
  // What was drawn: the map's plain ground with the marker, no tiles.
  QCOMPARE(picture->size(), CaptureMapWindow::kSize);
  QVERIFY(CountNear(*picture, QColor(255, 140, 0), QRect(135, 210, 30, 30), 40) > 10);
  QVERIFY(!held.isEmpty());  // the page did ask
}

int main(int argc, char** argv) {
  RegisterMapUrlSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  MapWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "MapWindowsTest.moc"
