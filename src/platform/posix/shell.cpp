#include "platform/shell.h"

#include "platform/file_names.h"
#include "platform/folders.h"
#include "platform/posix/spawn_detached.h"

#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool LooksLikeAddress(const QString& file) {
  const qsizetype colon = file.indexOf(u':');
  if (colon < 2) return false;  // not a scheme
  for (qsizetype i = 0; i < colon; ++i) {
    const QChar c = file.at(i);
    if (!c.isLetterOrNumber() && c != u'+' && c != u'-' && c != u'.') return false;
  }
  return !file.startsWith(u'/');
}

bool IsExecutableFile(const QByteArray& native, const struct stat& st) {
  return S_ISREG(st.st_mode) && ::access(native.constData(), X_OK) == 0;
}

}  // namespace

bool StartProgram(const QString& program, const QString& parameters) {
  bool ok = false;
  QList<QByteArray> argv{TextToNative(program, &ok)};
  if (!ok || argv.front().isEmpty()) return false;
  for (const QString& arg : QProcess::splitCommand(parameters)) {
    argv.append(TextToNative(arg, &ok));
    if (!ok) return false;
  }
  return posix::SpawnDetached(argv);
}

bool ShellOpen(const QString& file, const QString& parameters, int /*showCommand*/) {
  if (file.isEmpty()) return false;
  if (LooksLikeAddress(file)) return posix::SpawnDetached({"xdg-open", file.toUtf8()});
  bool ok = false;
  const QByteArray native = TextToNative(file, &ok);
  struct stat st;
  if (!ok || ::stat(native.constData(), &st) != 0) return false;
  // An absolute path, so that a name starting with "-" is never read as an
  // option of the program that starts it.
  const QString path = file.startsWith(u'/') ? file : CurrentFolder() + file;
  if (IsExecutableFile(native, st)) return StartProgram(path, parameters);
  return posix::SpawnDetached({"xdg-open", TextToNative(path)});
}

QString HelpDocumentName() { return QStringLiteral("help/index.html"); }

}  // namespace platform
