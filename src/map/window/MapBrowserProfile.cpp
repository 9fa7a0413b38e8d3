/*
 * Answers the map page's tile requests inside the program. requestStarted parses the address and
 * tries a fresh cached file; otherwise Fetch downloads the tile, stores it and replies, or falls
 * back to a cached file of whatever age when no usable image arrives. Bytes from disk and from the
 * network pass the same test: they count as a tile only if TileType knows their beginning. A job
 * may vanish during a download, so Fetch checks for that before replying.
 */
#include "map/window/MapBrowserProfile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace {

// Map tiles change rarely; a week-old tile is still worth showing without asking again.
constexpr qint64 kFreshSeconds = 7 * 24 * 3600;
constexpr int kTransferTimeoutMs = 15000;
constexpr qint64 kMaxTileBytes = 2 * 1024 * 1024;  // larger answers are no map tile
constexpr const char* kUserAgent = "Roadlog/0.1 (dashcam viewer)";

// Tells the type from the leading bytes, since the cache files carry neither an extension nor a
// stored type. An empty result means no tile, as for an HTML page sent in place of an image.
QByteArray TileType(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG")) return "image/png";
  if (bytes.startsWith("\xff\xd8")) return "image/jpeg";
  if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "image/webp";
  return {};
}

void Reply(QWebEngineUrlRequestJob* job, const QByteArray& bytes) {
  // The buffer is the job's child, so it stays readable while the job lives and is freed with it.
  auto* buffer = new QBuffer(job);
  buffer->setData(bytes);
  job->reply(TileType(bytes), buffer);
}

}  // namespace

void RegisterMapUrlSchemes() {
  QWebEngineUrlScheme scheme(kMapTileScheme.toLatin1());
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  // A local scheme: the map page, a local file, may load from it; web content may not.
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
  QWebEngineUrlScheme::registerScheme(scheme);
}

MapTileSchemeHandler::MapTileSchemeHandler(MapTileSettings settings, QString cacheRoot,
                                           QObject* parent)
    : QWebEngineUrlSchemeHandler(parent),
      settings_(std::move(settings)),
      cacheRoot_(std::move(cacheRoot)) {
  // A server that sends nothing for 15 seconds ends the download with an error, which leads to the
  // cache fallback in Fetch.
  network_.setTransferTimeout(kTransferTimeoutMs);
  network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// On false the job is untouched, and the caller still has to answer it or fail it.
bool MapTileSchemeHandler::ReplyFromCache(QWebEngineUrlRequestJob* job, const QString& cachePath) {
  QFile file(cachePath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (TileType(bytes).isEmpty()) return false;
  ++cachedTiles_;
  Reply(job, bytes);
  return true;
}

void MapTileSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const auto tile = ParseTileRequest(job->requestUrl(), kMapTileScheme);
  if (!tile) {
    job->fail(QWebEngineUrlRequestJob::UrlInvalid);
    return;
  }
  const QString& tileTemplate = settings_.layers[static_cast<size_t>(tile->layer)].url;
  const QString cachePath = TileCachePath(cacheRoot_, tileTemplate, *tile);
  const QFileInfo cached(cachePath);
  // The age is tested before the file is read. A tile stored 8 days ago is passed over here but
  // stays on disk, where it can still serve if the download fails.
  if (cached.exists() &&
      cached.lastModified().secsTo(QDateTime::currentDateTime()) < kFreshSeconds &&
      ReplyFromCache(job, cachePath)) {
    return;
  }
  const QString address = ExpandTileTemplate(tileTemplate, *tile, settings_.key);
  if (address.isEmpty()) {
    // Without a web address there is nothing to download, so a cached file too old for the test
    // above is the last source.
    if (!ReplyFromCache(job, cachePath)) job->fail(QWebEngineUrlRequestJob::UrlInvalid);
    return;
  }
  Fetch(job, address, cachePath);
}

void MapTileSchemeHandler::Fetch(QWebEngineUrlRequestJob* job, const QString& address,
                                 const QString& cachePath) {
  QNetworkRequest request{QUrl(address)};
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent));
  QNetworkReply* reply = network_.get(request);
  // The page drops tile requests it no longer needs (panning, zooming): the job is then
  // destroyed and the download stops.
  QPointer<QWebEngineUrlRequestJob> guard(job);
  connect(job, &QObject::destroyed, reply, &QNetworkReply::abort);
  connect(reply, &QNetworkReply::finished, this, [this, reply, guard, cachePath] {
    // Aborting also emits finished, so an abandoned download passes through here too, with a null
    // guard and no bytes to store.
    reply->deleteLater();
    const QByteArray bytes =
        reply->error() == QNetworkReply::NoError ? reply->read(kMaxTileBytes) : QByteArray();
    if (!bytes.isEmpty() && !TileType(bytes).isEmpty()) {
      QDir().mkpath(QFileInfo(cachePath).path());
      // QSaveFile writes to a temporary file that commit puts in place, so a failed write leaves
      // an earlier tile intact. The page gets its tile even when storing fails.
      QSaveFile file(cachePath);
      if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.commit();
      }
      if (guard) {
        ++networkTiles_;
        Reply(guard, bytes);
      }
      return;
    }
    if (guard && !ReplyFromCache(guard, cachePath)) {
      guard->fail(QWebEngineUrlRequestJob::RequestFailed);
    }
  });
}

// Built without a storage name, the base profile stays off the record; a name would let it keep
// data on disk. The handler is this profile's child and lives as long as it does.
MapBrowserProfile::MapBrowserProfile(const MapTileSettings& settings, const QString& cacheRoot,
                                     QObject* parent)
    : QWebEngineProfile(parent), handler_(new MapTileSchemeHandler(settings, cacheRoot, this)) {
  installUrlSchemeHandler(kMapTileScheme.toLatin1(), handler_);
}

QString MapBrowserProfile::DefaultCacheRoot() {
  return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tiles");
}
