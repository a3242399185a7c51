#pragma once

#include <QString>
#include <QStringView>

// One of the two path rule sets. Windows: "\" and ":" delimit, drive letters,
// reserved characters. POSIX: only "/" delimits; "\" and ":" are ordinary
// name characters and absolute paths begin at the root.
class PathRules {
public:
  enum class Style { Windows, Posix };

  static const PathRules& Windows();
  static const PathRules& Posix();
  static const PathRules& Host();

  QChar Separator() const { return style_ == Style::Windows ? QChar(u'\\') : QChar(u'/'); }
  bool IsDelimiter(QChar c) const;

  QString IncludeBackslash(const QString& path) const;
  QString ExcludeBackslash(const QString& path) const;
  QString FolderOf(const QString& path) const;
  QString TrimmedFileName(const QString& path) const;
  QString DriveOf(const QString& path) const;
  QString BaseNameOf(const QString& path) const;
  bool IsValidPath(const QString& path, bool absolute) const;
  // Whether two folder or file paths name the same entry by their text:
  // Windows folds ASCII letters (CompareNoCase); POSIX file systems keep
  // "Temp" and "temp" apart, so the text must match exactly.
  bool SamePath(QStringView a, QStringView b) const;

private:
  explicit constexpr PathRules(Style style) : style_(style) {}
  qsizetype LastDelimiter(QStringView path) const;
  bool IsValidFolderWindows(QStringView folder, bool absolute) const;
  bool IsValidFolderPosix(QStringView folder, bool absolute) const;
  bool IsValidName(QStringView name) const;

  Style style_;
};
