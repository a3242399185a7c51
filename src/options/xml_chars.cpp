#include "options/xml_chars.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

constexpr QChar kReplacement(0xFFFD);

bool IsXmlBmpChar(char16_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD);
}

// Calls keep(index, length) for each character that XML can carry and
// drop(index) for each UTF-16 unit that is not part of one.
template <typename Keep, typename Drop>
void ForEachChar(QStringView text, Keep keep, Drop drop) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      keep(i, 2);
      ++i;
    } else if (IsXmlBmpChar(c.unicode())) {
      keep(i, 1);
    } else {
      drop(i);
    }
  }
}

// The size of one code unit; a file that ends inside one was cut short.
qsizetype CodeUnitSize(QStringConverter::Encoding encoding) {
  switch (encoding) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
      return 2;
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
      return 4;
    default:
      return 1;
  }
}

}  // namespace

QString XmlSafeText(const QString& text) {
  QString safe;
  safe.reserve(text.size());
  ForEachChar(
      text, [&](qsizetype i, qsizetype n) { safe.append(text.constData() + i, n); },
      [&](qsizetype) { safe.append(kReplacement); });
  return safe;
}

std::optional<QString> DecodeXmlText(QByteArrayView bytes, QStringConverter::Encoding encoding) {
  if (bytes.size() % CodeUnitSize(encoding) != 0) return std::nullopt;
  QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  bool valid = true;
  ForEachChar(
      text, [](qsizetype, qsizetype) {}, [&](qsizetype) { valid = false; });
  if (!valid) return std::nullopt;
  return text;
}

// The tree reader is lenient where the standard is not; this reader is
// strict. Read from a text, it takes no notice of the encoding declaration,
// which the decoding has already honoured.
bool IsWellFormedXml(const QString& text) {
  QXmlStreamReader reader(text);
  while (!reader.atEnd()) reader.readNext();
  return !reader.hasError();
}
