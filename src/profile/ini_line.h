#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "profile/ini_codec.h"

enum class TIniLineKind : quint8 { Other, Blank, Section, Key };

// One line of a profile file: where its bytes are and what it says. Values
// stay undecoded until they are read.
struct TIniLine {
  qsizetype begin = 0;       // first byte of the text
  qsizetype end = 0;         // one past the text: where the line break starts
  qsizetype next = 0;        // one past the line break; equals end when there is none
  qsizetype valueBegin = 0;  // of a key line: the first byte after the first "="
  TIniLineKind kind = TIniLineKind::Other;
  QString name;  // section or key name, blanks trimmed

  bool HasLineBreak() const { return next > end; }
};

// The lines between begin and end (a byte-order mark before begin, a stray
// odd byte of UTF-16 text after end). CR LF, LF and a CR alone each end a
// line, so "\r\r\n" ends one line and an empty one. Kinds are left unset.
std::vector<TIniLine> SplitIniLines(const QByteArray& bytes, qsizetype begin, qsizetype end,
                                    TIniEncoding encoding);

// Sets kind, name and valueBegin from the line's bytes: "[name]" is a section
// (text after "]" ignored; without "]" the rest of the line is the name); a
// line starting with ";" is a comment; "key=value" is a key, also with an
// empty key ("=value"); anything else is neither. Every character this looks for is ASCII, so
// it works on code units and decodes only the name.
void ClassifyIniLine(const QByteArray& bytes, TIniEncoding encoding, TIniLine& line);
