#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The text forms in which the extension-files page shows and edits its four
// rules. Decoding then encoding normalises a text: duplicates, blanks and
// unknown attribute words go, attribute words come in a fixed order.
struct TOptDir {
  QString Path;
  bool IncludeSub = false;
};
using TOptDirList = std::vector<TOptDir>;

// "PATH|True;PATH|False;" ...
QString EncodeDirs(const TOptDirList& ADirs);
// The text after a piece's last bar is its subfolder flag; a piece without a
// bar (or with it first) is a folder without subfolders. The first of two
// equal folders stays (host path comparison).
TOptDirList DecodeDirs(const QString& AText);
// Whether a folder, or an extension, comes back unchanged from its rule text
// and from the options file: no ";" (it parts the entries), no blank at
// either end, nothing XML cannot hold.
bool CanCarryDir(const QString& APath);
bool CanCarryExt(const QString& AExt);
// "EXT;EXT;" ...
QString EncodeExts(const QStringList& AExts);
// Extensions compare with ASCII letters folded; the first stays.
QStringList DecodeExts(const QString& AText);
// The attributes a rule can name, in their order: the bit, the word of the
// rule's text and the pack's label for the settings dialog.
struct TFileAttrRule {
  quint32 Bit;
  const char16_t* Word;
  const QString* Label;
};
const std::array<TFileAttrRule, 6>& FileAttrRules();

// "NORMAL;HIDDEN;READONLY;SYSTEM;ARCHIVE;ENCRYPTED;" for the bits set, in
// that order; a mask with none of them is "NORMAL".
QString EncodeFileAttr(quint32 AMask);
// Unknown words are ignored; nothing known gives NORMAL (0x80).
quint32 DecodeFileAttr(const QString& AText);
QString EncodeDays(qint32 ADays);
// A text that is not a whole number, and any number below 1, gives 0.
qint32 DecodeDays(const QString& AText);

// Whether two texts name the same folder: host path comparison, a trailing
// separator ignored.
bool SameDir(const QString& A, const QString& B);
// Whether the list holds the folder (host path comparison) or the extension
// (ASCII letters folded).
bool ContainsDir(const TOptDirList& ADirs, const QString& APath);
bool ContainsExt(const QStringList& AExts, const QString& AExt);
