#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> ReadIniFile(const QString& fileName);
