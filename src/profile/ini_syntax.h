#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The text rules of a profile file: what counts as a blank, how names match,
// how a value is read, and which names and values a write may carry.

// Space and tab.
bool IsIniBlank(QChar c);
QStringView TrimIniBlanks(QStringView text);

// The form names are matched by: ASCII letters folded to lower case, nothing
// else changed. A name without upper-case letters comes back shared, uncopied.
QString FoldIniName(QString name);

// A raw value as it is read: blanks trimmed, then one pair of enclosing
// matching quotes ('...' or "...") removed.
QString UnquoteIniValue(QStringView raw);

// Decimal with an optional sign in the 32-bit range, or "0x" / "$" followed by
// 1 to 8 hexadecimal digits (taken as the 32-bit pattern, so 0xFFFFFFFF is
// -1); anything else has no value.
std::optional<qint32> ParseIniInteger(QStringView text);

// A default value as a read gives it back: trailing blanks removed.
QString TrimTrailingIniBlanks(QStringView text);

// Names here are already trimmed. Text that could change the structure of the
// file (start another line, another key or another section) is refused.
bool IsValidIniSection(QStringView section);
// A key a read may look for: the empty key too, which names a line "=value".
bool IsIniKeyName(QStringView key);
// A key a write may add: not empty.
bool IsValidIniKey(QStringView key);
bool IsValidIniValue(QStringView value);
