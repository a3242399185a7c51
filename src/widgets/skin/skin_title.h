/*
 * Declares the skin's title line. The visibility, text, font and colour setters notify the manager
 * given at construction. The auto-position flag and the X and Y position are only stored, with no
 * notification, so they take effect when something next reads them.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class TZunSkinManager;

// The skin's title line.
class TSMTitle {
 public:
  explicit TSMTitle(TZunSkinManager& AManager);

  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue);
  const QString& Text() const { return FText; }
  void SetText(const QString& AValue);
  const QFont& Font() const { return FFont; }
  void SetFont(const QFont& AValue);
  // The label's text colour (a toolkit font carries none).
  const QColor& Color() const { return FColor; }
  void SetColor(const QColor& AValue);
  bool AutoPosition() const { return FAutoPosition; }
  void SetAutoPosition(bool AValue) { FAutoPosition = AValue; }
  int PosX() const { return FPosX; }
  void SetPosX(int AValue) { FPosX = AValue; }
  int PosY() const { return FPosY; }
  void SetPosY(int AValue) { FPosY = AValue; }

 private:
  // Held by reference: the manager must outlive this title, and the title cannot be reassigned to
  // another manager.
  TZunSkinManager& FManager;
  bool FVisible = true;
  QString FText;
  QFont FFont;
  QColor FColor;
  bool FAutoPosition = true;
  int FPosX = 0;
  int FPosY = 0;
};
