#pragma once

#include <QString>

// Decodes the "#" escapes of a language text. The replacements run one after
// another over the whole result of the one before, each replacing every
// occurrence, ASCII letters matched in either case:
//   ## -> #, #35 -> #, #R / #13 -> CR, #N / #10 -> LF, #B / #32 -> blank,
//   #T / #9 -> tab, #(C) / #169 -> (c), #(R) / #174 -> (r), #(TM) / #8482 -> TM.
// So "##N" becomes a line feed: "##" turns into "#", and the "#N" it forms is
// replaced later.
QString DecodeText(const QString& AText);
