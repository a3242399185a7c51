#pragma once

#include <QString>
#include <QtGlobal>

#include "localisation/font_target.h"

// One parsed font spec: up to eight fields separated by "," or "|" (empty
// fields dropped before counting, blanks and tabs trimmed), by position:
// typeface, size in points, style bits (1 bold, 2 underline, 4 strike-out,
// 8 italic), colour 0xRRGGBB, character set, orientation, pitch (2 fixed,
// 3 variable, else default), height in pixels. Numbers are decimal with an
// optional sign or hexadecimal after "$" or "0x". A field that is not a number
// is skipped and its flag stays clear.
class TZunFontProperty {
 public:
  enum TFlag : quint32 {
    pfName = 1,
    pfSize = 2,
    pfStyle = 4,
    pfColor = 8,
    pfCharset = 16,
    pfOrientation = 32,
    pfPitch = 64,
    pfHeight = 128,
  };

  explicit TZunFontProperty(const QString& AFormat = QString());

  // Clears every field and flag, keeps the text and parses it.
  void Reload(const QString& AFormat);
  // Reloads with AFormat when it is not empty, then applies the flagged
  // attributes (never the height).
  void ChangeFont(TZunFontTarget& ioFont, const QString& AFormat);
  // Applies the flagged attributes as parsed.
  void ApplyTo(TZunFontTarget& ioFont) const;

  QString FormatString() const { return FFormat; }
  quint32 Flags() const { return FFlags; }
  bool Has(TFlag AFlag) const { return (FFlags & AFlag) != 0; }
  QString Name() const { return FName; }
  qint32 Size() const { return FSize; }
  TZunFontStyles Style() const { return FStyle; }
  TZunColor Color() const { return FColor; }
  qint32 Height() const { return FHeight; }
  quint8 Charset() const { return FCharset; }
  qint32 Orientation() const { return FOrientation; }
  TZunFontPitch Pitch() const { return FPitch; }

 private:
  void Clear();
  // Takes the field at a 1-based position; false when it is not accepted.
  bool TakeField(int APosition, const QString& AField);
  bool TakeNumber(int APosition, qint32 AValue);

  QString FFormat;
  quint32 FFlags = 0;
  QString FName;
  qint32 FSize = 0;
  TZunFontStyles FStyle;
  TZunColor FColor = 0;
  qint32 FHeight = 0;
  quint8 FCharset = 0;
  qint32 FOrientation = 0;
  TZunFontPitch FPitch = TZunFontPitch::fpDefault;
};
