#pragma once

#include <algorithm>

// The bounds a control's automatic size keeps to, from its AutoSizeMaxWidth
// or AutoSizeMaxHeight.

// No bound: larger than any screen.
inline constexpr int kUnboundedAutoSize = 65535;

// The extent a caption is measured in: a maximum above 2 is the bound; 0 to
// 2 means the room the parent leaves right of or below the control (at least
// 2); a negative maximum, or no parent, none.
inline int AutoSizeBound(int AMaximum, bool AHasParent, int ARoom) {
  if (AMaximum > 2) return AMaximum;
  if (AHasParent && AMaximum >= 0) return std::max(2, ARoom);
  return kUnboundedAutoSize;
}

// A measured extent kept below a maximum that is a bound (above 2): at most
// AMaximum - 2, leaving room for the 2 pixels the controls add.
inline int ClampToAutoSizeMax(int AExtent, int AMaximum) {
  return AMaximum > 2 ? std::min(AExtent, AMaximum - 2) : AExtent;
}
