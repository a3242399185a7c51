#pragma once

#include "platform/file_entry.h"

#include <QString>
#include <QtGlobal>

// Configured folders such as $TMPDIR or ~/.cache may legitimately be symlinks;
// the walker refuses any path that passes through one. A scan resolves its
// configured root once, when it starts, and walks the real folder; below that
// root nothing is ever followed.
namespace platform {

// The real folder behind an absolute path, ending with "/": every symlink in
// it resolved. Empty when the path is relative or empty, or does not lead to
// an existing folder. identity (when given) receives the folder's identity.
QString RealFolder(const QString& path, FileIdentity* identity = nullptr);

// The effective user id of this process: the owner whose entries the
// temporary-files category may list.
quint32 CurrentUserId();

}  // namespace platform
