#include "platform/shell.h"
#include "support/temp_tree.h"
#include "util/run_program.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

bool WaitForFile(const QString& path) {
  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(path) && clock.elapsed() < 5000) QThread::msleep(10);
  return QFile::exists(path);
}

}  // namespace

TEST(Shell, ProgramFileIsStartedDirectlyWithItsParameters) {
  TempTree tree;
  // A name with a blank and a leading dash must reach the program as it is.
  const QString script = tree.Write("-my tool.sh", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$1\"\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString out = tree.Path("out.txt");
  ASSERT_TRUE(RunProgram(script, u"\""_qs + out + u"\" \"two words\" $HOME;ls"_qs, platform::SW_SHOWNORMAL));
  ASSERT_TRUE(WaitForFile(out));
  QThread::msleep(50);
  // No shell expansion of the parameter text: "$HOME;ls" arrives literally.
  EXPECT_EQ(tree.Read("out.txt"), (out + u"|two words|$HOME;ls|"_qs).toUtf8());
}

TEST(Shell, RefusesWhatCannotBeOpened) {
  TempTree tree;
  EXPECT_FALSE(RunProgram(QString(), QString(), platform::SW_SHOWNORMAL));
  EXPECT_FALSE(RunProgram(tree.Path("missing.exe"), QString(), platform::SW_SHOWNORMAL));
  EXPECT_FALSE(platform::StartProgram(tree.Path("missing"), QString()));
}
