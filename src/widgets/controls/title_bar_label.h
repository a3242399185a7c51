#pragma once

#include <QString>

#include "widgets/text/zun_font.h"

class TZunTitleBar;

// One text line of a title bar: a rectangle inside the bar, a font, a
// caption and formatted-text flags. With AutoSize the rectangle takes the
// caption's measured size (plus 2), within the optional bounds.
class TZunTitleBarLabel {
 public:
  // Word break, expand tabs, edit control, end and word ellipsis.
  static constexpr quint32 kDefaultFlags = 0x5A050;

  explicit TZunTitleBarLabel(TZunTitleBar& AOwner);
  TZunTitleBarLabel(const TZunTitleBarLabel&) = delete;
  TZunTitleBarLabel& operator=(const TZunTitleBarLabel&) = delete;

  // Copies every value of ASource (not the owner), then re-sizes.
  void Assign(const TZunTitleBarLabel& ASource);

  int Left() const { return FLeft; }
  void SetLeft(int AValue);
  int Top() const { return FTop; }
  void SetTop(int AValue);
  int Width() const { return FWidth; }
  void SetWidth(int AValue);
  int Height() const { return FHeight; }
  void SetHeight(int AValue);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue);
  int AutoSizeMaxWidth() const { return FAutoSizeMaxWidth; }
  void SetAutoSizeMaxWidth(int AValue);
  int AutoSizeMaxHeight() const { return FAutoSizeMaxHeight; }
  void SetAutoSizeMaxHeight(int AValue);
  const TZunFont& Font() const { return FFont; }
  void SetFont(const TZunFont& AValue);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& AValue);
  // True unless the line is single-line.
  bool WordWrap() const;
  void SetWordWrap(bool AValue);
  quint32 TextDrawFlags() const { return FTextDrawFlags; }

  QRect Rect() const;
  // Re-sizes the line to its caption when AutoSize is set.
  void Loaded();

 private:
  void Changed();

  TZunTitleBar& FOwner;
  int FLeft = 48;
  int FTop = 0;
  int FWidth = 72;
  int FHeight = 16;
  int FAutoSizeMaxWidth = 0;
  int FAutoSizeMaxHeight = 0;
  bool FAutoSize = true;
  quint32 FTextDrawFlags = kDefaultFlags;
  TZunFont FFont;
  QString FCaption;
};
