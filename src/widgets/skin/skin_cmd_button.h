/*
 * Declares the caption button kinds and one button's settings: pictures from TSMPictures plus
 * enabled, visible, caption and position. Setters report to the manager passed at construction,
 * which must outlive the button.
 */
#pragma once

#include <QString>

#include "widgets/skin/skin_pictures.h"

class TZunSkinManager;

// The values index the manager's three-slot button array, so their order must match it.
enum class TSMButtonKind { Minimize, Maximize, Close };

// One caption button of the skin.
class TSMButton : public TSMPictures {
 public:
  TSMButton(TZunSkinManager& AManager, TSMButtonKind AKind) : FManager(AManager), FKind(AKind) {}

  TSMButtonKind Kind() const { return FKind; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue);
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& AValue);
  int PosX() const { return FPosX; }
  void SetPosX(int AValue);
  int PosY() const { return FPosY; }
  void SetPosY(int AValue);

 private:
  TZunSkinManager& FManager;
  TSMButtonKind FKind;
  bool FEnabled = true;
  bool FVisible = true;
  QString FCaption;
  // The manager uses PosX and PosY only while the group's AutoPosition is off.
  int FPosX = 0;
  int FPosY = 0;
};
