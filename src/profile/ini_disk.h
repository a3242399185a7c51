#pragma once

#include "platform/file_stamp.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The disk state of the file, compared to see that another writer replaced or
// changed it since it was parsed.
using TIniDiskState = platform::FileStamp;

TIniDiskState StatIniFile(const QString& fileName);

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> ReadIniFile(const QString& fileName);

// Replaces the file atomically (a temporary file in the same folder renamed
// over it), so a reader sees the old or the new bytes, never a mix. Does not
// create a missing folder.
bool SaveIniFile(const QString& fileName, const QByteArray& bytes);
