#include "localisation/section_values.h"

#include "profile/ini_file.h"
#include "profile/ini_syntax.h"

TSectionValues::TSectionValues(const TZunIniFile& AIniFile, const QString& ASection) {
  // The file already gives each key once, by its first spelling.
  for (auto& [key, value] : ReadSectionPairs(AIniFile, ASection)) {
    FValues.insert(FoldIniName(std::move(key)), std::move(value));
  }
}

std::optional<QString> TSectionValues::Find(const QString& AKey) const {
  const QStringView key = TrimIniBlanks(AKey);
  // A name no key line can carry is never found, as in the file's own lookup.
  if (!IsIniKeyName(key)) return std::nullopt;
  const auto found = FValues.constFind(FoldIniName(key.toString()));
  if (found == FValues.cend()) return std::nullopt;
  return *found;
}
