#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// An INI ("profile") file with the semantics of the Windows profile functions
// and of the INI object built on them:
//  - sections and keys match without regard to ASCII letter case; the first
//    occurrence of a duplicated section or key wins;
//  - values are read with surrounding blanks trimmed and one pair of enclosing
//    quotes ('...' or "...") removed;
//  - UTF-16 LE with BOM is read and written as such; anything else is read as
//    UTF-8 (BOM optional) or, when not valid UTF-8, as Windows-1252, and is
//    written back in the encoding it was read in; a new file is UTF-8;
//  - a write changes only the line it writes, every other byte stays; the file
//    is replaced atomically (temporary file + rename).
// The file is parsed once and parsed again only when it changed on disk.
class TZunIniFile {
public:
  explicit TZunIniFile(const QString& fileName);
  ~TZunIniFile();
  TZunIniFile(const TZunIniFile&) = delete;
  TZunIniFile& operator=(const TZunIniFile&) = delete;

  QString FileName() const;

  QString ReadString(const QString& section, const QString& key, const QString& def) const;
  // Decimal, "0x" or "$" hexadecimal (32 bits); anything else gives def.
  qint32 ReadInteger(const QString& section, const QString& key, qint32 def) const;
  // ReadInteger(section, key, def ? 1 : 0) != 0.
  bool ReadBool(const QString& section, const QString& key, bool def) const;

  // Returns false when the file cannot be written or the text would break the
  // file's structure (a line break or NUL anywhere, "=" in a key, "]" in a
  // section name); nothing is written then.
  bool WriteString(const QString& section, const QString& key, const QString& value);
  bool WriteInteger(const QString& section, const QString& key, qint32 value);
  bool WriteBool(const QString& section, const QString& key, bool value);

  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;
  // Section names in file order.
  QStringList ReadSections() const;
  // Keys of a section in file order (first spelling of a duplicate).
  QStringList ReadSection(const QString& section) const;
  // "key=value" for each key of ReadSection, the value as ReadString gives it.
  QStringList ReadSectionValues(const QString& section) const;

  bool EraseSection(const QString& section);
  bool DeleteKey(const QString& section, const QString& key);

private:
  class Impl;
  std::unique_ptr<Impl> d;
};

// One key of a section with its value as ReadString gives it.
struct TIniKeyValue {
  QString key;
  QString value;
};

// The keys of a section in file order (first spelling of a duplicate) with
// their values, from one read of the file instead of one per key.
std::vector<TIniKeyValue> ReadSectionPairs(const TZunIniFile& file, const QString& section);
