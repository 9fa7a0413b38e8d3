/*
 * Carries calls from the program into the page's script and messages from the page back out. A
 * call becomes script source that runs asynchronously; a message comes in either as text through a
 * web channel or as an attempted navigation, and both end in ParseMapNotice and the noticeReceived
 * signal. The constructor installs the channel and its script, so both are in place before an
 * address is loaded.
 */
#include "map/window/MapWebPage.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "map/ScriptCall.h"

namespace {

// The object the page's notify() reaches through the web channel.
class MapPageBridge : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  Q_INVOKABLE void notify(const QString& text) { emit received(text); }
 signals:
  void received(const QString& text);
};

// Defines roadlogNotify() before the page's own scripts run; notifications made before the
// channel is connected wait in a queue.
constexpr const char* kNotifyGlue = R"JS(
(function () {
  var queue = [];
  var host = null;
  window.roadlogNotify = function (text) {
    if (host) host.notify(String(text)); else queue.push(String(text));
  };
  function connect() {
    if (!(window.qt && qt.webChannelTransport)) { setTimeout(connect, 10); return; }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      host = channel.objects.host;
      queue.forEach(function (text) { host.notify(text); });
      queue = [];
    });
  }
  connect();
})();
)JS";

// The library comes first in the joined source because the glue after it uses QWebChannel. If the
// resource cannot be opened the result is empty: roadlogNotify is then not injected, and only
// navigation attempts can raise notices.
QString ChannelScript() {
  QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()) + QString::fromLatin1(kNotifyGlue);
}

}  // namespace

MapWebPage::MapWebPage(QWebEngineProfile* profile, MapWindowRole role, QObject* parent)
    : QWebEnginePage(profile, parent), role_(role), channel_(new QWebChannel(this)) {
  auto* bridge = new MapPageBridge(this);
  connect(bridge, &MapPageBridge::received, this, &MapWebPage::Take);
  // The glue script looks the bridge up as channel.objects.host, so the two names must match.
  channel_->registerObject(QStringLiteral("host"), bridge);
  setWebChannel(channel_);

  QWebEngineScript script;
  script.setName(QStringLiteral("roadlog-notify"));
  script.setSourceCode(ChannelScript());
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  // In an isolated world the page's own scripts would not see window.roadlogNotify.
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  scripts().insert(script);
}

bool MapWebPage::CallScript(const QString& name, const QStringList& args,
                          std::function<void(bool)> done) {
  const QString source = ScriptCallSource({name, args});
  // For a refused name done is not called; the caller has to act on the false, as
  // MapWindowBase::CallScript does.
  if (source.isEmpty()) return false;
  if (done) {
    runJavaScript(source,
                  [done = std::move(done)](const QVariant& result) { done(result.toBool()); });
  } else {
    runJavaScript(source);
  }
  return true;
}

void MapWebPage::Take(const QString& text) {
  const MapNotice notice = ParseMapNotice(text, role_);
  if (notice.kind != MapNoticeKind::None) emit noticeReceived(notice);
}

bool MapWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
  // Refused before parsing, so a frame inside the page raises no notice through its address.
  if (!isMainFrame) return false;
  const MapNotice notice = ParseMapNotice(url.toString(), role_);
  // An allowed address loads without a notice, whatever kind was parsed.
  if (notice.allow) return true;
  if (notice.kind != MapNoticeKind::None) emit noticeReceived(notice);
  return false;
}

void MapWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                        const QString&) {
  // Script errors of the page stay silent, as the user cannot act on them.
}

#include "MapWebPage.moc"
