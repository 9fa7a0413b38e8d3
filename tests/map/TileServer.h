#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A small HTTP server on 127.0.0.1 for the map tests: "/tiles/<z>/<x>/<y>.png" answers a
// generated 256 x 256 PNG map tile (streets on a plain ground, drawn from the tile's world
// position so neighbouring tiles join up); any other path answers a file added with
// AddFile, else 404. Runs on the thread that created it (the test's event loop).
class TileServer : public QObject {
  Q_OBJECT
 public:
  explicit TileServer(QObject* parent = nullptr);

  bool Start();  // listens on a free port of 127.0.0.1
  void Stop();   // closes the listening socket and every open connection
  quint16 Port() const { return server_.serverPort(); }
  QString BaseUrl() const;  // "http://127.0.0.1:<port>"
  // The tile template of this server, for the map settings.
  QString TileTemplate() const { return BaseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png"); }

  void AddFile(const QString& path, const QByteArray& body, const QByteArray& contentType);
  int TileRequests() const { return tileRequests_; }

  static QByteArray TilePng(int z, int x, int y);

 private:
  void Answer(class QTcpSocket* socket);

  QTcpServer server_;
  QHash<QString, QPair<QByteArray, QByteArray>> files_;
  QHash<QString, QByteArray> tiles_;
  int tileRequests_ = 0;
};
