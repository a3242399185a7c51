/*
 * End-to-end tests of quillo-cli's clean command, each on a fresh CliTest fixture. They check that
 * a clean deletes exactly what a scan preview listed. They check that files which must stay are
 * left, reported with their reason and give exit code 1. They also check that counts hold across a
 * large clean, that the last clean time is stored only after a deletion, and that SIGINT ends a
 * run with code 130. Terminal tests run the binary under script(1) so that it sees a
 * pseudo-terminal and asks first. The other tests pass --yes with standard input closed.
 */
#include "cli_fixture.h"

#include "options/app_options.h"
#include "platform/trash.h"
#include "util/file_time.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <signal.h>

using fs_fixtures::Native;

namespace {

// Arguments for the extension category limited to one folder and to .tmp and .temp. Callers append
// further options with <<.
QStringList ExtArgs(const QString& command, const QString& dir) {
  return {command, "--ext", "--dir", dir, "--ext-entry", ".tmp", "--ext-entry", ".temp"};
}

}  // namespace

// What the preview lists is exactly what the clean deletes, whatever the
// names; nothing through a symlink and nothing unlisted is touched.
TEST_F(CliTest, CleanDeletesExactlyWhatThePreviewListed) {
  // The names cover case, nesting, a hidden file, an embedded newline and a byte that is not valid
  // UTF-8. keep.txt matches no extension.
  for (const QByteArray name : {"a.tmp", "sub/deep/b.TMP", "sub/c.temp", ".hidden.tmp", "line\nbreak.tmp",
                                 "bad\xff.tmp", "keep.txt"})
    MakeTreeFile("scan/" + name, "1234");
  MakeTreeFile("outside/victim.tmp");
  // A file symlink and a folder symlink lead out of scan/ into outside/.
  fs_fixtures::MakeSymlink(Native(TreeRoot()) + "outside/victim.tmp", Native(TreeRoot()) + "scan/link.tmp");
  fs_fixtures::MakeSymlink(Native(TreeRoot()) + "outside", Native(TreeRoot()) + "scan/linkdir");
  // t1 in the private temporary folder is the one file that category 0 adds.
  fs_fixtures::MakeFile(Native(tmp.Root()) + "t1");
  const QString scanDir = TreeRoot() + "scan";

  const CliRun preview = Run(ExtArgs("scan", scanDir) << "--categories" << "0" << "--list" << "--json");
  ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
  const QSet<QString> listed = ReportedPaths(preview.Json());
  // Eight paths: the six real .tmp/.temp files, the link.tmp symlink itself and t1. keep.txt and
  // anything behind linkdir are not listed.
  EXPECT_EQ(listed.size(), 8);

  const CliRun clean = Run(ExtArgs("clean", scanDir) << "--categories" << "0" << "--list" << "--json" << "--yes");
  ASSERT_EQ(clean.exitCode, 0) << clean.err.toStdString() << clean.out.toStdString();
  const QJsonObject report = clean.Json();
  EXPECT_EQ(report.value(u"command").toString(), u"clean");
  // The deleted set is compared with the preview's own set, so the scan and the clean must agree
  // on every odd name.
  EXPECT_EQ(StringSet(report.value(u"deleted")), listed);
  EXPECT_EQ(report.value(u"cleaned").toObject().value(u"files").toInteger(), 8);
  EXPECT_TRUE(report.value(u"left").toArray().isEmpty());
  EXPECT_TRUE(report.value(u"lastCleanTimeStored").toBool());

  for (const QString& path : listed) EXPECT_FALSE(fs_fixtures::Exists(Native(path))) << path.toStdString();
  EXPECT_TRUE(TreeHas("scan/keep.txt"));
  // The symlink's target and the linked folder survive, because only the link.tmp link was
  // deleted.
  EXPECT_TRUE(TreeHas("outside/victim.tmp"));
  EXPECT_TRUE(TreeHas("scan/linkdir"));
}

// Files that must stay are left, reported with their reason, and the exit
// code says so; one of them does not stop the others.
TEST_F(CliTest, FilesThatMustStayAreLeftAndReported) {
  MakeTreeFile("ro.tmp", "x", 0444);
  fs_fixtures::MakeFifo(Native(TreeRoot()) + "fifo.tmp");
  MakeTreeFile("held.tmp");
  MakeTreeFile("zz_ok.tmp");
  // The test keeps held.tmp open for the whole run, and the program reports it as in use.
  fs_fixtures::HeldOpen held(Native(TreeRoot()) + "held.tmp");
  ASSERT_TRUE(held.Ready());

  const CliRun run = Run(ExtArgs("clean", TreeRoot()) << "--yes" << "--json");
  // Exit code 1 marks a clean that left files behind, yet zz_ok.tmp is still deleted.
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  const QJsonObject report = run.Json();
  QMap<QString, QString> reasons;
  for (const QJsonValue& left : report.value(u"left").toArray())
    reasons.insert(left[u"path"].toString(), left[u"reason"].toString());
  EXPECT_EQ(reasons, (QMap<QString, QString>{{TreeRoot() + "ro.tmp", "read-only"},
                                             {TreeRoot() + "fifo.tmp", "special file"},
                                             {TreeRoot() + "held.tmp", "in use"}}));
  // Only zz_ok.tmp counts as cleaned. The three files left behind add nothing.
  EXPECT_EQ(report.value(u"cleaned").toObject().value(u"files").toInteger(), 1);
  for (const QByteArray name : {"ro.tmp", "fifo.tmp", "held.tmp"}) EXPECT_TRUE(TreeHas(name)) << name.constData();
  EXPECT_FALSE(TreeHas("zz_ok.tmp"));

  // The second run finds only the three files left before, so the text report names each left file
  // with its reason and counts 0 files cleaned.
  const CliRun text = Run(ExtArgs("clean", TreeRoot()) << "--yes");
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_TRUE(text.out.contains("left: " + Native(TreeRoot()) + "held.tmp (in use)\n")) << text.out.toStdString();
  EXPECT_TRUE(text.out.contains("0 files are cleaned. [0 bytes]\n"));
}

// A clean far larger than one run of deletes, with files that must stay in
// every run: the counts, the files left and the files deleted come out as
// for a clean one file at a time.
TEST_F(CliTest, ALargeCleanKeepsEveryRuleAcrossItsRuns) {
  QSet<QString> mustStay;
  int made = 0;
  for (int folder = 0; folder < 3; ++folder) {
    for (int i = 0; i < 1000; ++i, ++made) {
      const QByteArray name = "d" + QByteArray::number(folder) + "/f" + QByteArray::number(i) + ".tmp";
      // i % 333 == 5 picks i = 5, 338 and 671 in each folder, so 9 of the 3000 files are
      // read-only.
      const bool readOnly = i % 333 == 5;
      MakeTreeFile(name, "ab", readOnly ? 0444 : 0644);
      if (readOnly) mustStay.insert(TreeRoot() + QString::fromLatin1(name));
    }
  }
  const CliRun run = Run(ExtArgs("clean", TreeRoot()) << "--yes" << "--list" << "--json");
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  const QJsonObject report = run.Json();
  QSet<QString> left;
  for (const QJsonValue& file : report.value(u"left").toArray()) {
    left.insert(file[u"path"].toString());
    EXPECT_EQ(file[u"reason"].toString(), u"read-only");
  }
  EXPECT_EQ(left, mustStay);
  const QSet<QString> deleted = StringSet(report.value(u"deleted"));
  // Every other file is deleted: 3000 - 9 = 2991.
  EXPECT_EQ(deleted.size(), made - mustStay.size());
  for (const QString& path : deleted) EXPECT_FALSE(fs_fixtures::Exists(Native(path)));
  EXPECT_EQ(report.value(u"cleaned").toObject().value(u"files").toInteger(), deleted.size());
  // Each file holds two bytes, so the bytes cleaned are 2 × 2991 = 5982.
  EXPECT_EQ(report.value(u"cleaned").toObject().value(u"bytes").toInteger(), 2 * (made - mustStay.size()));
  for (const QString& path : mustStay) EXPECT_TRUE(fs_fixtures::Exists(Native(path)));
}

// The time of the last clean is stored only when a file was deleted.
TEST_F(CliTest, LastCleanTimeIsStoredOnlyWhenSomethingWasDeleted) {
  struct Case {
    const char* what;
    QByteArray file;
    mode_t mode;
    bool stored;
  };
  // Three cases: one deletable match; no match, since a.txt fits neither extension; and a single
  // match whose read-only mode makes the clean refuse it.
  const Case cases[] = {
      {"a file deleted", "a.tmp", 0644, true},
      {"nothing found", "a.txt", 0644, false},
      {"every delete refused", "a.tmp", 0444, false},
  };
  // A known earlier time is saved before each run, so an unchanged value can be told apart from a
  // newly stored one.
  constexpr TFileTime kEarlier = 123456789;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a folder named after its description, so the files of earlier cases are not
    // scanned again.
    const QString dir = TreeRoot() + c.what;
    MakeTreeFile(QByteArray(c.what) + "/" + c.file, "x", c.mode);
    {
      // These options go out of scope before the program runs, so the program reads the saved
      // file.
      TZKRAppOptions options(DataPath());
      options.SetLastCleanTime(kEarlier);
      ASSERT_TRUE(options.SaveToXML());
    }
    // The time taken before the run bounds the stored value from below. The time read after the
    // run bounds it from above.
    const TFileTime before = CurrentUtcFileTime();
    const CliRun run = Run(ExtArgs("clean", dir) << "--yes");
    // Only the refused case leaves a file, so only it exits with 1.
    EXPECT_EQ(run.exitCode, c.mode == 0444 ? 1 : 0) << run.err.toStdString();

    TZKRAppOptions options(DataPath());
    ASSERT_TRUE(options.LoadFromXML());
    if (c.stored) {
      EXPECT_GE(options.LastCleanTime(), before);
      EXPECT_LE(options.LastCleanTime(), CurrentUtcFileTime());
      EXPECT_TRUE(run.out.contains("Recent time of cleaning: "));
    } else {
      EXPECT_EQ(options.LastCleanTime(), kEarlier);
    }
  }
}

// Ctrl-C during a scan stops it through the cleaner: the run ends normally
// with exit code 130, a partial report, and a clean deletes nothing.
TEST_F(CliTest, CtrlCStopsTheScanCleanly) {
  // 200 folders of 100 files, so a stopped run reports fewer than 20,000 files in total.
  constexpr int kFolders = 200, kFilesPerFolder = 100;
  const QByteArray root = Native(tmp.Root());
  for (int d = 0; d < kFolders; ++d) {
    const QByteArray folder = root + "d" + QByteArray::number(d);
    fs_fixtures::MakeFolder(folder);
    for (int f = 0; f < kFilesPerFolder; ++f) fs_fixtures::MakeFile(folder + "/f" + QByteArray::number(f));
  }
  // The scan runs first and the clean second, on the same files.
  for (const QStringList& args : {QStringList{"scan", "--categories", "0", "--json"},
                                  QStringList{"clean", "--categories", "0", "--json", "--yes"}}) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    std::unique_ptr<QProcess> process(Start(args));
    ASSERT_TRUE(process->waitForStarted());
    // SIGINT is sent only once /proc shows that the program catches it. Before that, the default
    // action would kill the program and the exit would be a crash.
    ASSERT_TRUE(WaitUntilCatching(process->processId(), SIGINT));
    ::kill(pid_t(process->processId()), SIGINT);
    ASSERT_TRUE(process->waitForFinished(60000));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 130) << process->readAllStandardError().toStdString();
    // A CliRun is built by hand so that Json() can check a started process's stdout. err stays
    // empty.
    const CliRun run{process->exitCode(), false, process->readAllStandardOutput(), {}};
    const QJsonObject report = run.Json();
    EXPECT_TRUE(report.value(u"stopped").toBool());
    EXPECT_LT(report.value(u"total").toObject().value(u"files").toInteger(), kFolders * kFilesPerFolder);
  }
  // The first file of each of the 200 folders is still there, so the stopped clean deleted none of
  // them.
  for (int d = 0; d < kFolders; ++d)
    EXPECT_TRUE(fs_fixtures::Exists(root + "d" + QByteArray::number(d) + "/f0"));
}

// On a terminal the clean asks first and deletes only after a yes. The
// terminal is a pseudo-terminal from script(1).
TEST_F(CliTest, OnATerminalCleanAsksFirst) {
  const QString script = QStringLiteral("/usr/bin/script");
  // The test is skipped, not failed, on machines without script(1).
  if (!QFileInfo::exists(script)) GTEST_SKIP() << "script(1) is not installed";
  struct Case {
    QByteArray answer;
    bool deleted;
  };
  // An empty answer counts as no, as the [y/N] default says; both yes and Y delete.
  const Case cases[] = {{"n\n", false}, {"\n", false}, {"yes\n", true}, {"Y\n", true}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.toStdString());
    const QByteArray folder = "ask" + QByteArray::number(index++);
    MakeTreeFile(folder + "/a.tmp");
    // The binary and the folder are single-quoted because script runs the command through a shell.
    const QString command = QStringLiteral("'%1' clean --ext --dir '%2' --ext-entry .tmp")
                                .arg(QStringLiteral(QUILLO_CLI_BINARY), TreeRoot() + folder);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -q silences script's own messages, -e passes on the program's exit code, -c gives the
    // command, and /dev/null discards the typescript.
    process.start(script, {"-qec", command, "/dev/null"});
    // The answer is written up front; script passes it on to the program's terminal.
    process.write(c.answer);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray output = process.readAll();
    // The run exits with 0 whether the answer was yes or no.
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("Are you sure to clean those temporary files? [y/N]")) << output.toStdString();
    EXPECT_EQ(TreeHas(folder + "/a.tmp"), !c.deleted) << output.toStdString();
  }
}

// The recycle bin is emptied item by item: the items the preview listed go,
// one trashed while the question waits stays, and with nothing listed nothing
// of the bin is touched.
TEST_F(CliTest, CleanRemovesOnlyTheRecycleBinItemsThePreviewListed) {
  const QString script = QStringLiteral("/usr/bin/script");
  if (!QFileInfo::exists(script)) GTEST_SKIP() << "script(1) is not installed";
  // Only the home trash is under test. With it cleared from the scope, any trash folder still
  // found on another volume skips the test.
  platform::TrashScope volumes = platform::CurrentTrashScope();
  volumes.homeTrash.clear();
  if (!platform::TrashFolders(volumes).empty()) GTEST_SKIP() << "a volume holds a trash folder of this user";
  // The home trash lies under the private XDG_DATA_HOME, with a files/ entry and an
  // info/<name>.trashinfo for each item.
  const QString trash = environment.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("Trash/");
  // Writes one item of size bytes plus its info file, the pair that makes up a trash item.
  const auto addItem = [&](const QString& name, int size) {
    QDir().mkpath(trash + "files");
    QDir().mkpath(trash + "info");
    fs_fixtures::MakeFile(Native(trash + "files/" + name), QByteArray(size, 'x'));
    fs_fixtures::MakeFile(Native(trash + "info/" + name + ".trashinfo"),
                          "[Trash Info]\nPath=/home/u/" + name.toUtf8() + "\n");
  };
  const auto inTrash = [&](const QString& name) { return QFileInfo::exists(trash + "files/" + name); };
  // Answers yes once the question is there, after trashing one more item.
  const auto cleanTrashingAtThePrompt = [&](const QString& late) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Category 2 is the recycle bin category that this test cleans.
    process.start(script, {"-qec", QStringLiteral("'%1' clean --categories 2").arg(QUILLO_CLI_BINARY), "/dev/null"});
    QByteArray output;
    while (!output.contains("[y/N]") && process.waitForReadyRead(20000)) output += process.readAll();
    EXPECT_TRUE(output.contains("[y/N]")) << output.toStdString();
    // This item arrives after the preview, so it was not listed and must survive.
    addItem(late, 5);
    process.write("y\n");
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return output + process.readAll();
  };

  // First run: the bin is empty at the preview, so nothing is cleaned and first_late stays.
  QByteArray output = cleanTrashingAtThePrompt(QStringLiteral("first_late"));
  EXPECT_TRUE(inTrash(QStringLiteral("first_late"))) << output.toStdString();
  EXPECT_TRUE(output.contains("0 files are cleaned.")) << output.toStdString();

  addItem(QStringLiteral("one"), 10);
  addItem(QStringLiteral("two"), 30);
  // Second run: the preview lists first_late (5 bytes), one (10) and two (30). So 3 files and 5 +
  // 10 + 30 = 45 bytes go, while second_late stays.
  output = cleanTrashingAtThePrompt(QStringLiteral("second_late"));
  for (const char* gone : {"first_late", "one", "two"}) {
    EXPECT_FALSE(inTrash(QString::fromLatin1(gone))) << gone;
    // Each info file goes with its item.
    EXPECT_FALSE(QFileInfo::exists(trash + "info/" + gone + ".trashinfo")) << gone;
  }
  EXPECT_TRUE(inTrash(QStringLiteral("second_late")));
  EXPECT_TRUE(QFileInfo::exists(trash + "info/second_late.trashinfo"));
  EXPECT_TRUE(output.contains("3 files are cleaned. [45 bytes]")) << output.toStdString();
}
