#include "util/text_utils.h"

#include <algorithm>

char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

QString TrimChars(const QString& text, QStringView chars) {
  if (chars.isEmpty()) return text;
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && chars.contains(text.at(first))) ++first;
  while (last > first && chars.contains(text.at(last - 1))) --last;
  return text.mid(first, last - first);
}

int CompareNoCase(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t ca = UpperAscii(a.at(i).unicode());
    const char16_t cb = UpperAscii(b.at(i).unicode());
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameTextNoCase(QStringView a, QStringView b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

QString SubString(const QString& text, qsizetype start, qsizetype count) {
  if (text.isEmpty() || count <= 0 || start >= text.size()) return {};
  start = std::max<qsizetype>(start, 0);
  count = std::min(count, text.size() - start);
  return text.mid(start, count);
}

QString CopyFrom(const QString& text, qsizetype start) {
  return SubString(text, start, text.size() - std::max<qsizetype>(start, 0));
}

qsizetype FindSubString(QStringView text, QStringView part) {
  if (text.isEmpty() || part.isEmpty()) return -1;
  return text.indexOf(part);
}

QStringList SplitByChars(QStringView text, QStringView delimiters) {
  static constexpr char16_t kBlank[] = u" ";
  const QStringView set = delimiters.isEmpty() ? QStringView(kBlank) : delimiters;
  QStringList pieces;
  qsizetype begin = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !set.contains(text.at(i))) continue;
    if (i > begin) pieces.append(text.mid(begin, i - begin).toString());
    begin = i + 1;
  }
  return pieces;
}

QString DeleteAt(const QString& text, qsizetype index, qsizetype count) {
  if (index < 0 || count <= 0 || index >= text.size()) return text;
  QString result = text;
  result.remove(index, count);
  return result;
}
