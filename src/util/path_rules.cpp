#include "util/path_rules.h"

#include "util/text_utils.h"

namespace {

bool IsAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool HasDoubledChar(QStringView text, QChar c) {
  for (qsizetype i = 1; i < text.size(); ++i)
    if (text.at(i) == c && text.at(i - 1) == c) return true;
  return false;
}

bool ContainsAny(QStringView text, QStringView chars) {
  for (QChar c : text)
    if (chars.contains(c)) return true;
  return false;
}

constexpr QChar kNul(u'\0');

}  // namespace

const PathRules& PathRules::Windows() {
  static constexpr PathRules rules(Style::Windows);
  return rules;
}

const PathRules& PathRules::Posix() {
  static constexpr PathRules rules(Style::Posix);
  return rules;
}

const PathRules& PathRules::Host() {
#ifdef _WIN32
  return Windows();
#else
  return Posix();
#endif
}

bool PathRules::IsDelimiter(QChar c) const {
  if (style_ == Style::Windows) return c == u'\\' || c == u':';
  return c == u'/';
}

qsizetype PathRules::LastDelimiter(QStringView path) const {
  for (qsizetype i = path.size() - 1; i >= 0; --i)
    if (IsDelimiter(path.at(i))) return i;
  return -1;
}

bool PathRules::SamePath(QStringView a, QStringView b) const {
  if (style_ == Style::Windows) return SameTextNoCase(a, b);
  return a == b;
}

QString PathRules::IncludeBackslash(const QString& path) const {
  if (path.isEmpty() || path.endsWith(Separator())) return path;
  return path + Separator();
}

QString PathRules::ExcludeBackslash(const QString& path) const {
  if (path.endsWith(Separator())) return path.left(path.size() - 1);
  return path;
}

QString PathRules::FolderOf(const QString& path) const {
  return IncludeBackslash(path.left(LastDelimiter(path) + 1));
}

QString PathRules::TrimmedFileName(const QString& path) const {
  return path.mid(LastDelimiter(path) + 1).trimmed();
}

QString PathRules::DriveOf(const QString& path) const {
  if (style_ == Style::Posix) return {};
  if (path.size() >= 2 && path.at(1) == u':' && IsAsciiLetter(path.at(0))) return path.left(2);
  if (!path.startsWith(QStringLiteral("\\\\"))) return {};
  // "\\server\share": up to the separator after the share name.
  const qsizetype serverEnd = path.indexOf(u'\\', 2);
  if (serverEnd < 0) return path;
  const qsizetype shareEnd = path.indexOf(u'\\', serverEnd + 1);
  return shareEnd < 0 ? path : path.left(shareEnd);
}

QString PathRules::BaseNameOf(const QString& path) const {
  const QString name = path.mid(LastDelimiter(path) + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name : name.left(dot);
}

bool PathRules::IsValidPath(const QString& path, bool absolute) const {
  const QString folder = FolderOf(path);
  if (!folder.isEmpty()) {
    const bool ok = style_ == Style::Windows ? IsValidFolderWindows(folder, absolute)
                                             : IsValidFolderPosix(folder, absolute);
    if (!ok) return false;
  }
  return IsValidName(TrimmedFileName(path));
}

bool PathRules::IsValidFolderWindows(QStringView folder, bool absolute) const {
  if (HasDoubledChar(folder, u'\\')) return false;
  if (absolute) {
    if (folder.size() < 3 || !IsAsciiLetter(folder.at(0)) || folder.at(1) != u':' ||
        folder.at(2) != u'\\')
      return false;
    return !ContainsAny(folder.mid(3), u"\"*/:<>?|");
  }
  if (folder.size() >= 2 && folder.at(1) == u':' && !IsAsciiLetter(folder.at(0))) return false;
  for (qsizetype i = 0; i < folder.size(); ++i)
    if (folder.at(i) == u':' && i != 1) return false;
  return !ContainsAny(folder, u"\"*/<>?|");
}

bool PathRules::IsValidFolderPosix(QStringView folder, bool absolute) const {
  if (absolute && !folder.startsWith(u'/')) return false;
  return !HasDoubledChar(folder, u'/') && !folder.contains(kNul);
}

bool PathRules::IsValidName(QStringView name) const {
  if (style_ == Style::Windows) return !ContainsAny(name, u"\"*/:<>?\\|");
  return !name.contains(u'/') && !name.contains(kNul);
}
