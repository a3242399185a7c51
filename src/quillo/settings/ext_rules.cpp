/*
 * Converts the extension page's rules between lists and semicolon-separated text: folders with a
 * subfolder flag, extensions, attribute words from a fixed table, and a day count. Decoders trim
 * spaces and drop empty pieces and later duplicates; the CanCarry checks push a value through
 * encode and decode to see whether it survives.
 */
#include "quillo/settings/ext_rules.h"

#include <array>

#include "localisation/string_table.h"
#include "options/xml_chars.h"
#include "platform/file_entry.h"
#include "util/path_utils.h"
#include "util/text_utils.h"

namespace {

// Only the space counts as a blank here.
QString TrimBlanks(const QString& AText) { return TrimChars(AText, u" "); }

// " a ; ;b " gives the pieces a and b: the outer spaces are trimmed, then each piece is trimmed
// and the empty ones are dropped.
QStringList Pieces(const QString& AText) {
  QStringList pieces;
  for (const QString& piece : SplitByChars(TrimBlanks(AText), u";")) {
    const QString trimmed = TrimBlanks(piece);
    if (!trimmed.isEmpty()) pieces << trimmed;
  }
  return pieces;
}

}  // namespace

// Both paths get a trailing separator first, so a path written with the separator and one written
// without it compare equal.
bool SameDir(const QString& A, const QString& B) { return SamePath(IncludeBackslash(A), IncludeBackslash(B)); }

bool ContainsDir(const TOptDirList& ADirs, const QString& APath) {
  for (const TOptDir& dir : ADirs)
    if (SameDir(dir.Path, APath)) return true;
  return false;
}

bool ContainsExt(const QStringList& AExts, const QString& AExt) {
  for (const QString& ext : AExts)
    if (SameTextNoCase(ext, AExt)) return true;
  return false;
}

QString EncodeDirs(const TOptDirList& ADirs) {
  QString text;
  for (const TOptDir& dir : ADirs) {
    // An empty path would encode as "|True;", which decodes back as a folder named "|True", so it
    // is left out.
    if (dir.Path.isEmpty()) continue;
    text += dir.Path + (dir.IncludeSub ? QStringLiteral("|True;") : QStringLiteral("|False;"));
  }
  return text;
}

// The flag follows the last bar, so a bar inside a folder's name stays part
// of it; a bar at the very start leaves no folder before it.
TOptDirList DecodeDirs(const QString& AText) {
  TOptDirList dirs;
  for (const QString& piece : Pieces(AText)) {
    TOptDir dir;
    const qsizetype bar = piece.lastIndexOf(u'|');
    // "D:\x | true" gives D:\x with subfolders: both sides of the bar are trimmed and the word
    // compares without case; any other word means no subfolders.
    if (bar >= 1) {
      dir.Path = TrimBlanks(piece.left(bar));
      dir.IncludeSub = SameTextNoCase(TrimBlanks(piece.mid(bar + 1)), u"True");
    } else {
      dir.Path = piece;
    }
    if (!dir.Path.isEmpty() && !ContainsDir(dirs, dir.Path)) dirs.push_back(dir);
  }
  return dirs;
}

bool CanCarryDir(const QString& APath) {
  // A semicolon would split the entry, and text that XmlSafeText changes would not come back
  // unchanged from the options file.
  if (APath.contains(u';') || XmlSafeText(APath) != APath) return false;
  // Both flags must round-trip to the same path and flag; "x " fails because decoding trims the
  // space before the bar.
  for (const bool includeSub : {false, true}) {
    const TOptDirList back = DecodeDirs(EncodeDirs({{APath, includeSub}}));
    if (back.size() != 1 || back[0].Path != APath || back[0].IncludeSub != includeSub) return false;
  }
  return true;
}

bool CanCarryExt(const QString& AExt) {
  // An empty extension fails: it encodes as ";" and decodes to an empty list, and " txt" fails
  // because decoding trims it.
  return !AExt.contains(u';') && XmlSafeText(AExt) == AExt && DecodeExts(EncodeExts({AExt})) == QStringList{AExt};
}

QString EncodeExts(const QStringList& AExts) {
  QString text;
  for (const QString& ext : AExts) text += ext + u';';
  return text;
}

QStringList DecodeExts(const QString& AText) {
  QStringList exts;
  for (const QString& piece : Pieces(AText))
    if (!ContainsExt(exts, piece)) exts << piece;
  return exts;
}

const std::array<TFileAttrRule, 6>& FileAttrRules() {
  using namespace platform;
  static const std::array<TFileAttrRule, 6> rules{{
      {FILE_ATTRIBUTE_NORMAL, u"NORMAL", &STR_ZKRExtSettingForm_FileAttributeNormal},
      {FILE_ATTRIBUTE_HIDDEN, u"HIDDEN", &STR_ZKRExtSettingForm_FileAttributeHidden},
      {FILE_ATTRIBUTE_READONLY, u"READONLY", &STR_ZKRExtSettingForm_FileAttributeReadOnly},
      {FILE_ATTRIBUTE_SYSTEM, u"SYSTEM", &STR_ZKRExtSettingForm_FileAttributeSystem},
      {FILE_ATTRIBUTE_ARCHIVE, u"ARCHIVE", &STR_ZKRExtSettingForm_FileAttributeArchive},
      {FILE_ATTRIBUTE_ENCRYPTED, u"ENCRYPTED", &STR_ZKRExtSettingForm_FileAttributeEncrypted},
  }};
  return rules;
}

QString EncodeFileAttr(quint32 AMask) {
  QString text;
  for (const TFileAttrRule& word : FileAttrRules())
    if (AMask & 0xFFFF & word.Bit) text += QString::fromUtf16(word.Word) + u';';
  return text.isEmpty() ? QStringLiteral("NORMAL") : text;
}

quint32 DecodeFileAttr(const QString& AText) {
  quint32 mask = 0;
  for (const QString& piece : Pieces(AText))
    for (const TFileAttrRule& word : FileAttrRules())
      if (SameTextNoCase(piece, word.Word)) mask |= word.Bit;
  return mask == 0 ? quint32(platform::FILE_ATTRIBUTE_NORMAL) : mask;
}

QString EncodeDays(qint32 ADays) { return QString::number(ADays); }

qint32 DecodeDays(const QString& AText) {
  bool ok = false;
  const qint32 days = AText.trimmed().toInt(&ok);
  // Spaces around the number are allowed: " 7 " gives 7, while "-3" and "7d" give 0.
  return ok && days > 0 ? days : 0;
}
