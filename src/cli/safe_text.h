#pragma once

#include <QString>
#include <QStringView>

// Text from the file system (names, paths) made safe for a terminal: nothing
// in it can end a line, move the cursor, start an escape sequence or reorder
// what follows. Every such character is written as a visible escape, and the
// backslash itself is doubled, so the form stays unambiguous:
//   \n \r \t \\          the usual short forms
//   \xNN                 other control characters, and each byte of a name
//                        that is not valid UTF-8
//   \u{XXXX}             C1 controls, bidirectional overrides, line and
//                        paragraph separators
QString SafeText(QStringView text);

// Characters a terminal may act on beyond the C0 controls and DEL: C1
// controls (U+009B alone starts an escape sequence on some terminals),
// explicit direction marks and overrides (they reorder the rest of the line),
// and the Unicode line breaks.
bool IsTerminalHazard(char32_t c);
