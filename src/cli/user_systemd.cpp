#include "cli/user_systemd.h"

#include "platform/folders.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace user_systemd {
namespace {

constexpr int kTimeoutMs = 30000;

}  // namespace

QString UnitFolder() {
  const QString config = platform::ConfigHomeFolder();
  return config.isEmpty() ? config : config + QStringLiteral("systemd/user/");
}

bool ManagerRunning() {
  const QString runtime = platform::RuntimeFolder();
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("systemd/private"));
}

CallResult Systemctl(const QStringList& args) {
  CallResult result;
  const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
  if (program.isEmpty()) {
    result.error = QStringLiteral("systemctl was not found");
    return result;
  }
  QProcess process;
  process.start(program, QStringList{QStringLiteral("--user")} + args);
  process.closeWriteChannel();
  if (!process.waitForFinished(kTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    result.error = QStringLiteral("systemctl --user %1 did not finish").arg(args.join(u' '));
    return result;
  }
  result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  if (!result.ok) {
    const QString said = QString::fromUtf8(process.readAllStandardError()).trimmed();
    result.error = QStringLiteral("systemctl --user %1 failed%2")
                       .arg(args.join(u' '), said.isEmpty() ? QString() : QStringLiteral(": ") + said);
  }
  return result;
}

}  // namespace user_systemd
