// The single-instance guard with real lock files and local sockets in a
// private runtime folder. Two guards of one name in one process behave like
// two programs: each opens the lock file on its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "suite/single_instance.h"
#include "support/scoped_env.h"

namespace {

const QString kName = QStringLiteral("{test-instance}");

struct SingleInstanceTest : ::testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<ScopedEnv> runtime;

  void SetUp() override {
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    runtime = std::make_unique<ScopedEnv>("XDG_RUNTIME_DIR", dir.path().toUtf8().constData());
  }
};

TEST_F(SingleInstanceTest, TheFirstHoldsTheLockAndTheSecondReachesIt) {
  TSingleInstance first(kName);
  ASSERT_TRUE(first.IsUsable());
  EXPECT_TRUE(first.LockPath().startsWith(dir.path()));
  ASSERT_EQ(first.Find(0), TSingleInstance::TFound::tfFirst);
  QByteArray received;
  ASSERT_TRUE(first.Listen([&](const QByteArray& message) { received = message; }, "12345678"));

  TSingleInstance second(kName);
  // The first answers from the event loop, which a second program would not
  // share: here the first is served while the second waits.
  std::unique_ptr<QThread> sender(QThread::create([&] {
    EXPECT_EQ(second.Find(2000), TSingleInstance::TFound::tfOther);
    EXPECT_TRUE(second.Send("activate", 5000));
  }));
  sender->start();
  QElapsedTimer clock;
  clock.start();
  while (!sender->isFinished() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  sender->wait();
  EXPECT_EQ(received, QByteArray("activate"));
  EXPECT_FALSE(second.IsFirst());
}

// A first copy that is still loading holds the lock but does not listen yet:
// the later copy neither starts nor reports a hand-over.
TEST_F(SingleInstanceTest, ALockWithoutListenerGivesNoAnswerAfterTheWait) {
  TSingleInstance first(kName);
  ASSERT_TRUE(first.TryAcquire());
  TSingleInstance second(kName);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(second.Find(300), TSingleInstance::TFound::tfNoAnswer);
  EXPECT_GE(clock.elapsed(), 250);
  EXPECT_FALSE(second.Send("activate", 200));
}

TEST_F(SingleInstanceTest, TheLockEndsWithItsHolder) {
  auto first = std::make_unique<TSingleInstance>(kName);
  ASSERT_TRUE(first->TryAcquire());
  TSingleInstance second(kName);
  EXPECT_FALSE(second.TryAcquire());
  first.reset();
  EXPECT_EQ(second.Find(0), TSingleInstance::TFound::tfFirst);
}

// Karbin is started from Quillo: it must not keep Quillo's lock alive.
TEST_F(SingleInstanceTest, AProgramStartedByTheHolderDoesNotInheritTheLock) {
  auto first = std::make_unique<TSingleInstance>(kName);
  ASSERT_TRUE(first->TryAcquire());
  QProcess child;
  child.start(QStringLiteral("sleep"), {QStringLiteral("5")});
  ASSERT_TRUE(child.waitForStarted());
  first.reset();
  TSingleInstance second(kName);
  EXPECT_TRUE(second.TryAcquire());
  child.kill();
  child.waitForFinished();
}

// A runtime folder others may enter is not used; a private one in the
// temporary folder serves instead.
TEST_F(SingleInstanceTest, AnOpenRuntimeFolderIsReplacedByAPrivateOne) {
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther);
  QTemporaryDir temp;
  ScopedEnv tmpdir("TMPDIR", temp.path().toUtf8().constData());
  TSingleInstance guard(kName);
  ASSERT_TRUE(guard.IsUsable());
  EXPECT_TRUE(guard.LockPath().startsWith(temp.path() + "/quillo-runtime-")) << guard.LockPath().toStdString();
  const QFileInfo folder(QFileInfo(guard.LockPath()).path());
  EXPECT_EQ(folder.permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther), QFile::Permissions());
}

TEST_F(SingleInstanceTest, AnEmptyNameMarksNothing) {
  TSingleInstance guard(QStringLiteral("  "));
  EXPECT_FALSE(guard.IsUsable());
  EXPECT_FALSE(guard.TryAcquire());
  EXPECT_EQ(guard.Find(0), TSingleInstance::TFound::tfFirst);
}

}  // namespace
