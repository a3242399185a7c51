// The application command: the check, the start and the hand-over to a
// running copy. A second command of the same name in this process stands for
// a second program (it opens the lock file on its own); it runs on a thread
// of its own so that the first can answer from the event loop meanwhile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <memory>

#include "suite/application_command.h"
#include "support/scoped_env.h"

namespace {

const QString kName = QStringLiteral(" {test-command} ");

class TCountingCommand : public TZunApplicationCommand {
 public:
  using TZunApplicationCommand::TZunApplicationCommand;
  int Starts = 0;
  int NotAnswering = 0;
  QWidget* Window = nullptr;  // registered when set
  QList<QByteArray> Tokens;   // the activation token of every request served

 protected:
  bool InitializeApplication() override {
    if (ExistInstance()) return false;
    ++Starts;
    if (Window) RegisterSingleInstance(Window, 7);
    return true;
  }
  void InstanceNotAnswering() override { ++NotAnswering; }
  void ActivateOwnWindow() override {
    Tokens << ActivationToken();
    TZunApplicationCommand::ActivateOwnWindow();
  }
};

struct ApplicationCommandTest : ::testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<ScopedEnv> runtime;
  void SetUp() override {
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    runtime = std::make_unique<ScopedEnv>("XDG_RUNTIME_DIR", dir.path().toUtf8().constData());
  }
  // Runs a second command on a thread while this one serves events.
  static void RunSecond(TZunApplicationCommand& ASecond) {
    std::unique_ptr<QThread> thread(QThread::create([&] { ASecond.Execute(); }));
    thread->start();
    QElapsedTimer clock;
    clock.start();
    while (!thread->isFinished() && clock.elapsed() < 15000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    thread->wait();
  }
};

TEST_F(ApplicationCommandTest, TheNameIsTrimmedAndExecuteStartsOnce) {
  TCountingCommand command(kName);
  EXPECT_EQ(command.InstanceGUID(), QStringLiteral("{test-command}"));
  command.Execute();
  command.Execute();
  EXPECT_EQ(command.Starts, 1);
  EXPECT_TRUE(command.Started());
  EXPECT_FALSE(command.ExistInstance());
}

// The running copy's minimised window comes back; the later copy starts
// nothing and ends with 0.
TEST_F(ApplicationCommandTest, ASecondCopyHandsOverAndRestoresTheFirstWindow) {
  QWidget window;
  window.showMinimized();
  TCountingCommand first(kName);
  first.Window = &window;
  first.Execute();
  ASSERT_TRUE(window.isMinimized());

  TCountingCommand second(kName);
  RunSecond(second);
  EXPECT_TRUE(second.ExistInstance());
  EXPECT_EQ(second.Starts, 0);
  EXPECT_FALSE(second.Started());
  EXPECT_EQ(second.HandOverExitCode(), 0);
  EXPECT_EQ(second.WndHandle(), quint32(window.winId()));
  EXPECT_EQ(second.InstanceHandle(), 7u);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

// The later copy's launcher token reaches the running copy with its request
// (the compositor focuses the window only with it), and only for that request.
TEST_F(ApplicationCommandTest, TheLaterCopysActivationTokenReachesTheRunningCopy) {
  QWidget window;
  window.show();
  TCountingCommand first(kName);
  first.Window = &window;
  first.Execute();
  {
    ScopedEnv token("XDG_ACTIVATION_TOKEN", "launch-42_x");
    TCountingCommand second(kName);
    RunSecond(second);
    EXPECT_EQ(second.HandOverExitCode(), 0);
  }
  {
    ScopedEnv none("XDG_ACTIVATION_TOKEN", nullptr);
    TCountingCommand third(kName);
    RunSecond(third);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(first.Tokens, (QList<QByteArray>{"launch-42_x", ""}));
}

// The running copy holds the lock but does not answer (stopped, hung); it
// ends while the later copy waits for it, and the later copy starts in its
// place instead of leaving the user with none.
TEST_F(ApplicationCommandTest, ACopyThatWaitedForOneThatEndedStartsItself) {
  QWidget window;
  auto first = std::make_unique<TCountingCommand>(kName);
  first->Window = &window;
  first->Execute();
  TCountingCommand second(kName);
  std::unique_ptr<QThread> thread(QThread::create([&] { second.Execute(); }));
  thread->start();
  // No event is served here: the first copy hears nothing, then ends.
  QThread::msleep(500);
  first.reset();
  ASSERT_TRUE(thread->wait(15000));
  EXPECT_TRUE(second.Started());
  EXPECT_EQ(second.Starts, 1);
  EXPECT_FALSE(second.ExistInstance());
  EXPECT_EQ(second.NotAnswering, 0);
}

// Without the check a copy still marks itself, so later copies find it.
TEST_F(ApplicationCommandTest, WithoutTheCheckTheCopyStillRegisters) {
  QWidget window;
  window.show();
  TCountingCommand first(kName);
  first.SetEnableCheckSingleInstance(false);
  first.Window = &window;
  first.Execute();
  EXPECT_EQ(first.Starts, 1);
  TCountingCommand second(kName);
  RunSecond(second);
  EXPECT_TRUE(second.ExistInstance());
  EXPECT_EQ(second.Starts, 0);
}

TEST_F(ApplicationCommandTest, AnEmptyNameNeitherChecksNorRegisters) {
  QWidget window;
  TCountingCommand first(QStringLiteral("   "));
  first.Window = &window;
  first.Execute();
  EXPECT_FALSE(first.RegisterSingleInstance(&window, 1));
  TCountingCommand second(QStringLiteral("   "));
  second.Execute();
  EXPECT_EQ(second.Starts, 1);
}

}  // namespace
