#pragma once

#include <QString>
#include <QtGlobal>

#include "karbin/engine/hash_table.h"
#include "localisation/font_target.h"

// A font of a language file, kept as data and applied to any toolkit's font
// through TZunFontTarget. A part a spec does not give keeps the default font's
// setting.
class TZunLangFont : public TZunObject {
public:
  static constexpr const char* kDefaultName = "Tahoma";
  static constexpr qint32 kDefaultSize = 8;
  static constexpr TZunColor kDefaultColor = 0;  // window text: black

  TZunLangFont();
  TZunLangFont(const QString& AName, TZunColor AColor, qint32 ASize, const TZunFontStyles& AStyle);

  // "face;colour;size;[styles]", split at every ";" without trimming:
  //  - the face is taken as is;
  //  - the colour is hexadecimal 0xBBGGRR (so "0000FF" is red), read with a
  //    "$" put in front; not a number: ignored;
  //  - the size in points is a number; not a number: ignored;
  //  - the styles lose every "[" and "]" and are split at ","; each item,
  //    untrimmed and compared without regard to case, may be fsBold,
  //    fsItalic, fsUnderline or fsStrikeOut; others are ignored. The style is
  //    reset only when this part is present.
  static TZunLangFont FromSpec(const QString& ASpec);

  QString Name() const { return FName; }
  TZunColor Color() const { return FColor; }
  qint32 Size() const { return FSize; }
  TZunFontStyles Style() const { return FStyle; }

  // Copies the whole font (face, size, style, colour) onto the target.
  void ApplyTo(TZunFontTarget& ioTarget) const;

private:
  QString FName;
  TZunColor FColor;
  qint32 FSize;
  TZunFontStyles FStyle;
};
