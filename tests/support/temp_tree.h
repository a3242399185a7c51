#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A real temporary folder for a test, removed with the object.
class TempTree {
public:
  TempTree();
  // Path of the folder, with trailing "/".
  QString Root() const;
  // Absolute path of a relative name inside the tree.
  QString Path(const QString& relative) const;
  // Writes bytes to a relative file, creating parent folders.
  QString Write(const QString& relative, const QByteArray& bytes) const;
  QByteArray Read(const QString& relative) const;

private:
  QTemporaryDir dir_;
};
