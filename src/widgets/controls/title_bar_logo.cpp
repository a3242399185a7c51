/*
 * Holds the logo picture and where it sits in the bar. Every setter stores its value and calls the
 * owner's Changed to repaint, with no check for an equal value. The picture, AutoSize and Assign
 * paths first run Loaded, so the size follows the picture.
 */
#include "widgets/controls/title_bar_logo.h"

#include "widgets/controls/title_bar.h"

void TZunTitleBarLogo::Assign(const TZunTitleBarLogo& ASource) {
  FLeft = ASource.FLeft;
  FTop = ASource.FTop;
  FWidth = ASource.FWidth;
  FHeight = ASource.FHeight;
  FAutoSize = ASource.FAutoSize;
  FLogo = ASource.FLogo;
  Loaded();
  FOwner.Changed();
}

void TZunTitleBarLogo::SetLeft(int AValue) {
  FLeft = AValue;
  FOwner.Changed();
}

void TZunTitleBarLogo::SetTop(int AValue) {
  FTop = AValue;
  FOwner.Changed();
}

void TZunTitleBarLogo::SetWidth(int AValue) {
  FWidth = AValue;
  FOwner.Changed();
}

void TZunTitleBarLogo::SetHeight(int AValue) {
  FHeight = AValue;
  FOwner.Changed();
}

void TZunTitleBarLogo::SetAutoSize(bool AValue) {
  FAutoSize = AValue;
  Loaded();
  FOwner.Changed();
}

void TZunTitleBarLogo::SetLogo(const QPixmap& AValue) {
  FLogo = AValue;
  Loaded();
  FOwner.Changed();
}

// With AutoSize off, or with an empty picture, the last Width and Height stay as they were.
void TZunTitleBarLogo::Loaded() {
  // A picture with a width has a height too.
  if (!FAutoSize || FLogo.width() < 1) return;
  FWidth = FLogo.width();
  FHeight = FLogo.height();
}
