#include "profile/ini_codec.h"

#include <QtEndian>
#include <array>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeBom[] = "\xFF\xFE";

// Characters of the bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1.
// The five bytes the code page leaves undefined map to the C1 control of the
// same number so that any byte survives a decode and encode.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Windows1252ToUnicode(uchar byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte);
}

// The byte of a character, or -1 when Windows-1252 has none.
int UnicodeToWindows1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (size_t i = 0; i < kWindows1252High.size(); ++i) {
    if (kWindows1252High[i] == c) return int(0x80 + i);
  }
  return -1;
}

QString DecodeWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i)
    out[i] = QChar(Windows1252ToUnicode(uchar(bytes[i])));
  return text;
}

QByteArray EncodeWindows1252(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int byte = UnicodeToWindows1252(text[i].unicode());
    bytes[i] = char(byte < 0 ? '?' : byte);
  }
  return bytes;
}

// Unit by unit, so that lone surrogates and a U+FEFF inside the text stay as
// they are.
QString DecodeUtf16Le(QByteArrayView bytes) {
  const qsizetype units = bytes.size() / 2;
  QString text(units, Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < units; ++i)
    out[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
  return text;
}

QByteArray EncodeUtf16Le(QStringView text) {
  QByteArray bytes(text.size() * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
  return bytes;
}

bool HasLoneSurrogate(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
    } else if (text[i].isSurrogate()) {
      return true;
    }
  }
  return false;
}

}  // namespace

TIniEncoding DetectIniEncoding(QByteArrayView bytes) {
  if (bytes.startsWith(kUtf16LeBom)) return TIniEncoding::Utf16Le;
  const bool utf8Bom = bytes.startsWith(kUtf8Bom);
  // Qt's check: shortest forms only, no surrogates, nothing past U+10FFFF.
  if (!bytes.sliced(utf8Bom ? 3 : 0).isValidUtf8()) return TIniEncoding::Windows1252;
  return utf8Bom ? TIniEncoding::Utf8Bom : TIniEncoding::Utf8;
}

qsizetype IniBomSize(TIniEncoding encoding) {
  switch (encoding) {
    case TIniEncoding::Utf8Bom:
      return 3;
    case TIniEncoding::Utf16Le:
      return 2;
    default:
      return 0;
  }
}

qsizetype IniUnitSize(TIniEncoding encoding) {
  return encoding == TIniEncoding::Utf16Le ? 2 : 1;
}

QString DecodeIniText(QByteArrayView bytes, TIniEncoding encoding) {
  switch (encoding) {
    case TIniEncoding::Utf16Le:
      return DecodeUtf16Le(bytes);
    case TIniEncoding::Windows1252:
      return DecodeWindows1252(bytes);
    default:
      return QString::fromUtf8(bytes);
  }
}

QByteArray EncodeIniText(QStringView text, TIniEncoding encoding) {
  switch (encoding) {
    case TIniEncoding::Utf16Le:
      return EncodeUtf16Le(text);
    case TIniEncoding::Windows1252:
      return EncodeWindows1252(text);
    default:
      return text.toUtf8();
  }
}

bool CanEncodeIniText(QStringView text, TIniEncoding encoding) {
  switch (encoding) {
    case TIniEncoding::Utf16Le:
      return true;
    case TIniEncoding::Windows1252:
      for (QChar c : text) {
        if (UnicodeToWindows1252(c.unicode()) < 0) return false;
      }
      return true;
    default:
      return !HasLoneSurrogate(text);
  }
}
