#pragma once

#include "widgets/text/zun_font.h"

class QWidget;

// A widget's font and text colour as one font: the font, and the palette's
// window-text colour.
TZunFont WidgetFont(const QWidget& AWidget);
// Sets both. A real change of either repaints the widget (its font and
// palette change events do).
void SetWidgetFont(QWidget& AWidget, const TZunFont& AFont);
