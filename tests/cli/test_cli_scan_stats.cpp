#include "cli_fixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Calls of the stat family in an strace -c summary file.
int StatCalls(const QString& summary) {
  QFile file(summary);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  int calls = 0;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.size() < 5) continue;
    const QByteArray& name = words.last();
    if (name == "statx" || name == "newfstatat" || name == "lstat" || name == "stat" || name == "fstatat64")
      calls += words[3].toInt();
  }
  return calls;
}

}  // namespace

// The extension scan decides from the name and the entry's kind first: a file
// whose name matches no ending costs no stat at all, so adding many such
// files to a tree adds (almost) no stat calls, while every match still costs
// its one stat.
class CliScanStatsTest : public CliTest {
protected:
  // Stat calls of one extension scan of the tree, under strace.
  int ScanStats(int expectedFiles) {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) return -1;
    const QString summary = program.Root() + QStringLiteral("strace.txt");
    QProcess process;
    QProcessEnvironment traced = environment;
    // The leak check cannot run under a tracer; the other tests run it.
    traced.insert(QStringLiteral("ASAN_OPTIONS"),
                  traced.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    process.setProcessEnvironment(traced);
    // Without rings: a look made through a ring is no call of its own, so
    // only then does every look show.
    process.start(strace, {"-f", "-c", "-o", summary, "-e", "inject=io_uring_setup:error=ENOSYS",
                           QStringLiteral(QUILLO_CLI_BINARY), "scan", "--ext",
                           "--dir", TreeRoot(), "--attr", "0xFFFF", "--ext-entry", ".tmp", "--json"});
    EXPECT_TRUE(process.waitForFinished(60000));
    const CliRun run{process.exitCode(), false, process.readAllStandardOutput(), {}};
    EXPECT_EQ(run.exitCode, 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(run.Json().value(u"total").toObject().value(u"files").toInt(), expectedFiles);
    return StatCalls(summary);
  }
};

TEST_F(CliScanStatsTest, OnlyMatchingFilesAreStated) {
  for (int folder = 0; folder < 4; ++folder) {
    const QByteArray dir = (folder == 3 ? ".hidden" : "d") + QByteArray::number(folder) + "/";
    for (int i = 0; i < 5; ++i) MakeTreeFile(dir + "m" + QByteArray::number(i) + ".TmP");
  }
  const int before = ScanStats(20);
  if (before < 0) GTEST_SKIP() << "strace is not available";

  // 400 names that end close to the entry but do not match it.
  const char* near[] = {".tmpl", ".tm", "tmp", ".tmp~", ".txt"};
  for (int i = 0; i < 400; ++i)
    MakeTreeFile((i % 4 == 3 ? ".hidden3/" : "d" + QByteArray::number(i % 4) + "/") + "n" +
                 QByteArray::number(i) + near[i % 5]);
  const int withOthers = ScanStats(20);
  EXPECT_LT(withOthers - before, 20) << before << " stat calls before, " << withOthers << " after";

  // Forty more matches: each one stated, once.
  for (int i = 0; i < 40; ++i) MakeTreeFile("d" + QByteArray::number(i % 3) + "/x" + QByteArray::number(i) + ".tmp");
  const int withMatches = ScanStats(60);
  EXPECT_GE(withMatches - withOthers, 40);
  EXPECT_LT(withMatches - withOthers, 60);
}
