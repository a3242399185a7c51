#include "profile/ini_line.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "profile/ini_syntax.h"

namespace {

// The code units of a line, in either width, read in place.
class TUnits {
public:
  TUnits(const QByteArray& bytes, TIniEncoding encoding)
      : data_(bytes.constData()), unit_(IniUnitSize(encoding)) {}

  qsizetype Size() const { return unit_; }
  char16_t At(qsizetype pos) const {
    return unit_ == 1 ? char16_t(uchar(data_[pos])) : qFromLittleEndian<quint16>(data_ + pos);
  }
  bool IsBlankAt(qsizetype pos) const { return IsIniBlank(QChar(At(pos))); }
  // Offset of the first unit c in [pos, end), or end.
  qsizetype Find(char16_t c, qsizetype pos, qsizetype end) const {
    if (unit_ == 1) {
      const void* found = std::memchr(data_ + pos, c, size_t(end - pos));
      return found ? static_cast<const char*>(found) - data_ : end;
    }
    while (pos < end && At(pos) != c) pos += unit_;
    return pos;
  }
  void Trim(qsizetype& begin, qsizetype& end) const {
    while (begin < end && IsBlankAt(begin)) begin += unit_;
    while (end > begin && IsBlankAt(end - unit_)) end -= unit_;
  }

private:
  const char* data_;
  qsizetype unit_;
};

QString DecodeTrimmed(const QByteArray& bytes, TIniEncoding encoding, qsizetype begin,
                      qsizetype end) {
  TUnits(bytes, encoding).Trim(begin, end);
  return DecodeIniText(QByteArrayView(bytes.constData() + begin, end - begin), encoding);
}

}  // namespace

std::vector<TIniLine> SplitIniLines(const QByteArray& bytes, qsizetype begin, qsizetype end,
                                    TIniEncoding encoding) {
  const TUnits units(bytes, encoding);
  const qsizetype unit = units.Size();
  std::vector<TIniLine> lines;
  if (unit == 1) {
    lines.reserve(size_t(std::count(bytes.begin() + begin, bytes.begin() + end, '\n')) + 1);
  }
  // The next LF is looked up again only once passed, so a file of CR-only
  // breaks is not searched to its end for every line.
  qsizetype lineFeed = begin - unit;
  for (qsizetype pos = begin; pos < end;) {
    if (lineFeed < pos) lineFeed = units.Find(u'\n', pos, end);
    TIniLine line;
    line.begin = pos;
    line.end = units.Find(u'\r', pos, lineFeed);
    line.next = line.end;
    if (line.end < end) {
      line.next = line.end + unit;
      if (line.next == lineFeed && lineFeed < end) line.next += unit;  // CR LF
    }
    pos = line.next;
    lines.push_back(std::move(line));
  }
  return lines;
}

void ClassifyIniLine(const QByteArray& bytes, TIniEncoding encoding, TIniLine& line) {
  const TUnits units(bytes, encoding);
  qsizetype begin = line.begin;
  qsizetype end = line.end;
  units.Trim(begin, end);
  if (begin == end) {
    line.kind = TIniLineKind::Blank;
  } else if (units.At(begin) == u';') {
    line.kind = TIniLineKind::Other;
  } else if (units.At(begin) == u'[') {
    line.kind = TIniLineKind::Section;
    line.name = DecodeTrimmed(bytes, encoding, begin + units.Size(), units.Find(u']', begin, end));
  } else if (const qsizetype equals = units.Find(u'=', begin, end); equals != end) {
    line.kind = TIniLineKind::Key;
    line.name = DecodeTrimmed(bytes, encoding, begin, equals);
    line.valueBegin = equals + units.Size();
  }
}
