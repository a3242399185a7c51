#pragma once

#include <QString>

// A value in a string file is one line, so control characters and backslashes
// travel as two-character escapes.
enum class TEscapeDirection {
  edDecode,  // file to text
  edEncode,  // text to file
};

// Decoding: \n -> CR LF, \t \v \b \f -> their control characters, \0 -> the
// character 0, \\ -> \; a backslash before anything else (or at the end)
// stays. Encoding: CR LF, lone CR and lone LF -> \n; tab, BS, VT, FF -> \t \b
// \v \f; the character 0 -> \0 (a raw 0 would end the line in the file);
// \ -> \\.
QString ConvertEscapes(const QString& AText, TEscapeDirection ADirection);
