#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <optional>

// The characters XML 1.0 can carry: tab, line feed, carriage return, U+0020 to
// U+D7FF, U+E000 to U+FFFD and U+10000 to U+10FFFF (as surrogate pairs).

// The text with every character XML cannot carry (other control characters,
// unpaired surrogates such as those standing for undecodable file-name bytes,
// U+FFFE, U+FFFF) replaced by U+FFFD, so the file stays readable everywhere.
QString XmlSafeText(const QString& text);

// The text of the bytes when they are valid in the encoding and hold only
// characters XML can carry; nullopt otherwise.
std::optional<QString> DecodeXmlText(QByteArrayView bytes, QStringConverter::Encoding encoding);

// Whether the text is a well-formed XML document by every rule of the XML
// standard: one root element, no repeated attribute, no reference to an
// undeclared entity or to a character XML cannot carry, no raw "&" and no "<"
// inside an attribute value.
bool IsWellFormedXml(const QString& text);
