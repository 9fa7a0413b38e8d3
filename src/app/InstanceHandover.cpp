/*
 * Carries one request from a second start to the running viewer as a single text line over a local
 * socket. SendHandover connects, writes what HandoverMessage built and waits for kAnswer; on the
 * other side HandoverServer checks the line with ParseHandoverMessage, answers, closes the
 * connection and then emits requested. Both ends share the words and the answer below, so a change
 * to either must reach both.
 */
#include "app/InstanceHandover.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "app/SingleInstanceLock.h"

namespace {

const QByteArray kRaiseWord = QByteArrayLiteral("raise");
const QByteArray kOpenWord = QByteArrayLiteral("open");
const QByteArray kAnswer = QByteArrayLiteral("ok\n");
// How long a connected sender may take to deliver its line.
constexpr int kReadLimitMs = 2000;
// Pause between attempts to reach a viewer that is not listening yet.
constexpr int kRetryMs = 100;

bool HasControlCharacter(const QString& text) {
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) return true;
  }
  return false;
}

}  // namespace

// Nothing is checked here: a relative folder or one with a tab is still encoded, but the parser
// refuses it, no answer comes and SendHandover returns false.
QByteArray HandoverMessage(const HandoverRequest& request) {
  if (request.folder.isEmpty()) return kRaiseWord + '\n';
  return kOpenWord + '\t' + request.folder.toUtf8() + '\n';
}

std::optional<HandoverRequest> ParseHandoverMessage(const QByteArray& message) {
  // The size limit counts the line end too.
  if (message.size() > kMaxHandoverBytes || !message.endsWith('\n')) return std::nullopt;
  const QByteArray line = message.chopped(1);
  if (line == kRaiseWord) return HandoverRequest{};
  // The first tab splits word and folder: "open\t/media/card\n" has it at 4, leaving
  // "/media/card". A second tab stays in the folder and fails the control character check.
  const qsizetype tab = line.indexOf('\t');
  if (tab < 0 || line.left(tab) != kOpenWord) return std::nullopt;
  const QByteArray bytes = line.mid(tab + 1);
  const QString folder = QString::fromUtf8(bytes);
  // Text that is not UTF-8 does not come back to the same bytes.
  if (folder.toUtf8() != bytes || !folder.startsWith(u'/') || HasControlCharacter(folder)) {
    return std::nullopt;
  }
  return HandoverRequest{folder};
}

QString HandoverSocketPath(const QString& runtimeFolder) {
  return QDir(runtimeFolder).filePath(SingleInstanceLock::kLockName + QStringLiteral(".socket"));
}

HandoverServer::HandoverServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  // Takes effect only when set before listen(); it limits the socket to the same user.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      // Pending sockets are children of server_, so without this each would stay until the server
      // is destroyed.
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      // A sender that never finishes its line is dropped.
      QTimer::singleShot(kReadLimitMs, socket, [socket] { socket->abort(); });
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() > kMaxHandoverBytes) {
          socket->abort();
          return;
        }
        // A line may arrive in pieces; what came so far stays buffered until the next readyRead.
        if (!socket->canReadLine()) return;
        const std::optional<HandoverRequest> request =
            ParseHandoverMessage(socket->readLine(kMaxHandoverBytes + 1));
        if (request) socket->write(kAnswer);
        // Closing waits for the pending answer to be written. The signal follows, so "ok" means
        // the request was understood, not that the folder was opened.
        socket->disconnectFromServer();
        if (request) emit requested(*request);
      });
    }
  });
}

HandoverServer::~HandoverServer() = default;

bool HandoverServer::Listen(const QString& socketPath) {
  // The socket file is removed only after a first failure; the second result is final.
  if (server_->listen(socketPath)) return true;
  // Only the holder of the single-instance lock listens, so a socket file already there was
  // left by an instance that is gone.
  QLocalServer::removeServer(socketPath);
  return server_->listen(socketPath);
}

bool SendHandover(const QString& socketPath, const HandoverRequest& request, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  while (true) {
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) break;
    // Tested after the attempt, so at least one is made. With 250 ms and immediate failures,
    // attempts fall at about 0, 100, 200 and 300 ms, and the last one ends the loop.
    if (deadline.hasExpired()) return false;
    QThread::msleep(kRetryMs);
  }
  socket.write(HandoverMessage(request));
  if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
  QByteArray answer;
  while (!answer.contains('\n')) {
    // An expired deadline would give 0; the minimum still grants 1 ms for an answer just arriving.
    if (!socket.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
      break;
    }
    answer += socket.readAll();
  }
  // The server closes right after answering, so a wait can fail with bytes already buffered; this
  // read collects them.
  answer += socket.readAll();
  return answer == kAnswer;
}
