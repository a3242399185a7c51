#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <memory>

#include "widgets/text/zun_font.h"

// A plain picture of one colour.
inline QImage SolidPicture(QSize ASize, QColor AColor) {
  QImage image(ASize, QImage::Format_ARGB32);
  image.fill(AColor);
  return image;
}

inline QFont TahomaPixels(int APixels, bool ABold = false) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(APixels);
  font.setBold(ABold);
  return font;
}

inline TZunFont TahomaFont(int APixels, QColor AColor = Qt::black, bool ABold = false) {
  return {TahomaPixels(APixels, ABold), AColor};
}

// The smallest rectangle holding every pixel that differs from the
// background colour (null when there is none).
inline QRect InkBounds(const QImage& AImage, QColor ABackground) {
  QRect bounds;
  const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != ABackground) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

inline bool HasPixel(const QImage& AImage, QColor AColor) {
  const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == AColor) return true;
  return false;
}

inline QColor PixelAt(QWidget& AWidget, QPoint APos) {
  return AWidget.grab().toImage().pixelColor(APos);
}

// A shown top-level window with a plain white background for controls under
// test.
class TTestWindow {
 public:
  explicit TTestWindow(QSize ASize = QSize(320, 200)) : FWindow(std::make_unique<QWidget>()) {
    QPalette palette = FWindow->palette();
    palette.setColor(QPalette::Window, Qt::white);
    FWindow->setPalette(palette);
    FWindow->setAutoFillBackground(true);
    FWindow->resize(ASize);
  }
  QWidget* operator->() const { return FWindow.get(); }
  QWidget* get() const { return FWindow.get(); }
  bool Show() {
    FWindow->show();
    return QTest::qWaitForWindowExposed(FWindow.get());
  }

 private:
  std::unique_ptr<QWidget> FWindow;
};
