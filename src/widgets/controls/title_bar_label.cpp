/*
 * Keeps one title-bar text line's geometry, font, caption and draw flags. Each setter ends in
 * Changed, which re-measures the caption when AutoSize is set and then tells the owning bar to
 * repaint. The numeric and boolean setters go through StoreChanged and do nothing for an equal
 * value. The font, caption and word-wrap setters always re-size and repaint.
 */
#include "widgets/controls/title_bar_label.h"

#include <QGuiApplication>
#include <QScreen>

#include "widgets/controls/auto_size_bounds.h"
#include "widgets/text/caption_flags.h"
#include "widgets/controls/store_changed.h"
#include "widgets/text/text_layout.h"
#include "widgets/controls/title_bar.h"
#include "widgets/text/widget_font.h"

namespace {

QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // When there is no primary screen, a fixed 1024x768 size bounds the auto-size measure instead.
  return screen ? screen->size() : QSize(1024, 768);
}

}  // namespace

TZunTitleBarLabel::TZunTitleBarLabel(TZunTitleBar& AOwner)
    : FOwner(AOwner), FFont(WidgetFont(AOwner)) {}

void TZunTitleBarLabel::Assign(const TZunTitleBarLabel& ASource) {
  FLeft = ASource.FLeft;
  FTop = ASource.FTop;
  FWidth = ASource.FWidth;
  FHeight = ASource.FHeight;
  FAutoSizeMaxWidth = ASource.FAutoSizeMaxWidth;
  FAutoSizeMaxHeight = ASource.FAutoSizeMaxHeight;
  FAutoSize = ASource.FAutoSize;
  FTextDrawFlags = ASource.FTextDrawFlags;
  FFont = ASource.FFont;
  FCaption = ASource.FCaption;
  // One Changed after every field is copied re-sizes once from the copied caption and font, rather
  // than once per field.
  Changed();
}

void TZunTitleBarLabel::SetLeft(int AValue) {
  if (StoreChanged(FLeft, AValue)) Changed();
}
void TZunTitleBarLabel::SetTop(int AValue) {
  if (StoreChanged(FTop, AValue)) Changed();
}
void TZunTitleBarLabel::SetWidth(int AValue) {
  if (StoreChanged(FWidth, AValue)) Changed();
}
void TZunTitleBarLabel::SetHeight(int AValue) {
  if (StoreChanged(FHeight, AValue)) Changed();
}
void TZunTitleBarLabel::SetAutoSize(bool AValue) {
  if (StoreChanged(FAutoSize, AValue)) Changed();
}
void TZunTitleBarLabel::SetAutoSizeMaxWidth(int AValue) {
  if (StoreChanged(FAutoSizeMaxWidth, AValue)) Changed();
}
void TZunTitleBarLabel::SetAutoSizeMaxHeight(int AValue) {
  if (StoreChanged(FAutoSizeMaxHeight, AValue)) Changed();
}

void TZunTitleBarLabel::SetFont(const TZunFont& AValue) {
  FFont = AValue;
  Changed();
}

void TZunTitleBarLabel::SetCaption(const QString& AValue) {
  FCaption = AValue;
  Changed();
}

bool TZunTitleBarLabel::WordWrap() const { return IsWordWrap(FTextDrawFlags); }

// The flags always hold word break, so turning wrap on only clears single
// line here.
void TZunTitleBarLabel::SetWordWrap(bool AValue) {
  FTextDrawFlags = WithWordWrap(FTextDrawFlags, AValue);
  Changed();
}

QRect TZunTitleBarLabel::Rect() const { return QRect(FLeft, FTop, FWidth, FHeight); }

void TZunTitleBarLabel::Loaded() {
  if (!FAutoSize) return;
  const QSize screen = ScreenSize();
  // A max of 2 or less counts as no limit, and the screen bounds the measure instead. For example,
  // max width 0 on a screen 1920 wide measures within 1920.
  const QRect bounds(0, 0, FAutoSizeMaxWidth > 2 ? FAutoSizeMaxWidth : screen.width(),
                     FAutoSizeMaxHeight > 2 ? FAutoSizeMaxHeight : screen.height());
  const QRect measured = MeasureText(TTextMetrics(FFont.Font), FCaption, bounds, FTextDrawFlags);
  // Width and Height are overwritten here, so while AutoSize is set, a value from SetWidth or
  // SetHeight is replaced on the next Changed. Two pixels are added to each clamped measure.
  FWidth = ClampToAutoSizeMax(measured.width(), FAutoSizeMaxWidth) + 2;
  FHeight = ClampToAutoSizeMax(measured.height(), FAutoSizeMaxHeight) + 2;
}

void TZunTitleBarLabel::Changed() {
  // The size is recomputed before the owner is told, so the repaint uses the new rectangle.
  Loaded();
  FOwner.Changed();
}
