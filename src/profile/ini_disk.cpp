#include "profile/ini_disk.h"

#include "util/atomic_file.h"

#include <QFile>

TIniDiskState StatIniFile(const QString& fileName) { return platform::StampOf(fileName); }

std::optional<QByteArray> ReadIniFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

bool SaveIniFile(const QString& fileName, const QByteArray& bytes) {
  return WriteFileAtomically(fileName, bytes);
}
