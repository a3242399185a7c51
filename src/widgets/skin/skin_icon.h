/*
 * Settings of the skin's icon button: pictures from TSMPictures plus visibility and position. Only
 * the visibility setter notifies the manager; position changes take effect at the next Apply or
 * placement pass.
 */
#pragma once

#include "widgets/skin/skin_pictures.h"

class TZunSkinManager;

// The skin's icon button.
class TSMIcon : public TSMPictures {
 public:
  explicit TSMIcon(TZunSkinManager& AManager) : FManager(AManager) {}

  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue);
  bool AutoPosition() const { return FAutoPosition; }
  void SetAutoPosition(bool AValue) { FAutoPosition = AValue; }
  int PosX() const { return FPosX; }
  void SetPosX(int AValue) { FPosX = AValue; }
  int PosY() const { return FPosY; }
  void SetPosY(int AValue) { FPosY = AValue; }

 private:
  TZunSkinManager& FManager;
  bool FVisible = true;
  bool FAutoPosition = true;
  int FPosX = 0;
  int FPosY = 0;
};
