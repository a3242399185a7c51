#pragma once

#include <QString>

class TZKRAppOptions;

// Reads the options file into the options, over their current values.
// False when the file is missing, not well-formed XML in a Unicode or Latin-1
// encoding, carries a document type declaration (nothing in it is honoured or
// expanded), is larger than any options file can reasonably be, or breaks the
// item rules; what was read before such a break stays in the options.
bool ReadOptionsXml(const QString& fileName, TZKRAppOptions& options);
