#pragma once

#include <QFile>
#include <QString>

namespace platform {

// Opens path into file the way QFile::open would, except that a symlink at
// path is never followed and anything but a regular file is refused (a FIFO
// planted there cannot block the caller either). WriteOnly and ReadWrite
// create a missing file. On failure errno tells why (ELOOP for a symlink,
// EINVAL for another kind of file) and file stays closed. The file then has
// no name: callers that remove or rename it keep the path themselves.
bool OpenNoFollow(QFile& file, const QString& path, QIODevice::OpenMode mode);

// A private copy of a downloaded program: the bytes of file, opened without
// following a symlink, copied into a new folder that only this user may
// enter (mode 0700, made by mkdtemp in the temporary folder), under the same
// name and without execute permission. What is checked and started is this
// copy, which nobody else can swap. Empty when any step fails.
QString PrivateProgramCopy(const QString& file);

// Removes a copy made by PrivateProgramCopy and its folder.
void RemovePrivateProgramCopy(const QString& copy);

}  // namespace platform
