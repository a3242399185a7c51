/*
 * Groups the three caption button settings, all bound to the same manager, and holds the flag that
 * lets the manager line them up along the right edge itself.
 */
#pragma once

#include "widgets/skin/skin_cmd_button.h"

// The skin's minimise, maximise and close buttons.
class TSMCmdButtons {
 public:
  explicit TSMCmdButtons(TZunSkinManager& AManager)
      : FManager(AManager),
        FMin(AManager, TSMButtonKind::Minimize),
        FMax(AManager, TSMButtonKind::Maximize),
        FClose(AManager, TSMButtonKind::Close) {}

  bool AutoPosition() const { return FAutoPosition; }
  void SetAutoPosition(bool AValue);
  TSMButton& BtnMin() { return FMin; }
  TSMButton& BtnMax() { return FMax; }
  TSMButton& BtnClose() { return FClose; }
  TSMButton& Button(TSMButtonKind AKind);

 private:
  TZunSkinManager& FManager;
  // While true, PlaceCmdButtons ignores each button's PosX and PosY.
  bool FAutoPosition = true;
  TSMButton FMin;
  TSMButton FMax;
  TSMButton FClose;
};
