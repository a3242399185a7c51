#pragma once

#include <QString>
#include <QtGlobal>

// A byte count for people: "%d bytes" below 1024 (negative counts included),
// else "%0.2f KB", "%0.2f MB" or "%0.2f GB" with the decimal separator of the
// regional settings. 1536 gives "1.50 KB".
QString FormatSize(qint64 size);
QString FormatSize32(qint32 size);
