#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

// The characters XML 1.0 can carry: tab, line feed, carriage return, U+0020 to
// U+D7FF, U+E000 to U+FFFD and U+10000 to U+10FFFF (as surrogate pairs).

// The text with every character XML cannot carry (other control characters,
// unpaired surrogates such as those standing for undecodable file-name bytes,
// U+FFFE, U+FFFF) replaced by U+FFFD, so the file stays readable everywhere.
QString XmlSafeText(const QString& text);

// Whether the bytes are valid in the encoding and hold only characters XML
// can carry.
bool IsXmlTextIn(QByteArrayView bytes, QStringConverter::Encoding encoding);
