/*
 * Tests the schedule command, which writes a systemd user service and timer. It reads the written
 * units back the way systemd would and runs the service's command itself. UnitWords and LineValues
 * pull values out of a unit file's text. The ScheduleTest fixture finds the units under the test
 * environment's XDG folders, checks them with systemd-analyze when it is installed, and runs
 * ExecStart with the unit's Environment lines. The tests show that the units verify, a run cleans
 * exactly the chosen folder and is recorded, a new schedule replaces the old one, units the
 * program did not write are left alone, and a running user manager is told through systemctl.
 */
#include "cli_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Every file, symlink and socket below a folder, as relative paths.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  // QDir::System brings in sockets, fifos and broken symlinks, and QDir::Hidden brings in dot
  // names, so the emptiness checks after "off" also catch a leftover enable link or state file;
  // mid(folder.size()) assumes the folder ends in a slash, e.g. "/c/" and
  // "/c/systemd/user/x.timer" give "systemd/user/x.timer".
  QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) files.append(it.next().mid(folder.size()));
  return files;
}

// A unit line's value split into words the way systemd reads it: quotes, C
// escapes, "%%" for "%" (other specifiers never give the literal text); in a command line "$$" for "$" while "$NAME" and
// "${NAME}" expand (to nothing here, as in a service without such variables).
QStringList UnitWords(const QString& value, bool command) {
  // Reading past the end gives a null QChar, so a trailing "%" or "$" compares unequal to
  // everything instead of indexing out of range.
  const auto at = [&value](qsizetype i) { return i < value.size() ? value[i] : QChar(); };
  QStringList words;
  QString word;
  bool inWord = false;
  QChar quote;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    // Outside quotes whitespace ends the current word; inside quotes it falls through and is kept
    // as text.
    if (quote.isNull() && c.isSpace()) {
      if (inWord) words.append(word);
      word.clear();
      inWord = false;
      continue;
    }
    // Any other character, even an opening quote, starts a word, so an empty pair of quotes still
    // yields one empty word.
    inWord = true;
    // A quote toggles only when it opens a quote or closes the same kind; the other kind inside
    // quotes falls through and is kept, so "it's" in double quotes gives it's.
    if ((c == u'"' || c == u'\'') && (quote.isNull() || quote == c)) {
      quote = quote.isNull() ? c : QChar();
    } else if (c == u'\\' && i + 1 < value.size()) {
      const QChar next = value[++i];
      if (next == u'x') {
        // The two characters after \x are read as a hex number and skipped; \n and \t become
        // control characters and any other escaped character stands for itself.
        word += QChar(value.mid(i + 1, 2).toInt(nullptr, 16));
        i += 2;
      } else {
        word += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
      }
    } else if (c == u'%') {
      if (at(i + 1) == u'%') word += u'%';  // any other "%x" is a specifier: not the literal text
      // Both characters are consumed either way, so c%%d gives c%d while c%hd gives cd.
      ++i;
    } else if (command && c == u'$' && at(i + 1) == u'$') {
      // In a command "$$" yields one literal "$"; outside commands (command false) every "$" is
      // kept as it is.
      word += u'$';
      ++i;
    } else if (command && c == u'$' && (at(i + 1).isLetter() || at(i + 1) == u'{')) {
      // A variable name runs over letters, digits, "_" and braces and is dropped whole, so
      // "$HOME/x" gives "/x"; a "$" followed by anything else falls to the last branch and stays.
      while (i + 1 < value.size() && (value[i + 1].isLetterOrNumber() || QStringView(u"_{}").contains(value[i + 1])))
        ++i;
    } else {
      word += c;
    }
  }
  // The last word has no trailing space to flush it.
  if (inWord) words.append(word);
  return words;
}

// Every line that starts exactly with "key=" gives its text after the "=", case-sensitive and
// without leading spaces; ExecStartPre does not match ExecStart because the "=" is part of the
// test.
QStringList LineValues(const QByteArray& unit, const QByteArray& key) {
  QStringList values;
  for (const QByteArray& line : unit.split('\n'))
    if (line.startsWith(key + '=')) values.append(QString::fromUtf8(line.mid(key.size() + 1)));
  return values;
}

}  // namespace

class ScheduleTest : public CliTest {
protected:
  QString ConfigHome() const { return environment.value(QStringLiteral("XDG_CONFIG_HOME")); }
  QString StateHome() const { return environment.value(QStringLiteral("XDG_STATE_HOME")); }
  // Built by plain concatenation, so the fixture's XDG values must end with a slash.
  QString UnitFolder() const { return ConfigHome() + QStringLiteral("systemd/user/"); }
  // A missing unit reads as an empty array, so contains checks on it fail rather than throw.
  QByteArray Unit(const char* name) const {
    QFile file(UnitFolder() + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // systemd's own check of both written units; skips the test when the tool is missing.
  void ExpectUnitsVerify() const {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (tool.isEmpty()) GTEST_SKIP() << "systemd-analyze is not installed";
    // --man=no keeps the check from looking up man pages; only the two units the command writes
    // are checked.
    QProcess verify;
    verify.setProcessEnvironment(environment);
    verify.setProcessChannelMode(QProcess::MergedChannels);
    verify.start(tool, {"--user", "verify", "--man=no", UnitFolder() + "quillo-clean.service",
                        UnitFolder() + "quillo-clean.timer"});
    ASSERT_TRUE(verify.waitForFinished(60000));
    EXPECT_EQ(verify.exitCode(), 0) << verify.readAll().toStdString();
  }

  // Runs the service's command the way systemd would: its words and its environment.
  CliRun RunService() const {
    const QByteArray service = Unit("quillo-clean.service");
    const QStringList exec = LineValues(service, "ExecStart");
    // Exactly one ExecStart line is expected.
    EXPECT_EQ(exec.size(), 1);
    // With any other count the command is not run and an empty CliRun comes back.
    if (exec.size() != 1) return {};
    const QStringList words = UnitWords(exec.first(), true);
    // Canonical paths accept a unit that names the binary through a symlink or another spelling,
    // but still fail if it names a different program.
    EXPECT_EQ(QFileInfo(words.value(0)).canonicalFilePath(), QFileInfo(QUILLO_CLI_BINARY).canonicalFilePath());
    QProcessEnvironment env = environment;
    // Environment values are split without "$" handling, and each word is cut at its first "=", so
    // a value may itself contain "=".
    for (const QString& value : LineValues(service, "Environment"))
      for (const QString& pair : UnitWords(value, false))
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(words.value(0), words.mid(1));
    // The child sees end of input at once, as a service without a terminal does, so the command
    // cannot wait for typed input.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    // Any exit status other than NormalExit is recorded as a crash.
    return {process.exitCode(), process.exitStatus() != QProcess::NormalExit, process.readAllStandardOutput(),
            process.readAllStandardError()};
  }
};

TEST_F(ScheduleTest, WeeklyUnitsVerifyAndOffLeavesNothingBehind) {
  // Before any schedule exists, both showing it and turning it off succeed and say nothing is
  // scheduled.
  const CliRun none = Run({"schedule"});
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_TRUE(none.out.contains("No cleaning is scheduled")) << none.out.toStdString();
  const CliRun offNone = Run({"schedule", "off"});
  EXPECT_EQ(offNone.exitCode, 0);
  EXPECT_TRUE(offNone.out.contains("No cleaning is scheduled")) << offNone.out.toStdString();

  const CliRun set = Run({"schedule", "weekly", "--recommended"});
  ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
  // No user manager runs in the test: the units are written and the way to start them is told.
  EXPECT_TRUE(set.out.contains("systemctl --user enable --now quillo-clean.timer")) << set.out.toStdString();
  EXPECT_TRUE(Unit("quillo-clean.timer").contains("\nOnCalendar=weekly\n"));
  ExpectUnitsVerify();

  // What "systemctl --user enable" would have added, and a recorded run.
  QDir().mkpath(UnitFolder() + "timers.target.wants");
  // The link stands in for what enabling adds under timers.target.wants; "off" must remove it too,
  // and FilesUnder lists symlinks, so a leftover link would show.
  ASSERT_TRUE(QFile::link(UnitFolder() + "quillo-clean.timer", UnitFolder() + "timers.target.wants/quillo-clean.timer"));
  ASSERT_EQ(RunService().exitCode, 0);
  // The run must leave a record under the state folder, so the later emptiness check proves that
  // "off" deletes it.
  ASSERT_FALSE(FilesUnder(StateHome()).isEmpty());

  const CliRun off = Run({"schedule", "off"});
  EXPECT_EQ(off.exitCode, 0) << off.err.toStdString();
  // Afterwards the config and state folders hold no files at all: no unit, enable link or run
  // record.
  EXPECT_EQ(FilesUnder(ConfigHome()), QStringList());
  EXPECT_EQ(FilesUnder(StateHome()), QStringList());
  EXPECT_TRUE(Run({"schedule"}).out.contains("No cleaning is scheduled"));
}

// The unit's command, read back as systemd reads it, cleans exactly the folder
// given, whatever characters its name holds; the run's totals are shown later.
TEST_F(ScheduleTest, ScheduledRunCleansTheGivenFolderAndItsTotalsAreShown) {
  // Each piece meets one rule of systemd's reading: "%" and a "%h" specifier, "$HOME" expansion,
  // both quote kinds, a backslash and a trailing ";"; an ExecStart escaped wrongly would read back
  // as another folder.
  const QByteArray folder = "odd 100% %h $HOME \"q\" 'a' back\\slash;";
  // old.tmp holds 3 bytes, which is where "(3 bytes)" in the later summary comes from; keep.txt
  // does not match the entry and must survive.
  MakeTreeFile(folder + "/old.tmp", "abc");
  MakeTreeFile(folder + "/keep.txt");
  const QString dir = TreeRoot() + QString::fromUtf8(folder);
  const CliRun set = Run({"schedule", "daily", "--ext", "--dir", dir, "--ext-entry", ".tmp"});
  ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
  ExpectUnitsVerify();

  const CliRun before = Run({"schedule"});
  EXPECT_TRUE(before.out.contains("Scheduled cleaning: daily")) << before.out.toStdString();
  EXPECT_TRUE(before.out.contains("--ext-entry=.tmp")) << before.out.toStdString();
  // No manager runs here, so the next run cannot be asked for, and no run is recorded yet.
  EXPECT_TRUE(before.out.contains("Next run: not known")) << before.out.toStdString();
  EXPECT_TRUE(before.out.contains("Last run: none yet")) << before.out.toStdString();

  const CliRun run = RunService();
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(TreeHas(folder + "/old.tmp"));
  EXPECT_TRUE(TreeHas(folder + "/keep.txt"));

  const CliRun after = Run({"schedule"});
  // These totals come from the record the service run left behind.
  EXPECT_TRUE(after.out.contains("Last run: ")) << after.out.toStdString();
  EXPECT_TRUE(after.out.contains("1 file deleted (3 bytes), 0 files left")) << after.out.toStdString();
}

TEST_F(ScheduleTest, SecondScheduleReplacesTheFirst) {
  ASSERT_EQ(Run({"schedule", "weekly", "--recommended"}).exitCode, 0);
  ASSERT_EQ(Run({"schedule", "monthly", "--categories=3,4"}).exitCode, 0);
  // The second schedule rewrites the same two files instead of adding a second pair.
  EXPECT_EQ(FilesUnder(UnitFolder()), QStringList({"quillo-clean.service", "quillo-clean.timer"}));
  EXPECT_EQ(LineValues(Unit("quillo-clean.timer"), "OnCalendar"), QStringList{"monthly"});
  const QStringList exec = LineValues(Unit("quillo-clean.service"), "ExecStart");
  ASSERT_EQ(exec.size(), 1);
  // mid(1) drops the binary path; the schedule inserts --yes itself between the verb and the
  // selection.
  EXPECT_EQ(UnitWords(exec.first(), true).mid(1), QStringList({"clean", "--yes", "--categories=3,4"}));
  const CliRun show = Run({"schedule"});
  // The selection is shown as it was given, on the line after the period.
  EXPECT_TRUE(show.out.contains("Scheduled cleaning: monthly\nSelection: --categories=3,4\n")) << show.out.toStdString();
}

// A unit of the same name that this program did not write is neither
// replaced nor removed.
TEST_F(ScheduleTest, ForeignUnitIsLeftAlone) {
  // Plain timer text written by the test, so the program cannot claim it as its own.
  const QByteArray foreign = "[Timer]\nOnCalendar=hourly\n";
  QDir().mkpath(UnitFolder());
  QFile file(UnitFolder() + "quillo-clean.timer");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(foreign);
  file.close();
  // Both replacing and removing are tried on the same file; each must exit 1 and leave the timer
  // byte for byte, with no service written beside it.
  for (const QStringList& args : {QStringList{"schedule", "weekly"}, QStringList{"schedule", "off"}}) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    const CliRun run = Run(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("not written by quillo-cli")) << run.err.toStdString();
    EXPECT_EQ(Unit("quillo-clean.timer"), foreign);
    EXPECT_EQ(FilesUnder(UnitFolder()), QStringList{"quillo-clean.timer"});
  }
}

// With a user manager running, the timer is enabled, asked for its next run
// and disabled through systemctl.
TEST_F(ScheduleTest, RunningManagerIsToldThroughSystemctl) {
  const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
  QDir().mkpath(runtime + "systemd");
  // A Unix socket bound at the runtime folder's systemd/private path stands for the running
  // manager; nothing ever connects, because systemctl below is a stub.
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = QFile::encodeName(runtime + "systemd/private");
  // The path must be strictly shorter than sun_path so the zeroed address keeps a terminating NUL
  // after the copy.
  ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

  const QString log = home.Root() + "systemctl.log";
  // The stub appends its arguments to the log and, when its second argument is "show", prints a
  // fixed time for the next-run query.
  home.Write("bin/systemctl", QByteArray("#!/bin/sh\necho \"$*\" >> '") + QFile::encodeName(log) +
                                  "'\n[ \"$2\" = show ] && echo 'Mon 2026-12-21 00:00:00 UTC'\nexit 0\n");
  QFile::setPermissions(home.Path("bin/systemctl"), QFile::ReadOwner | QFile::ExeOwner);
  // Putting the stub's folder first on PATH makes every systemctl the program starts resolve to
  // the stub.
  environment.insert("PATH", home.Path("bin") + u':' + environment.value("PATH"));

  EXPECT_EQ(Run({"schedule", "weekly", "--all"}).exitCode, 0);
  const CliRun show = Run({"schedule"});
  EXPECT_TRUE(show.out.contains("Next run: Mon 2026-12-21 00:00:00 UTC")) << show.out.toStdString();
  EXPECT_EQ(Run({"schedule", "off"}).exitCode, 0);
  ::close(listener);
  QFile calls(log);
  ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
  // The exact log fixes the order: reload then enable --now when scheduling, the show query when
  // displaying, and disable --now before a final reload when turning off.
  EXPECT_EQ(calls.readAll(),
            "--user daemon-reload\n"
            "--user enable --now quillo-clean.timer\n"
            "--user show --property=NextElapseUSecRealtime --value quillo-clean.timer\n"
            "--user disable --now quillo-clean.timer\n"
            "--user daemon-reload\n");
  EXPECT_EQ(FilesUnder(UnitFolder()), QStringList());
}
