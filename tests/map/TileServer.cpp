/*
 * Answers HTTP requests with generated map tiles or files registered beforehand. Each accepted
 * socket passes its incoming data to Answer, which gathers it until the header is complete, picks
 * a body by path and writes the response. Tiles are drawn on first request and kept in memory,
 * while a counter records every tile request, repeats included.
 */
#include "TileServer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpSocket>
#include <cmath>

TileServer::TileServer(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // Stop finds open connections among this object's children, so each socket must be moved
      // here from the listening server.
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

bool TileServer::Start() { return server_.listen(QHostAddress::LocalHost, 0); }

void TileServer::Stop() {
  // Closing only ends listening; accepted connections live on until aborted.
  server_.close();
  for (QTcpSocket* socket : findChildren<QTcpSocket*>()) socket->abort();
}

QString TileServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

void TileServer::AddFile(const QString& path, const QByteArray& body,
                         const QByteArray& contentType) {
  files_.insert(path, {body, contentType});
}

QByteArray TileServer::TilePng(int z, int x, int y) {
  QImage image(256, 256, QImage::Format_RGB32);
  image.fill(QColor(236, 232, 222));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Streets every 150 m or so of the world at every zoom, major roads every fourth one; the
  // world position keeps them continuous from tile to tile.
  const double worldSize = 256.0 * std::pow(2.0, z);
  // At zoom 15 the world is 8388608 pixels wide, giving 32 pixels between streets; up to zoom 14
  // the minimum of 24 applies.
  const double spacing = std::max(24.0, worldSize / 262144.0);
  const double left = x * 256.0;
  const double top = y * 256.0;
  auto pen = [](int pass, bool major) {
    if (pass == 0) return QPen(QColor(200, 194, 182), major ? 9 : 7);  // casing
    return QPen(major ? QColor(246, 207, 110) : QColor(Qt::white), major ? 7 : 5);
  };
  // All casings go down before any fill, so crossings stay open instead of being cut by a later
  // street's edge.
  for (int pass = 0; pass < 2; ++pass) {
    // Starts at the last street at or before the tile's edge: with x = 1 and spacing 24, left is
    // 256 and v begins at 240.
    for (double v = std::floor(left / spacing) * spacing; v < left + 256; v += spacing) {
      // Rounding absorbs floating-point drift before the street's world index is tested for a
      // multiple of four.
      p.setPen(pen(pass, std::fmod(std::round(v / spacing), 4.0) == 0));
      p.drawLine(QPointF(v - left, 0), QPointF(v - left, 256));
    }
    for (double v = std::floor(top / spacing) * spacing; v < top + 256; v += spacing) {
      p.setPen(pen(pass, std::fmod(std::round(v / spacing), 4.0) == 0));
      p.drawLine(QPointF(0, v - top), QPointF(256, v - top));
    }
  }
  p.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

void TileServer::Answer(QTcpSocket* socket) {
  // A request may arrive in pieces, so the partial text stays on the socket until the blank line
  // ends the header.
  QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  socket->setProperty("request", request);
  if (!request.contains("\r\n\r\n")) return;
  socket->setProperty("request", QByteArray());
  const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
  const QString path =
      line.size() >= 2 ? QString::fromLatin1(line[1]).section(u'?', 0, 0) : QString();

  QByteArray body;
  QByteArray type;
  static const QRegularExpression kTile(QStringLiteral("^/tiles/(\\d+)/(\\d+)/(\\d+)\\.png$"));
  if (const auto match = kTile.match(path); match.hasMatch()) {
    ++tileRequests_;
    const QString key = path;
    if (!tiles_.contains(key)) {
      tiles_.insert(key, TilePng(match.captured(1).toInt(), match.captured(2).toInt(),
                                 match.captured(3).toInt()));
    }
    body = tiles_.value(key);
    type = "image/png";
  } else if (files_.contains(path)) {
    body = files_.value(path).first;
    type = files_.value(path).second;
  }
  // Null means nothing matched; a file added with an empty but non-null body still gets 200.
  QByteArray head = body.isNull() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n";
  head += "Content-Type: " + (type.isEmpty() ? QByteArray("text/plain") : type) + "\r\n";
  // The connection stays open, so the length is what tells the client where the body ends.
  head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  head += "Cache-Control: no-store\r\nConnection: keep-alive\r\n\r\n";
  socket->write(head + body);
}
