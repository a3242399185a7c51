/*
 * Each setter stores its value and then reports the button's kind to the owning manager. Enabled
 * and caption changes refresh only that control; visibility and position changes ask for a
 * placement pass.
 */
#include "widgets/skin/skin_cmd_button.h"

#include "widgets/skin/skin_manager.h"

void TSMButton::SetEnabled(bool AValue) {
  FEnabled = AValue;
  FManager.CmdButtonChanged(FKind);
}

void TSMButton::SetCaption(const QString& AValue) {
  FCaption = AValue;
  FManager.CmdButtonChanged(FKind);
}

void TSMButton::SetVisible(bool AValue) {
  FVisible = AValue;
  FManager.CmdButtonPlacementChanged(FKind);
}

void TSMButton::SetPosX(int AValue) {
  FPosX = AValue;
  FManager.CmdButtonPlacementChanged(FKind);
}

void TSMButton::SetPosY(int AValue) {
  FPosY = AValue;
  FManager.CmdButtonPlacementChanged(FKind);
}
