#include "widgets/text/widget_font.h"

#include <QWidget>

TZunFont WidgetFont(const QWidget& AWidget) {
  return {AWidget.font(), AWidget.palette().color(QPalette::WindowText)};
}

void SetWidgetFont(QWidget& AWidget, const TZunFont& AFont) {
  QPalette colours = AWidget.palette();
  colours.setColor(QPalette::WindowText, AFont.Color);
  AWidget.setPalette(colours);
  AWidget.setFont(AFont.Font);
}
