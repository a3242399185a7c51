#pragma once

#include <QColor>
#include <QFont>

#include "localisation/font_target.h"

// Applies parsed font specs to a QFont. A QFont has no colour, character set
// or rotation:
//  - the colour goes to the QColor given beside the font (the widget's text
//    colour), or nowhere when none is given;
//  - the character set is kept for the caller to read and otherwise ignored:
//    Qt text is Unicode and picks glyphs by family and fallback, not by code
//    page;
//  - the orientation is kept for the caller to read (a widget that paints
//    rotated text rotates its painter by it); the QFont is not changed.
// Sizes outside 1 to kMaxPointSize points leave the size alone: a pack must
// not make a window lay out text of absurd size.
class TQFontTarget : public TZunFontTarget {
 public:
  static constexpr qint32 kMaxPointSize = 1000;

  explicit TQFontTarget(QFont& ioFont, QColor* ioColor = nullptr)
      : FFont(ioFont), FColor(ioColor) {}

  void SetName(const QString& AName) override;
  void SetSize(qint32 APoints) override;
  void SetStyle(const TZunFontStyles& AStyle) override;
  void SetColor(TZunColor AColor) override;
  void SetCharset(quint8 ACharset) override { FCharset = ACharset; }
  void SetOrientation(qint32 AOrientation) override { FOrientation = AOrientation; }
  void SetPitch(TZunFontPitch APitch) override;

  // The last character set and orientation applied (0 until one is).
  quint8 Charset() const { return FCharset; }
  qint32 Orientation() const { return FOrientation; }

  // The system's 0x00BBGGRR as a QColor.
  static QColor ColorOf(TZunColor AColor);

 private:
  QFont& FFont;
  QColor* FColor;
  quint8 FCharset = 0;
  qint32 FOrientation = 0;
};
