#pragma once

#include <QtGlobal>
#include <optional>
#include <string_view>

// Value forms of the options file. Numbers are decimal with an optional sign;
// white space around a value (as a hand-edited, indented file has) is ignored.

// -2147483648 .. 2147483647.
std::optional<qint32> ParseInt32(std::string_view text);
// 0 .. 4294967295; a negative 32-bit value is taken as its bit pattern, so a
// mask written as a signed number still reads as the same bits.
std::optional<quint32> ParseUInt32(std::string_view text);
std::optional<qint64> ParseInt64(std::string_view text);
// A number (not zero means true) or "True" / "False" in any letter case.
std::optional<bool> ParseFlag(std::string_view text);
// "-1" for true, "0" for false.
const char* FlagText(bool value);
