// Starting a downloaded program file: native programs directly, Windows
// programs through the desktop's handler or Wine, and nothing else. The
// handlers are stand-in scripts on a private PATH that record their call.

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/program_file.h"
#include "support/scoped_env.h"
#include "support/temp_tree.h"

namespace {

using platform::ProgramStart;

class ProgramFileTest : public ::testing::Test {
 protected:
  // path_ takes PATH into its scope before the body runs. bin/.keep makes the bin folder exist
  // before PATH points at it.
  ProgramFileTest() : path_("PATH", nullptr) {
    tree.Write("bin/.keep", {});
    ::setenv("PATH", tree.Path("bin").toUtf8().constData(), 1);
  }

  // A stand-in tool that writes its name and arguments to ran.txt (shell
  // built-ins only: the PATH holds nothing else).
  void StandIn(const QString& AName, const QByteArray& AExtra = {}) {
    // The printf writes $0 and each argument followed by a space, overwriting ran.txt. For
    // xdg-open given /x/Setup.exe, it writes "<bin>/xdg-open /x/Setup.exe ", which is the form the
    // Windows test expects.
    Script("bin/" + AName, AExtra + "printf '%s ' \"$0\" \"$@\" > '" + tree.Path("ran.txt").toUtf8() + "'\n");
  }
  QString Script(const QString& ARelative, const QByteArray& ABody) {
    const QString file = tree.Write(ARelative, "#!/bin/sh\n" + ABody);
    // Owner-only read, write and execute, so the shebang script can be run.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file;
  }
  // What ran, waiting for it up to AWaitMs (less where nothing should run).
  QString Ran(int AWaitMs = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(tree.Path("ran.txt")) && clock.elapsed() < AWaitMs) QThread::msleep(10);
    QThread::msleep(30);
    return QFile::exists(tree.Path("ran.txt")) ? QString::fromUtf8(tree.Read("ran.txt")) : QString();
  }

  TempTree tree;

 private:
  ScopedEnv path_;
};

TEST_F(ProgramFileTest, WindowsProgramGoesToTheDesktopHandlerThenWine) {
  // The file starts with the MZ signature of a Windows program and has an .exe name.
  const QString exe = tree.Write("dl/Setup.exe", QByteArray("MZ") + QByteArray(200, '\0'));
  const struct {
    const char* Case;
    bool DesktopHandler;
    bool Wine;
    ProgramStart Expected;
    const char* RanBy;
  } cases[] = {
      {"desktop handler set up", true, true, ProgramStart::psStarted, "xdg-open"},
      {"only wine", false, true, ProgramStart::psStarted, "wine"},
      {"neither", false, false, ProgramStart::psNoHandler, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    QFile::remove(tree.Path("ran.txt"));
    // Every tool is removed before each case, so only the ones that case sets up exist.
    for (const char* tool : {"bin/xdg-mime", "bin/xdg-open", "bin/wine"}) QFile::remove(tree.Path(tool));
    if (c.DesktopHandler) {
      Script("bin/xdg-mime", "[ \"$1 $2 $3\" = 'query default application/x-ms-dos-executable' ] && "
                             "echo standin-runner.desktop\nexit 0\n");
      StandIn("xdg-open");
    }
    if (c.Wine) StandIn("wine");
    EXPECT_EQ(platform::StartProgramFile(exe), c.Expected);
    if (c.RanBy) {
      EXPECT_EQ(Ran(), tree.Path("bin/") + c.RanBy + ' ' + exe + ' ');
    } else {
      // Nothing should run, so a short 300 ms wait is enough to show that no ran.txt appears.
      EXPECT_EQ(Ran(300), QString());
    }
  }
}

TEST_F(ProgramFileTest, NativeProgramStartsDirectlyAndOthersNot) {
  const QString native = Script("dl/tool", "printf ok > '" + tree.Path("ran.txt").toUtf8() + "'\n");
  EXPECT_EQ(platform::StartProgramFile(native), ProgramStart::psStarted);
  EXPECT_EQ(Ran(), QStringLiteral("ok"));
  StandIn("wine");
  QFile::remove(tree.Path("ran.txt"));
  const QString document = tree.Write("dl/notes.txt", "just text");
  // Even with wine present, a text file, a missing .exe and a relative path all fail, and the
  // final check shows none reached wine.
  EXPECT_EQ(platform::StartProgramFile(document), ProgramStart::psFailed);
  EXPECT_EQ(platform::StartProgramFile(tree.Path("dl/missing.exe")), ProgramStart::psFailed);
  EXPECT_EQ(platform::StartProgramFile(QStringLiteral("relative.exe")), ProgramStart::psFailed);
  EXPECT_EQ(Ran(300), QString());
}

TEST_F(ProgramFileTest, ExecuteBitsFollowReadBitsAndSymlinksAreRefused) {
  const QString file = tree.Write("dl/file", "x");
  // 0640 gives read to owner and group only. Setting execute therefore adds x just to those two,
  // giving 0750, and clearing it returns to 0640.
  ASSERT_EQ(::chmod(file.toUtf8().constData(), 0640), 0);
  ASSERT_TRUE(platform::SetExecutable(file, true));
  struct stat st;
  ASSERT_EQ(::stat(file.toUtf8().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750u);
  EXPECT_TRUE(platform::IsExecutable(file));
  ASSERT_TRUE(platform::SetExecutable(file, false));
  ASSERT_EQ(::stat(file.toUtf8().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_FALSE(platform::IsExecutable(file));

  const QString link = tree.Path("dl/link");
  ASSERT_TRUE(QFile::link(file, link));
  // A symlink is refused even though its target is a regular file, and the target's bits stay
  // unchanged. A folder is refused as well.
  EXPECT_FALSE(platform::SetExecutable(link, true));
  EXPECT_FALSE(platform::IsExecutable(file));
  EXPECT_FALSE(platform::SetExecutable(tree.Path("dl"), true));
}

}  // namespace
