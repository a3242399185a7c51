#pragma once

#include <QFont>
#include <QFontMetrics>

class QPaintDevice;

// The line box the formatted-text routine lays out in. Its ascent and
// descent are the font's Windows metrics, as the windows were designed with
// (Tahoma at 11 px: 11 + 2, a 13-pixel line). The typographic ones that the
// toolkit reports are smaller and would cut accented capitals ("Ü") and the
// tops of CJK glyphs. Fonts without those metrics keep the toolkit's.
class TTextMetrics {
 public:
  explicit TTextMetrics(const QFont& AFont, const QPaintDevice* ADevice = nullptr);

  // Advances and average widths: the toolkit's.
  const QFontMetrics& Metrics() const { return FMetrics; }
  int Ascent() const { return FAscent; }
  int Descent() const { return FDescent; }
  int LineHeight() const { return FAscent + FDescent; }
  // How far ink may reach beyond the line box (hinting, emboldened faces):
  // drawing leaves this much room so no glyph is cut at its line's edges.
  int Overhang() const { return FOverhang; }

 private:
  QFontMetrics FMetrics;
  int FAscent = 0;
  int FDescent = 0;
  int FOverhang = 0;
};
