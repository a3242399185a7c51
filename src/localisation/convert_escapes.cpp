#include "localisation/convert_escapes.h"

namespace {

// The character an escape letter stands for, or 0 when the letter is no
// escape; "n" is handled by the caller since it becomes two characters.
QChar DecodedLetter(QChar letter) {
  switch (letter.unicode()) {
    case u't':
      return QChar(9);
    case u'v':
      return QChar(11);
    case u'b':
      return QChar(8);
    case u'f':
      return QChar(12);
    case u'0':
      return QChar(0);
    case u'\\':
      return QChar(u'\\');
    default:
      return QChar(0xFFFF);
  }
}

QString Decode(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\\' || i + 1 >= n) {
      out += c;
      continue;
    }
    const QChar letter = text[i + 1];
    if (letter == u'n') {
      out += QStringLiteral("\r\n");
      ++i;
    } else if (const QChar decoded = DecodedLetter(letter); decoded != QChar(0xFFFF)) {
      out += decoded;
      ++i;
    } else {
      out += c;  // not an escape: the next character is read normally
    }
  }
  return out;
}

// The escape letter for a character that cannot stand in the file as itself,
// or 0 when it can.
char16_t EncodedLetter(QChar c) {
  switch (c.unicode()) {
    case 9:
      return u't';
    case 8:
      return u'b';
    case 11:
      return u'v';
    case 12:
      return u'f';
    case 0:
      return u'0';
    case u'\\':
      return u'\\';
    default:
      return 0;
  }
}

QString Encode(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      out += QStringLiteral("\\n");
    } else if (const char16_t letter = EncodedLetter(c)) {
      out += u'\\';
      out += QChar(letter);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

QString ConvertEscapes(const QString& AText, TEscapeDirection ADirection) {
  return ADirection == TEscapeDirection::edDecode ? Decode(AText) : Encode(AText);
}
