#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

TempTree::TempTree() {
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
}

QString TempTree::Root() const { return dir_.path() + QLatin1Char('/'); }

QString TempTree::Path(const QString& relative) const { return Root() + relative; }

QString TempTree::Write(const QString& relative, const QByteArray& bytes) const {
  const QString path = Path(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write test file");
  return path;
}

QByteArray TempTree::Read(const QString& relative) const {
  QFile f(Path(relative));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
