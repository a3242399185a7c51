#pragma once

#include <QByteArray>
#include <QString>

class TZKRAppOptions;

// The options as the options file holds them: UTF-16 little-endian with a
// byte-order mark, no indentation.
QByteArray OptionsXmlBytes(const TZKRAppOptions& options);

// Replaces the file with the options through a temporary file in the same
// folder, flushed to disk and renamed over it: a failed or interrupted save
// leaves the old file as it was. The folder must exist.
bool WriteOptionsXml(const QString& fileName, const TZKRAppOptions& options);
