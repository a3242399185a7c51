// The suite's broadcasts between the programs of one user: real local
// sockets in a private runtime folder.

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "suite/local_message.h"
#include "suite/suite_broadcast.h"
#include "support/scoped_env.h"
#include "support/spin_until.h"
#include "support/temp_tree.h"

namespace {

class SuiteBroadcastTest : public ::testing::Test {
 protected:
  SuiteBroadcastTest() : runtime_("XDG_RUNTIME_DIR", nullptr) {
    tree.Write("run/.keep", {});
    QFile::setPermissions(tree.Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::setenv("XDG_RUNTIME_DIR", tree.Path("run").toUtf8().constData(), 1);
  }

  TempTree tree;

 private:
  ScopedEnv runtime_;
};

TEST(SuiteBroadcast, MessageIdsAreStableAndInTheRegisteredRange) {
  const quint32 id = RegisteredMessageId(kLanguageChangedMessage);
  EXPECT_GE(id, 0xC000u);
  EXPECT_LE(id, 0xFFFFu);
  EXPECT_EQ(RegisteredMessageId(QStringLiteral("reravire_broadcastlanguagechanged")), id);
  EXPECT_NE(RegisteredMessageId(QStringLiteral("KarbinSingleInstance")), id);
}

TEST(SuiteBroadcast, OnlyWellFormedTextDecodes) {
  const struct {
    const char* Text;
    bool Decodes;
  } cases[] = {
      {"RERAVIRE_BroadcastLanguageChanged 1 67567616", true},
      {"Name 0 4294967295", true},
      {"Name 0 4294967296", false},  // beyond 32 bits
      {"Name -1 5", false},
      {"Name +1 5", false},
      {"Name 1", false},
      {"Name 1 2 3", false},
      {"Name  1 2", false},
      {"Name 1 2 ", false},
      {"Na me 1 2", false},
      {"Name 0x10 2", false},
      {"", false},
      {"\xff\xfe 1 2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeBroadcast(QByteArray(c.Text)).has_value(), c.Decodes) << c.Text;
  const std::optional<TBroadcast> message = DecodeBroadcast(EncodeBroadcast({QStringLiteral("Name"), 7, 9}));
  ASSERT_TRUE(message);
  EXPECT_EQ(message->Name, QStringLiteral("Name"));
  EXPECT_EQ(message->WParam, 7u);
  EXPECT_EQ(message->LParam, 9u);
}

TEST(SuiteBroadcast, LanguageChangeCarriesTheIdAndItsCheck) {
  const TBroadcast message = LanguageChangedBroadcast(1031);
  EXPECT_EQ(message.WParam, 1u);
  EXPECT_EQ(message.LParam >> 16, 1031u);
  EXPECT_EQ(message.LParam & 0xFFFF, RegisteredMessageId(kLanguageChangedMessage) & 0xFFFF);
  EXPECT_EQ(LanguageOfBroadcast(message), std::optional<quint16>(1031));
  TBroadcast flagless = message;
  flagless.WParam = 0;
  EXPECT_FALSE(LanguageOfBroadcast(flagless));
}

TEST_F(SuiteBroadcastTest, ReachesEveryListenerButItselfAndDropsForeignText) {
  std::vector<TBroadcast> received;
  TSuiteBroadcast listener;
  ASSERT_TRUE(listener.Listen([&](const TBroadcast& AMessage) { received.push_back(AMessage); }));
  EXPECT_TRUE(listener.SocketPath().startsWith(tree.Path("run/")));

  // A sender of its own does not reach itself.
  EXPECT_EQ(listener.Send(LanguageChangedBroadcast(2052)), 0);

  int delivered = -1;
  std::thread sender([&] { delivered = TSuiteBroadcast().Send(LanguageChangedBroadcast(2052)); });
  ASSERT_TRUE(SpinUntil([&] { return !received.empty(); }, 5000));
  sender.join();
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(LanguageOfBroadcast(received[0]), std::optional<quint16>(2052));

  // Malformed text reaches the socket but never the handler.
  for (const char* text : {"garbage", "RERAVIRE_BroadcastLanguageChanged 1", "x 1 2 3"}) {
    TLocalSend result = TLocalSend::lsNoAnswer;
    std::thread raw([&] { result = SendLocalMessage(listener.SocketPath(), text, 5000); });
    SpinUntil([&] { return false; }, 200);
    raw.join();
    EXPECT_EQ(result, TLocalSend::lsDelivered) << text;
  }
  EXPECT_EQ(received.size(), 1u);
}

// A socket that takes connections and never reads, as a program that hangs
// leaves it.
int StuckReceiver(const QString& APath) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = APath.toUtf8();
  std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  EXPECT_EQ(::listen(fd, 8), 0);
  return fd;
}

TEST_F(SuiteBroadcastTest, PostingWaitsOnNoReceiverAndStuckOnesDelayNobody) {
  std::vector<int> stuck;
  for (int i = 0; i < 5; ++i) stuck.push_back(StuckReceiver(tree.Path(QStringLiteral("run/suite-broadcast.%1.socket").arg(900000 + i))));
  std::vector<TBroadcast> received;
  TSuiteBroadcast listener;
  ASSERT_TRUE(listener.Listen([&](const TBroadcast& AMessage) { received.push_back(AMessage); }));

  QElapsedTimer clock;
  clock.start();
  int delivered = -1;
  TSuiteBroadcast().Post(LanguageChangedBroadcast(1031), [&](int ADelivered) { delivered = ADelivered; }, 800);
  EXPECT_LT(clock.elapsed(), 200) << "the sender waited";
  // The live listener has it long before the stuck ones give up.
  ASSERT_TRUE(SpinUntil([&] { return !received.empty(); }, 5000));
  EXPECT_LT(clock.elapsed(), 700);
  EXPECT_EQ(delivered, -1);
  ASSERT_TRUE(SpinUntil([&] { return delivered >= 0; }, 5000));
  EXPECT_EQ(delivered, 1);
  EXPECT_EQ(LanguageOfBroadcast(received[0]), std::optional<quint16>(1031));
  // Stuck is not gone: their sockets stay.
  EXPECT_TRUE(QFile::exists(tree.Path("run/suite-broadcast.900000.socket")));
  for (int fd : stuck) ::close(fd);
}

TEST_F(SuiteBroadcastTest, SocketsOfProgramsThatAreGoneAreRemoved) {
  // A socket file nobody listens on, as a crashed program leaves it.
  const QString dead = tree.Path("run/suite-broadcast.999999999.socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = dead.toUtf8();
  ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(dead));
  const QString other = tree.Write("run/unrelated.socket", "x");

  EXPECT_EQ(TSuiteBroadcast().Send(LanguageChangedBroadcast(1033), 1000), 0);
  EXPECT_FALSE(QFile::exists(dead));
  // Posting clears them the same way.
  const int again = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(::bind(again, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(again);
  int delivered = -1;
  TSuiteBroadcast().Post(LanguageChangedBroadcast(1033), [&](int ADelivered) { delivered = ADelivered; });
  ASSERT_TRUE(SpinUntil([&] { return delivered >= 0; }, 5000));
  EXPECT_EQ(delivered, 0);
  EXPECT_FALSE(QFile::exists(dead));
  EXPECT_TRUE(QFile::exists(other));
}

}  // namespace
