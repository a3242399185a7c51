#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <chrono>
#include <random>
#include <thread>

#include "profile/ini_file.h"
#include "support/temp_tree.h"

namespace {

// A value that tells whether it arrived whole: its length, ":" and that many
// letters.
QString Payload(int length, int round) {
  return QString::number(length) + u':' + QString(length, QChar(u'a' + round % 26));
}

bool IsWholePayload(const QString& value) {
  const qsizetype colon = value.indexOf(u':');
  bool ok = false;
  const int length = value.left(colon).toInt(&ok);
  return colon > 0 && ok && value.size() - colon - 1 == length;
}

// Writes values of changing size until it is killed; reports each finished
// write with one byte on the pipe.
[[noreturn]] void WriteForever(const QString& path, unsigned seed, int doneFd) {
  std::mt19937 rng(seed);
  TZunIniFile ini(path);
  for (int round = 0;; ++round) {
    ini.WriteString("data", "payload", Payload(int(rng() % 400000), round));
    (void)!::write(doneFd, "w", 1);
  }
}

// Waits until the writer has finished its first write, so that every kill
// lands on a writer that is busy with a later one.
bool WaitForFirstWrite(int doneFd) {
  pollfd fd{doneFd, POLLIN, 0};
  char byte = 0;
  return ::poll(&fd, 1, 30000) == 1 && ::read(doneFd, &byte, 1) == 1;
}

}  // namespace

// A writer killed at any moment leaves the old or the new file, whole: the
// payload complete and the section after it still there.
TEST(IniKilledWriter, NeverLeavesATruncatedFile) {
  TempTree tree;
  QByteArray tail = "[tail]\n";
  for (int i = 0; i < 2000; ++i) tail += "key" + QByteArray::number(i) + "=value\n";
  tail += "end=1\n";
  const QString path =
      tree.Write("c.ini", "[data]\npayload=" + Payload(200000, 0).toUtf8() + "\n" + tail);

  std::mt19937 rng(2024);
  int changed = 0;
  QString previous = Payload(200000, 0);
  const int kills = 60;
  for (int i = 0; i < kills; ++i) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(path, unsigned(i), done[1]);
    ::close(done[1]);
    const bool wrote = WaitForFirstWrite(done[0]);
    ::close(done[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(wrote) << "kill " << i << ": the writer never finished a write";

    TZunIniFile ini(path);
    const QString payload = ini.ReadString("data", "payload", "");
    ASSERT_TRUE(IsWholePayload(payload))
        << "kill " << i << ": payload of " << payload.size() << " chars";
    ASSERT_EQ(ini.ReadString("tail", "end", ""), "1") << "kill " << i;
    ASSERT_EQ(ini.ReadSection("tail").size(), 2001) << "kill " << i;
    changed += payload != previous;
    previous = payload;
  }
  // Every kill followed a finished write, so the content moved on.
  EXPECT_GT(changed, kills / 2);
}
