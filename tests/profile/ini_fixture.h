#pragma once

// Builds profile files byte by byte for the tests, with encoders of their own
// so that the expected bytes never come from the code under test.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

#include "support/utf16_bytes.h"

enum class FixtureEncoding { Utf8, Utf8Bom, Cp1252, Utf16 };

inline const char* FixtureEncodingName(FixtureEncoding encoding) {
  switch (encoding) {
    case FixtureEncoding::Utf8:
      return "UTF-8";
    case FixtureEncoding::Utf8Bom:
      return "UTF-8 BOM";
    case FixtureEncoding::Cp1252:
      return "CP1252";
    case FixtureEncoding::Utf16:
      return "UTF-16 LE";
  }
  return "?";
}

// The text without a byte-order mark; the Windows-1252 fixtures use Latin-1
// letters only, where both code pages agree.
inline QByteArray EncodeFixtureText(const QString& text, FixtureEncoding encoding) {
  switch (encoding) {
    case FixtureEncoding::Utf16:
      return Utf16Le(text);
    case FixtureEncoding::Cp1252:
      for (QChar c : text) {
        if (c.unicode() > 0xFF) throw std::logic_error("not Latin-1: " + text.toStdString());
      }
      return text.toLatin1();
    default:
      return text.toUtf8();
  }
}

inline QByteArray FixtureBom(FixtureEncoding encoding) {
  switch (encoding) {
    case FixtureEncoding::Utf8Bom:
      return "\xEF\xBB\xBF";
    case FixtureEncoding::Utf16:
      return "\xFF\xFE";
    default:
      return {};
  }
}

// The whole file: mark, then every line followed by lineBreak (the last one
// only when finalBreak).
inline QByteArray FixtureFile(const QStringList& lines, FixtureEncoding encoding,
                              const QString& lineBreak, bool finalBreak = true) {
  QString text = lines.join(lineBreak);
  if (finalBreak && !lines.isEmpty()) text += lineBreak;
  return FixtureBom(encoding) + EncodeFixtureText(text, encoding);
}
