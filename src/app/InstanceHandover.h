#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

// What a second start of the viewer asks of the running one: come to the front, and open a
// folder when one was given.
struct HandoverRequest {
  QString folder;  // absolute; empty: only come to the front

  bool operator==(const HandoverRequest&) const = default;
};

// The message of a request: "raise\n" or "open\t<folder>\n", UTF-8.
QByteArray HandoverMessage(const HandoverRequest& request);
// The request of a message; nullopt for anything else (unknown word, a folder that is not
// absolute or holds a control character, a missing line end, more than the size limit).
std::optional<HandoverRequest> ParseHandoverMessage(const QByteArray& message);

// A request is one short line; a longer one is dropped unread.
inline constexpr int kMaxHandoverBytes = 16 * 1024;

// The local socket of the running viewer, beside its single-instance lock in the user's
// runtime folder (a folder only the user can enter).
QString HandoverSocketPath(const QString& runtimeFolder);

// Listens for the requests of later starts while the viewer runs. Threads: the owner's.
class HandoverServer : public QObject {
  Q_OBJECT

 public:
  explicit HandoverServer(QObject* parent = nullptr);
  ~HandoverServer() override;

  // Starts listening at socketPath; a socket file left there by an instance that is gone
  // is replaced (the caller holds the single-instance lock). False when it cannot listen.
  bool Listen(const QString& socketPath);

 signals:
  void requested(const HandoverRequest& request);

 private:
  QLocalServer* server_;
};

// Hands a request to the viewer listening at socketPath and waits for its answer. The
// running viewer may still be starting up, so connecting is retried until timeoutMs has
// passed. True when the viewer took the request.
bool SendHandover(const QString& socketPath, const HandoverRequest& request, int timeoutMs);
