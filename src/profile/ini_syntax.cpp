#include "profile/ini_syntax.h"

#include <algorithm>

namespace {

bool HasLineBreakOrNul(QStringView text) {
  for (QChar c : text) {
    if (c == u'\r' || c == u'\n' || c == u'\0') return true;
  }
  return false;
}

int HexDigitValue(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

std::optional<qint32> ParseHex(QStringView digits) {
  if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
  quint32 value = 0;
  for (QChar c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value << 4 | quint32(digit);
  }
  return static_cast<qint32>(value);
}

std::optional<qint32> ParseDecimal(QStringView text) {
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) text = text.sliced(1);
  if (text.isEmpty()) return std::nullopt;
  const qint64 limit = negative ? 2147483648LL : 2147483647LL;
  qint64 value = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<qint32>(negative ? -value : value);
}

}  // namespace

bool IsIniBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

QStringView TrimIniBlanks(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsIniBlank(text[begin])) ++begin;
  while (end > begin && IsIniBlank(text[end - 1])) --end;
  return text.sliced(begin, end - begin);
}

QString FoldIniName(QString name) {
  auto isUpper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
  const QStringView view(name);
  const qsizetype first = std::find_if(view.begin(), view.end(), isUpper) - view.begin();
  for (qsizetype i = first; i < name.size(); ++i) {
    if (isUpper(name[i])) name[i] = QChar(name[i].unicode() + (u'a' - u'A'));
  }
  return name;
}

QString TrimTrailingIniBlanks(QStringView text) {
  qsizetype end = text.size();
  while (end > 0 && IsIniBlank(text[end - 1])) --end;
  return text.first(end).toString();
}

QString UnquoteIniValue(QStringView raw) {
  const QStringView value = TrimIniBlanks(raw);
  const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                      value.back() == value.front();
  return (quoted ? value.sliced(1, value.size() - 2) : value).toString();
}

std::optional<qint32> ParseIniInteger(QStringView text) {
  if (text.startsWith(u"0x", Qt::CaseInsensitive)) return ParseHex(text.sliced(2));
  if (text.startsWith(u'$')) return ParseHex(text.sliced(1));
  return ParseDecimal(text);
}

bool IsValidIniSection(QStringView section) {
  return !HasLineBreakOrNul(section) && !section.contains(u']');
}

bool IsIniKeyName(QStringView key) {
  return !HasLineBreakOrNul(key) && !key.contains(u'=') && !key.startsWith(u'[') &&
         !key.startsWith(u';');
}

bool IsValidIniKey(QStringView key) {
  return !key.isEmpty() && IsIniKeyName(key);
}

bool IsValidIniValue(QStringView value) {
  return !HasLineBreakOrNul(value);
}
