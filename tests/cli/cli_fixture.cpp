/*
 * Builds the fixture that runs quillo-cli end to end. The constructor points the program,
 * temporary, home and XDG folders into fresh trees through a private environment. Start launches
 * the built binary with that environment, working in the test tree. Run waits for that process and
 * gathers its exit status and both output streams into a CliRun, whose Json parses stdout. The
 * free helpers poll /proc for a signal handler and flatten report arrays into sets of paths.
 */
#include "cli_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <memory>

#include <sys/stat.h>

namespace {

// One minute per run. A run still going after that is killed and recorded as a test failure.
constexpr int kTimeoutMs = 60000;

}  // namespace

QJsonObject CliRun::Json() const {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(out, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                   << out.toStdString();
  EXPECT_TRUE(document.isObject());
  return document.object();
}

CliTest::CliTest() : environment(QProcessEnvironment::systemEnvironment()) {
  environment.insert(QStringLiteral("QUILLO_PROGRAM_FOLDER"), program.Root());
  // The files the tests make are all fresh; a test of the age rule writes its own.
  program.Write(QStringLiteral("Config/Config.ini"), "[Quillo]\r\nTempMinAgeHours=0\r\n");
  environment.insert(QStringLiteral("TMPDIR"), tmp.Root());
  environment.insert(QStringLiteral("HOME"), home.Root());
  // A private runtime folder too: no user service manager of the machine is seen.
  for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
    // Each XDG variable gets a folder under home named after itself in lower case. For example,
    // XDG_CACHE_HOME becomes <home>xdg_cache_home/.
    const QString folder = home.Root() + QString::fromLatin1(name).toLower() + u'/';
    QDir().mkpath(folder);
    environment.insert(QString::fromLatin1(name), folder);
  }
  // Owner-only access (0700), the mode the XDG base directory spec requires of the runtime folder.
  QFile::setPermissions(environment.value(QStringLiteral("XDG_RUNTIME_DIR")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcess* CliTest::Start(const QStringList& args) const {
  auto* process = new QProcess;
  process->setProcessEnvironment(environment);
  process->setWorkingDirectory(tree.Root());
  process->start(QStringLiteral(QUILLO_CLI_BINARY), args);
  process->closeWriteChannel();  // standard input: a pipe at its end, never a terminal
  return process;
}

CliRun CliTest::Run(const QStringList& args) const {
  std::unique_ptr<QProcess> process(Start(args));
  CliRun run;
  // After a timeout the process is killed and then reaped, so the status and output read below
  // come from a finished process.
  if (!process->waitForFinished(kTimeoutMs)) {
    process->kill();
    process->waitForFinished();
    ADD_FAILURE() << "quillo-cli did not finish: " << args.join(u' ').toStdString();
  }
  // QProcess gives a meaningful exitCode only after a normal exit, so crashed tells the test which
  // case it got.
  run.crashed = process->exitStatus() != QProcess::NormalExit;
  run.exitCode = process->exitCode();
  run.out = process->readAllStandardOutput();
  run.err = process->readAllStandardError();
  return run;
}

QByteArray CliTest::MakeTreeFile(const QByteArray& relative, const QByteArray& bytes, mode_t mode) const {
  const QByteArray path = fs_fixtures::Native(tree.Root()) + relative;
  // The parents are the text before the last slash. For example, <root>sub/deep/b.TMP makes
  // <root>sub/deep.
  const qsizetype slash = path.lastIndexOf('/');
  QDir().mkpath(QString::fromUtf8(path.left(slash)));
  fs_fixtures::MakeFile(path, bytes, mode);
  return path;
}

bool CliTest::TreeHas(const QByteArray& relative) const {
  return fs_fixtures::Exists(fs_fixtures::Native(tree.Root()) + relative);
}

bool WaitUntilCatching(qint64 pid, int signal) {
  // SigCgt is a hexadecimal mask with bit n-1 set when signal n is caught. For SIGINT (2) that bit
  // is 0x2.
  const quint64 bit = quint64(1) << (signal - 1);
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10000) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // A status file that cannot be opened ends the wait at once with false.
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (!line.startsWith("SigCgt:")) continue;
      bool ok = false;
      if (line.mid(7).trimmed().toULongLong(&ok, 16) & bit) return true;
    }
    // Polls about every millisecond until ten seconds have passed.
    QThread::msleep(1);
  }
  return false;
}

QSet<QString> StringSet(const QJsonValue& array) {
  QSet<QString> set;
  for (const QJsonValue& value : array.toArray()) set.insert(value.toString());
  return set;
}

QSet<QString> ReportedPaths(const QJsonObject& report) {
  QSet<QString> paths;
  for (const QJsonValue& category : report.value(u"categories").toArray())
    paths.unite(StringSet(category.toObject().value(u"paths")));
  return paths;
}
