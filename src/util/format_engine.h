#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

#include "util/format_arg.h"
#include "util/format_settings.h"

// Formats a text with directives of the form
//   "%" [index ":"] ["-"] [width] ["." precision] type
// where index, width and precision are decimal numbers or "*" (taken from the
// next argument, which must be an Integer). An index moves the position from
// which the following directives take their arguments; "-" left-justifies
// within width; width pads with blanks. Types (letter case does not matter):
//   d  Integer / Int64; precision = minimum digits
//   u  as d, unsigned (a negative Integer shows as its unsigned 32-bit value)
//   x  as d, upper-case hexadecimal, two's complement for negative values
//   s  Text, WideText, Char, TextVariable; precision = maximum characters
//   f  fixed, precision = decimals (2)
//   n  as f, with thousands separators
//   m  currency: as n inside the currency form of the settings (symbol, its
//      place, the form of negative amounts), precision = decimals (the
//      currency's own by default)
//   e  scientific "d.ddd...E+ddd", precision = significant digits (15)
//   g  the shorter of fixed and scientific, precision = significant digits
//      (15), no trailing zeros
//   p  Pointer, upper-case hexadecimal, two digits per address byte
// f, n, m, e and g take Float or Currency and round the exact value of the
// number half away from zero; "%%" is a "%".
// Returns nullopt when an argument is missing or of a kind the directive does
// not take, on an unknown type, a "%" without type, or a width or precision
// above 65536. Arguments left over are ignored.
std::optional<QString> FormatText(QStringView format, std::span<const FormatArg> args,
                                  const FormatSettings& settings);
// As above with the current regional settings.
std::optional<QString> FormatText(QStringView format, std::span<const FormatArg> args);
