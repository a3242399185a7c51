/*
 * Stores the icon's visibility, and the manager then re-lays the title beside it.
 */
#include "widgets/skin/skin_icon.h"

#include "widgets/skin/skin_manager.h"

void TSMIcon::SetVisible(bool AValue) {
  FVisible = AValue;
  FManager.IconVisibleChanged();
}
