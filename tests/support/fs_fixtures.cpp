#include "support/fs_fixtures.h"

#include "platform/file_names.h"

#include <errno.h>
#include <fcntl.h>
#include <dirent.h>
#include <grp.h>
#include <signal.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace fs_fixtures {
namespace {

void Check(bool ok, const char* what, const QByteArray& path) {
  if (!ok)
    throw std::runtime_error(std::string(what) + " " + path.toStdString() + ": " + strerror(errno));
}

bool ChownRecursive(const QByteArray& path, uid_t uid, gid_t gid) {
  if (::lchown(path.constData(), uid, gid) != 0) return false;
  struct stat st;
  if (::lstat(path.constData(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return true;
  DIR* dir = ::opendir(path.constData());
  if (!dir) return false;
  bool ok = true;
  while (const dirent* e = ::readdir(dir)) {
    if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
    ok = ChownRecursive(path + '/' + e->d_name, uid, gid) && ok;
  }
  ::closedir(dir);
  return ok;
}

}  // namespace

QByteArray Native(const QString& path) { return platform::TextToNative(path); }

void MakeFolder(const QByteArray& path, mode_t mode) {
  Check(::mkdir(path.constData(), mode) == 0, "mkdir", path);
  Check(::chmod(path.constData(), mode) == 0, "chmod", path);
}

void MakeFile(const QByteArray& path, const QByteArray& bytes, mode_t mode) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Check(fd >= 0, "create", path);
  const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
  ::close(fd);
  Check(written, "write", path);
  Check(::chmod(path.constData(), mode) == 0, "chmod", path);
}

void MakeSymlink(const QByteArray& target, const QByteArray& path) {
  Check(::symlink(target.constData(), path.constData()) == 0, "symlink", path);
}

void MakeFifo(const QByteArray& path) { Check(::mkfifo(path.constData(), 0644) == 0, "mkfifo", path); }

void MakeSocket(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  Check(size_t(path.size()) < sizeof address.sun_path, "socket path too long", path);
  memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  Check(fd >= 0, "socket", path);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  Check(bound, "bind", path);
}

platform::FileIdentity IdentityOf(const QByteArray& path) {
  struct stat st {};
  ::lstat(path.constData(), &st);
  platform::FileKind kind = platform::FileKind::Other;
  if (S_ISREG(st.st_mode)) kind = platform::FileKind::Regular;
  if (S_ISDIR(st.st_mode)) kind = platform::FileKind::Directory;
  if (S_ISLNK(st.st_mode)) kind = platform::FileKind::Symlink;
  return {quint64(st.st_dev), quint64(st.st_ino), kind};
}

bool Exists(const QByteArray& path) {
  struct stat st;
  return ::lstat(path.constData(), &st) == 0;
}

void ChownTree(const QByteArray& path, uid_t uid, gid_t gid) {
  Check(ChownRecursive(path, uid, gid), "chown", path);
}

void RemoveContents(const QByteArray& folder) {
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  ::chmod(folder.constData(), 0700);
  while (const dirent* e = ::readdir(dir)) {
    if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
    const QByteArray path = folder + '/' + e->d_name;
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      RemoveContents(path);
      ::rmdir(path.constData());
    } else {
      ::unlink(path.constData());
    }
  }
  ::closedir(dir);
}

bool IsRoot() { return ::geteuid() == 0; }

int RunAs(uid_t uid, gid_t gid, const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(254);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == 254 ? -1 : WEXITSTATUS(status);
}

HeldOpen::HeldOpen(const QByteArray& path) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], 1);
    ::execl("/bin/sh", "sh", "-c", "exec 3<\"$1\" || exit 1; echo ready; exec sleep 30", "sh",
            path.constData(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  char buffer[8] = {};
  ready_ = pid_ > 0 && ::read(out[0], buffer, 5) == 5 && memcmp(buffer, "ready", 5) == 0;
  ::close(out[0]);
}

HeldOpen::~HeldOpen() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace fs_fixtures
