#pragma once

#include <QString>
#include <QtGlobal>

// A byte count for people: "%d bytes" below 1024 (negative counts included),
// else "%0.2f KB", "%0.2f MB" or "%0.2f GB" with the decimal separator of the
// regional settings. 1536 gives "1.50 KB".
QString FormatSize(qint64 size);

QString FormatSize32(qint32 size);

// The byte counts in the current language: many ("%d bytes") and exactly one
// ("%d byte"). The texts must outlive every call (the string table's own
// variables, which a language pack rewrites in place); without them, or when
// one does not take the count, "%d bytes" is used.
void SetByteUnitFormats(const QString* many, const QString* one);
