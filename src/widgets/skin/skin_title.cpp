/*
 * Stores the skin's title settings and tells the owning manager after each change of visibility,
 * text, font or colour. SetText sends nothing when the new text equals the old one, so repeated
 * equal assignments cost no rebuild.
 */
#include "widgets/skin/skin_title.h"

#include "widgets/skin/skin_manager.h"

// The title font starts bold and its colour black; the text starts empty and visible.
TSMTitle::TSMTitle(TZunSkinManager& AManager) : FManager(AManager), FColor(Qt::black) { FFont.setBold(true); }

void TSMTitle::SetVisible(bool AValue) {
  FVisible = AValue;
  FManager.TitleChanged();
}

void TSMTitle::SetText(const QString& AValue) {
  if (FText == AValue) return;
  FText = AValue;
  FManager.TitleChanged();
}

void TSMTitle::SetFont(const QFont& AValue) {
  FFont = AValue;
  FManager.TitleChanged();
}

void TSMTitle::SetColor(const QColor& AValue) {
  FColor = AValue;
  FManager.TitleChanged();
}
