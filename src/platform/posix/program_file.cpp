#include "platform/program_file.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_names.h"
#include "platform/posix/spawn_detached.h"
#include "platform/posix/unique_fd.h"
#include "platform/shell.h"

namespace platform {
namespace {

constexpr int kQueryTimeoutMs = 5000;

// The MIME types a Windows program file is known by to the desktop's
// databases, oldest name first.
const char* const kWindowsProgramTypes[] = {"application/x-ms-dos-executable", "application/x-msdownload",
                                            "application/vnd.microsoft.portable-executable"};

enum class FileKind { fkNative, fkWindows, fkUnknown };

FileKind KindOf(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return FileKind::fkUnknown;
  const QByteArray head = in.read(4);
  if (head.startsWith("MZ")) return FileKind::fkWindows;
  if (head == "\x7f" "ELF" || head.startsWith("#!")) return FileKind::fkNative;
  return FileKind::fkUnknown;
}

// The desktop entry the user's desktop opens a Windows program with, asked
// of the desktop's own tool; empty when none is set up (or no tool).
QString DesktopHandler() {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (tool.isEmpty()) return {};
  for (const char* type : kWindowsProgramTypes) {
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(type)});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
      query.kill();
      query.waitForFinished();
      continue;
    }
    const QString entry = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    if (query.exitCode() == 0 && entry.endsWith(QStringLiteral(".desktop"))) return entry;
  }
  return {};
}

ProgramStart Spawned(bool AStarted) { return AStarted ? ProgramStart::psStarted : ProgramStart::psFailed; }

}  // namespace

ProgramStart StartProgramFile(const QString& file) {
  // An absolute path, so that a name starting with "-" is never an option.
  if (!file.startsWith(u'/')) return ProgramStart::psFailed;
  switch (KindOf(file)) {
    case FileKind::fkNative: return Spawned(StartProgram(file, QString()));
    case FileKind::fkUnknown: return ProgramStart::psFailed;
    case FileKind::fkWindows: break;
  }
  const QByteArray native = TextToNative(file);
  if (!DesktopHandler().isEmpty()) return Spawned(posix::SpawnDetached({"xdg-open", native}));
  const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
  if (!wine.isEmpty()) return Spawned(posix::SpawnDetached({TextToNative(wine), native}));
  return ProgramStart::psNoHandler;
}

bool SetExecutable(const QString& file, bool executable) {
  bool ok = false;
  const QByteArray native = TextToNative(file, &ok);
  if (!ok) return false;
  UniqueFd fd(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const mode_t exec = S_IXUSR | S_IXGRP | S_IXOTH;
  // Execute bits only where the file may be read, as chmod +x would grant.
  const mode_t readers = (st.st_mode & S_IRUSR ? S_IXUSR : 0) | (st.st_mode & S_IRGRP ? S_IXGRP : 0) |
                         (st.st_mode & S_IROTH ? S_IXOTH : 0);
  const mode_t mode = executable ? (st.st_mode | readers) : (st.st_mode & ~exec);
  return ::fchmod(fd.Get(), mode & 07777) == 0;
}

bool IsExecutable(const QString& file) {
  bool ok = false;
  const QByteArray native = TextToNative(file, &ok);
  struct stat st;
  return ok && ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR) != 0;
}

}  // namespace platform
