#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with the bytes atomically: a temporary file in the same
// folder is written, synced to disk and renamed over the old one, so a reader
// sees the old or the new content, never a mix, and a failed or interrupted
// write leaves the old file as it was. Does not create a missing folder.
bool WriteFileAtomically(const QString& fileName, const QByteArray& bytes);
