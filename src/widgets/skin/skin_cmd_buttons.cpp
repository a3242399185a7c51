/*
 * Switches automatic button placement with a notice to the manager, and maps a button kind to its
 * member.
 */
#include "widgets/skin/skin_cmd_buttons.h"

#include "widgets/skin/skin_manager.h"

void TSMCmdButtons::SetAutoPosition(bool AValue) {
  FAutoPosition = AValue;
  FManager.CmdButtonsAutoPositionChanged();
}

TSMButton& TSMCmdButtons::Button(TSMButtonKind AKind) {
  switch (AKind) {
    case TSMButtonKind::Minimize: return FMin;
    case TSMButtonKind::Maximize: return FMax;
    // Close leaves the switch, so every path returns a button.
    case TSMButtonKind::Close: break;
  }
  return FClose;
}
