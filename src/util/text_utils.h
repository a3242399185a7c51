#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Text helpers. Indexes are 0-based.

// The text without every leading and trailing character found in chars; an
// empty set trims nothing.
QString TrimChars(const QString& text, QStringView chars);

// Negative, 0 or positive; only ASCII letters a-z fold to A-Z; a prefix sorts
// first.
int CompareNoCase(QStringView a, QStringView b);
// The letter in upper case when it is an ASCII letter; anything else as is.
char16_t UpperAscii(char16_t c);
bool SameTextNoCase(QStringView a, QStringView b);

// The run of count characters from start, clipped to the text; a negative
// start counts from 0.
QString SubString(const QString& text, qsizetype start, qsizetype count);
QString CopyFrom(const QString& text, qsizetype start);

// 0-based index of the first occurrence of part, or -1 (also for an empty text
// or an empty part).
qsizetype FindSubString(QStringView text, QStringView part);

// The non-empty pieces between delimiter characters; an empty delimiter set
// means the blank. Pieces are not trimmed.
QStringList SplitByChars(QStringView text, QStringView delimiters);

// The text without the run of count characters at index.
QString DeleteAt(const QString& text, qsizetype index, qsizetype count);
