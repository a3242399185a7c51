#include "platform/folders.h"

#include "platform/file_names.h"
#include "platform/posix/folder_text.h"

#include <QDir>

#include <limits.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

bool IsDirectory(const char* path) {
  struct stat st;
  return path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

QString EnvPath(const char* name) {
  const char* value = ::getenv(name);
  return value ? NativeToText(value) : QString();
}

// An XDG base folder: the variable when it holds an absolute path, else the
// fallback under the home folder.
QString XdgFolder(const char* variable, const QString& fallback) {
  const QString value = EnvPath(variable);
  if (value.startsWith(u'/')) return WithSeparator(value);
  const QString home = HomeFolder();
  return home.isEmpty() ? QString() : home + fallback;
}

QString SpecialFolderText(int csidl) {
  switch (csidl) {
    case CSIDL_INTERNET_CACHE: return XdgFolder("XDG_CACHE_HOME", QStringLiteral(".cache/"));
    case CSIDL_APPDATA: return ConfigHomeFolder();
    case CSIDL_RECENT: {
      const QString data = DataHomeFolder();
      return data.isEmpty() ? data : data + QStringLiteral("RecentDocuments/");
    }
    default: return {};  // no Windows folder, nothing else mapped
  }
}

// A program folder that is a portable copy rather than an installation.
bool KeepsItsOwnFiles(const QString& programFolder) {
  if (!programFolder.startsWith(u'/') || programFolder.startsWith(QStringLiteral("/usr/"))) return false;
  bool ok = false;
  const QByteArray native = TextToNative(programFolder, &ok);
  return ok && IsDirectory(native.constData()) && ::access(native.constData(), W_OK) == 0;
}

QString UserFolderOr(const QString& programFolder, int csidl, const QString& name) {
  if (KeepsItsOwnFiles(programFolder)) return WithSeparator(programFolder);
  const QString base = SpecialFolderText(csidl);
  return base.isEmpty() ? QString() : base + name + u'/';
}

}  // namespace

QString SettingsFolderOf(const QString& programFolder) {
  return UserFolderOr(programFolder, CSIDL_APPDATA, QStringLiteral("quillo"));
}

QString DownloadFolderOf(const QString& programFolder) {
  return UserFolderOr(programFolder, CSIDL_INTERNET_CACHE, QStringLiteral("karbin"));
}

QString TempFolder() {
  const char* tmp = ::getenv("TMPDIR");
  if (tmp && *tmp == '/' && IsDirectory(tmp)) return WithSeparator(NativeToText(tmp));
  return QStringLiteral("/tmp/");
}

QString CurrentFolder() {
  std::vector<char> buffer(PATH_MAX);
  if (!::getcwd(buffer.data(), buffer.size())) return {};
  return WithSeparator(NativeToText(buffer.data()));
}

QString HomeFolder() {
  QString home = EnvPath("HOME");
  if (!home.startsWith(u'/')) {
    const passwd* pw = ::getpwuid(::geteuid());
    home = pw ? NativeToText(pw->pw_dir) : QString();
  }
  return home.startsWith(u'/') ? WithSeparator(home) : QString();
}

QString DataHomeFolder() { return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share/")); }
QString ConfigHomeFolder() { return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config/")); }
QString StateHomeFolder() { return XdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state/")); }

QString RuntimeFolder() {
  const QString value = EnvPath("XDG_RUNTIME_DIR");
  return value.startsWith(u'/') ? WithSeparator(value) : QString();
}

QString ProgramFile() {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  return NativeToText(QByteArrayView(buffer.data(), n));
}

QString ProgramFolder() {
  const QString exe = ProgramFile();
  return exe.left(exe.lastIndexOf(u'/') + 1);
}

QString SpecialFolder(int csidl, bool create) {
  const QString folder = SpecialFolderText(csidl);
  if (!folder.isEmpty() && create) {
    bool ok = false;
    const QByteArray native = TextToNative(folder, &ok);
    if (ok && !IsDirectory(native.constData())) QDir().mkpath(folder);
  }
  return folder;
}

}  // namespace platform
