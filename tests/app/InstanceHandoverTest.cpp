/*
 * Tests the handover between two starts at two levels: the text of a message, and its delivery
 * over a real socket. The delivery tests go through Deliver, which runs the blocking sender in a
 * second thread while the server works in this thread's event loop. That loop needs an application
 * object, so the file brings its own main.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <future>

#include "app/InstanceHandover.h"

namespace {

// The socket carries no more than a request; anything else is refused whole.
TEST(InstanceHandover, MessagesAndTheirRequests) {
  // An empty HandoverRequest is a valid result, the plain request to come to the front; nullopt
  // means that the message was refused.
  struct MessageCase {
    QByteArray message;
    std::optional<HandoverRequest> request;
  };
  // The last message is well formed and 7 bytes longer than kMaxHandoverBytes, so only its length
  // can get it refused.
  const MessageCase cases[] = {
      {"raise\n", HandoverRequest{}},
      {"open\t/media/user/CARD\n", HandoverRequest{QStringLiteral("/media/user/CARD")}},
      {"open\t/tmp/카드 ドライブ\n", HandoverRequest{QStringLiteral("/tmp/카드 ドライブ")}},
      {"open\t/tmp/a\tb\n", std::nullopt},     // control characters
      {"open\t/a\nopen\t/b\n", std::nullopt},  // one line only
      {"open\t/tmp/card", std::nullopt},       // unfinished
      {"open\tcard\n", std::nullopt},          // relative to whose folder?
      {"open\t\n", std::nullopt},
      {"open\t/tmp/\x1b[2J\n", std::nullopt},   // control characters
      {"open\t/tmp/\xff\xfe\n", std::nullopt},  // not UTF-8
      {"delete\t/tmp/card\n", std::nullopt},
      {"raise", std::nullopt},
      {"", std::nullopt},
      {"open\t/" + QByteArray(kMaxHandoverBytes, 'a') + "\n", std::nullopt},
  };
  for (const MessageCase& c : cases) {
    // The failure text is cut to 60 bytes, or the oversized message would flood the output.
    EXPECT_EQ(ParseHandoverMessage(c.message), c.request) << c.message.left(60).constData();
  }
  // What the sender writes must read back as the same request, with and without a folder.
  for (const HandoverRequest& request :
       {HandoverRequest{}, HandoverRequest{QStringLiteral("/media/카드/RECORD")}}) {
    EXPECT_EQ(ParseHandoverMessage(HandoverMessage(request)), request);
  }
}

// Sends from another thread (as a second process would) while this one runs the server.
std::optional<HandoverRequest> Deliver(HandoverServer* server, const QString& socket,
                                       const HandoverRequest& request, bool* taken,
                                       int listenAfterMs = 0) {
  std::optional<HandoverRequest> received;
  QEventLoop loop;
  // The loop is the context object, so the connection ends with this call. The server outlives it
  // and serves further calls, and the lambda refers to a local variable.
  QObject::connect(server, &HandoverServer::requested, &loop,
                   [&](const HandoverRequest& r) { received = r; });
  std::future<bool> sent =
      std::async(std::launch::async, [&] { return SendHandover(socket, request, 5000); });
  // With 0 the server must be listening already. Otherwise it starts late, and the delay has to
  // stay well below the sender's 5000 ms.
  if (listenAfterMs > 0) {
    QTimer::singleShot(listenAfterMs, &loop, [&] { EXPECT_TRUE(server->Listen(socket)); });
  }
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // A future emits no Qt signal, so it is polled every 10 ms; the zero wait returns at once and
    // keeps the loop free to serve the socket.
    if (sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready) loop.quit();
  });
  poll.start(10);
  loop.exec();
  *taken = sent.get();
  // The sender can finish before the server has handled everything, so events still pending get
  // one more pass before the result is read.
  QCoreApplication::processEvents();
  return received;
}

TEST(InstanceHandover, RunningViewerTakesTheRequestOfASecondStart) {
  QTemporaryDir runtime;
  const QString socket = HandoverSocketPath(runtime.path());
  EXPECT_TRUE(socket.startsWith(runtime.path() + u'/'));
  // A socket file left behind by a viewer that crashed.
  {
    QFile stale(socket);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  HandoverServer server;
  ASSERT_TRUE(server.Listen(socket));
  bool taken = false;
  const HandoverRequest open{QStringLiteral("/media/user/CARD 2")};
  EXPECT_EQ(Deliver(&server, socket, open, &taken), open);
  EXPECT_TRUE(taken);
  // The same server takes a second request, and one without a folder arrives as an empty request
  // rather than as nothing.
  EXPECT_EQ(Deliver(&server, socket, HandoverRequest{}, &taken), HandoverRequest{});
  EXPECT_TRUE(taken);
}

// The lock is taken before the viewer listens: a second start in between waits for it.
TEST(InstanceHandover, SenderWaitsForAViewerStillStartingUp) {
  QTemporaryDir runtime;
  const QString socket = HandoverSocketPath(runtime.path());
  HandoverServer server;
  bool taken = false;
  const HandoverRequest open{QStringLiteral("/tmp/card")};
  // The first 400 ms pass with no listener at the path, so the sender has to keep trying instead
  // of giving up at the first failure.
  EXPECT_EQ(Deliver(&server, socket, open, &taken, 400), open);
  EXPECT_TRUE(taken);
}

TEST(InstanceHandover, NobodyListeningEndsAfterTheTimeout) {
  QTemporaryDir runtime;
  EXPECT_FALSE(SendHandover(HandoverSocketPath(runtime.path()), HandoverRequest{}, 300));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
