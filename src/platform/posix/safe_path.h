#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Paths opened one real folder at a time: every component is opened relative
// to the previous one with O_NOFOLLOW | O_DIRECTORY, so no symlink anywhere
// in the path is ever followed.
namespace platform {

// The native components of an absolute path ("/a//b/" gives a, b). False for
// a relative path, a "." or ".." component, or text no native name can carry.
bool SplitAbsolutePath(const QString& path, std::vector<QByteArray>* components);

// Opens the folder made of the first count components, from "/". The last
// folder is opened with lastFlags (O_RDONLY for reading it, O_PATH for using
// it as a base only); O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC are always added.
// Returns the descriptor, or -1 with errno set (ENOTDIR or ELOOP: a component
// is a symlink or not a folder).
int OpenFolderComponents(const std::vector<QByteArray>& components, size_t count, int lastFlags);

// OpenFolderComponents over a whole folder path; -1 with errno EINVAL for a
// path SplitAbsolutePath refuses.
int OpenFolderPath(const QString& path, int lastFlags);

}  // namespace platform
