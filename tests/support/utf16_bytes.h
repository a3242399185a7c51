#pragma once

// UTF-16 LE bytes built unit by unit, so that what a test expects never comes
// from the encoder under test.

#include <QByteArray>
#include <QString>
#include <QtEndian>

inline QByteArray Utf16Le(const QString& text) {
  QByteArray bytes(text.size() * 2, '\0');
  for (qsizetype i = 0; i < text.size(); ++i)
    qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
  return bytes;
}

// With the byte-order mark FF FE in front, as the program writes its files.
inline QByteArray Utf16LeWithBom(const QString& text) {
  return QByteArray("\xFF\xFE", 2) + Utf16Le(text);
}
