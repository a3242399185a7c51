#pragma once

#include <QHash>
#include <QString>
#include <optional>

class TZunIniFile;

// The values of one section of a pack file, read in one pass and looked up by
// key as the file itself matches keys (blanks trimmed, ASCII letters without
// regard to case, the first spelling of a duplicate). A pack has a hundred
// and more keys; asking the file for each would check it on disk each time.
class TSectionValues {
 public:
  TSectionValues(const TZunIniFile& AIniFile, const QString& ASection);

  // The value as TZunIniFile::ReadString gives it; nothing when the section
  // lacks the key.
  std::optional<QString> Find(const QString& AKey) const;

 private:
  QHash<QString, QString> FValues;  // folded key -> value
};
