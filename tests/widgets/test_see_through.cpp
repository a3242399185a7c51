#include <gtest/gtest.h>

#include "widget_fixtures.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/karbin_image_button.h"

namespace {

QWidget* Panel(QWidget* AParent, QRect AGeometry, QColor AColor) {
  auto* panel = new QWidget(AParent);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, AColor);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  panel->setGeometry(AGeometry);
  return panel;
}

const QColor kEarlier(20, 90, 200);
const QColor kLater(20, 180, 60);
const QColor kButtonColour(250, 200, 0);

// What the window shows at a point of one of its controls.
QColor ShownAt(QWidget* AWindow, QWidget& AControl, QPoint APos) {
  return AWindow->grab().toImage().pixelColor(AControl.mapTo(AWindow, APos));
}

}  // namespace

// A button at (50, 50) 100 x 40 overlaps an earlier sibling on its left half
// and a later one on its right half. Its picture covers only a 10 x 10 square
// in the middle.
TEST(SeeThrough, ATransparentButtonShowsTheParentAndEarlierSiblingsOnly) {
  TTestWindow window;
  Panel(window.get(), QRect(0, 0, 100, 200), kEarlier);
  auto* button = new TZunImageButton(window.get());
  button->setGeometry(50, 50, 100, 40);
  button->SetColor(kButtonColour);
  button->SetPictureNormal(SolidPicture(QSize(10, 10), Qt::red));
  Panel(window.get(), QRect(120, 0, 100, 200), kLater);
  ASSERT_TRUE(window.Show());

  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(10, 20)), kEarlier);           // window x 60
  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(60, 5)), QColor(Qt::white));   // window x 110: the parent
  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(50, 20)), QColor(Qt::red));    // the picture
  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(90, 20)), kLater);             // the later sibling lies above

  button->SetTransparent(false);
  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(10, 20)), kButtonColour);
  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(90, 20)), kLater);
  button->SetTransparent(true);
  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(10, 20)), kEarlier);
}

TEST(SeeThrough, ASeeThroughParentShowsWhatLiesBeneathIt) {
  TTestWindow window;
  Panel(window.get(), QRect(0, 0, 320, 200), kEarlier);
  auto* page = new QWidget(window.get());  // no background of its own
  page->setGeometry(10, 10, 300, 180);
  auto* button = new TZunImageButton(page);
  button->setGeometry(20, 20, 50, 20);
  ASSERT_TRUE(window.Show());
  EXPECT_EQ(ShownAt(window.get(), *button, QPoint(25, 10)), kEarlier);
}

TEST(SeeThrough, KarbinButtonShowsTheParentButNoSiblingsAndKeysOutItsColour) {
  TTestWindow window;
  Panel(window.get(), QRect(0, 0, 100, 200), kEarlier);
  auto* button = new karbin::TZunImageButton(window.get());
  button->setGeometry(50, 50, 100, 40);
  QImage picture = SolidPicture(QSize(100, 40), Qt::red);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 100; ++x) picture.setPixelColor(x, y, QColor(255, 0, 255));
  button->SetPicNormal(picture);
  button->SetTransparent(true);
  ASSERT_TRUE(window.Show());
  EXPECT_EQ(PixelAt(*button, QPoint(10, 5)), QColor(255, 0, 255));
  button->SetTransparentColor(true);
  const QImage seen = button->grab().toImage();
  EXPECT_EQ(seen.pixelColor(10, 5), QColor(Qt::white));  // parent only, no earlier sibling
  EXPECT_EQ(seen.pixelColor(10, 30), QColor(Qt::red));
  button->SetTransparent(false);
  button->SetColor(kButtonColour);
  EXPECT_EQ(PixelAt(*button, QPoint(10, 5)), kButtonColour);
}
