/*
 * Tests the karbin variant of the image button on a shown window: its starting property values,
 * state pictures and click, Enter handling as default and focused button, caption placement and
 * the pressed shift, the disabled shadow, and its look after being hidden under the pointer. The
 * fixture gives each test a 130 x 30 button whose four state pictures fill it in distinct solid
 * colours and counts its clicks.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "input_events.h"
#include "widget_fixtures.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/windows/modal_result.h"

namespace {

const QColor kNormal(200, 30, 30);
const QColor kHover(30, 200, 30);
const QColor kDown(30, 30, 200);
const QColor kDisabled(120, 120, 120);

class KarbinButton : public ::testing::Test {
 protected:
  void SetUp() override {
    button = new karbin::TZunImageButton(window.get());
    button->setGeometry(20, 20, 130, 30);
    button->SetPicNormal(SolidPicture(QSize(130, 30), kNormal));
    button->SetPicMouseHover(SolidPicture(QSize(130, 30), kHover));
    button->SetPicMouseDown(SolidPicture(QSize(130, 30), kDown));
    button->SetPicDisabled(SolidPicture(QSize(130, 30), kDisabled));
    button->OnClick = [this](QObject*) { ++clicks; };
    ASSERT_TRUE(window.Show());
    QTest::mouseMove(window.get(), QPoint(300, 190));  // the pointer starts away from the button
  }
  // Every state picture fills the button, so (3, 3) shows whichever one is drawn.
  QColor Shown() { return PixelAt(*button, QPoint(3, 3)); }

  TTestWindow window;
  karbin::TZunImageButton* button = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(KarbinButton, StartsAsTheInstallerDesignedIt) {
  EXPECT_TRUE(button->TabStop());
  EXPECT_FALSE(button->Transparent());
  EXPECT_EQ(button->TextAlign(), karbin::ZunAlign_MiddleCenter);
  EXPECT_EQ(button->PictureAlign(), karbin::ZunAlign_TopLeft);
  EXPECT_EQ(button->FocusedRectMargin(), 2);
  EXPECT_EQ(button->TransparentColorValue(), QColor(255, 0, 255));
  // The hover font starts out equal to the normal font, so hovering alone changes no caption look.
  EXPECT_EQ(button->FontMouseHover(), button->Font());
}

// Dragging off before release gives no click and returns the normal picture; a later click copies
// modal result 6 into the window.
TEST_F(KarbinButton, StatesPicturesAndClick) {
  EXPECT_EQ(Shown(), kNormal);
  QTest::mouseMove(button, QPoint(60, 15));
  EXPECT_EQ(Shown(), kHover);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
  EXPECT_EQ(Shown(), kDown);
  EXPECT_TRUE(button->hasFocus());  // TabStop: a press takes the focus
  QTest::mouseMove(button, QPoint(200, 15));
  EXPECT_EQ(Shown(), kDown);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 15));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Shown(), kNormal);
  button->SetModalResult(6);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 15));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(WindowModalResult(window.get()), 6);
  button->setEnabled(false);
  EXPECT_EQ(Shown(), kDisabled);
  // With its disabled picture cleared, a disabled button draws the normal picture instead.
  button->SetPicDisabled(QImage());
  EXPECT_EQ(Shown(), kNormal);
}

// Return from the edit box presses the button only while it is the default; once the button itself
// has focus, Return presses it regardless.
TEST_F(KarbinButton, DialogKeysAndFocusedEnter) {
  auto* edit = new QLineEdit(window.get());
  edit->setGeometry(10, 100, 100, 20);
  edit->show();
  edit->setFocus();
  button->SetDefault(true);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  button->SetDefault(false);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks, 2);
}

TEST_F(KarbinButton, CaptionPlacementAndPressedShift) {
  button->SetPicNormal(SolidPicture(QSize(130, 30), Qt::white));
  button->SetPicMouseHover(QImage());
  button->SetPicMouseDown(QImage());
  button->SetFont(TahomaFont(13, Qt::black, true));
  button->SetCaption(QStringLiteral("Start !"));
  const QRect centred = InkBounds(button->grab().toImage(), Qt::white);
  ASSERT_FALSE(centred.isNull());
  // For ink centred in the width, left + right + 1 equals 130: ink from 40 to 89 gives 40 + 89 + 1
  // = 130. The check allows 3 pixels across and 4 down.
  EXPECT_LE(std::abs(centred.left() + centred.right() + 1 - 130), 3);
  EXPECT_LE(std::abs(centred.top() + centred.bottom() + 1 - 30), 4);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
  EXPECT_EQ(InkBounds(button->grab().toImage(), Qt::white), centred.translated(1, 1));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 15));

  // Custom placements start at (TextX, TextY) and do not move when pressed.
  button->SetTextAlign(karbin::ZunAlign_Custom);
  // With custom alignment the ink starts within two pixels of TextX 7 and at or below TextY 5.
  button->SetTextX(7);
  button->SetTextY(5);
  const QRect custom = InkBounds(button->grab().toImage(), Qt::white);
  EXPECT_GE(custom.left(), 7);
  EXPECT_LE(custom.left(), 9);
  EXPECT_GE(custom.top(), 5);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
  EXPECT_EQ(InkBounds(button->grab().toImage(), Qt::white), custom);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 15));

  // Multi-line captions are centred by their height too.
  button->SetTextAlign(karbin::ZunAlign_MiddleCenter);
  button->SetMultiLines(true);
  button->SetCaption(QStringLiteral("Start\nnow"));
  // The taller button gets a 130 x 60 white picture so both lines are measured against white;
  // vertical centring allows 6 pixels.
  button->resize(130, 60);
  button->SetPicNormal(SolidPicture(QSize(130, 60), Qt::white));
  const QRect twoLines = InkBounds(button->grab().toImage(), Qt::white);
  EXPECT_LE(std::abs(twoLines.top() + twoLines.bottom() + 1 - 60), 6);
}

// With no shadow no mid-grey pixel appears, so the grey found after turning the shadow on comes
// from the grey copy.
TEST_F(KarbinButton, DisabledShadowDrawsAGreyCopy) {
  button->SetPicDisabled(SolidPicture(QSize(130, 30), Qt::white));
  // Red on white never blends to the shadow's grey.
  button->SetFont(TahomaFont(13, Qt::red, true));
  button->SetCaption(QStringLiteral("Start !"));
  button->setEnabled(false);
  EXPECT_FALSE(HasPixel(button->grab().toImage(), QColor(128, 128, 128)));
  button->SetShowDisabledShadow(true);
  EXPECT_TRUE(HasPixel(button->grab().toImage(), QColor(128, 128, 128)));
}

// A button that goes while the pointer is over it (the installer's Start
// hides itself when clicked) comes back in its normal look: not every window
// system tells a hidden control that the pointer left.
TEST_F(KarbinButton, HiddenUnderThePointerComesBackNormal) {
  input::Enter(button, QPoint(60, 15));  // as the window system reports it, directly
  ASSERT_TRUE(button->IsMouseHover());
  // Hiding has to clear hover on its own, since no leave event may arrive.
  button->hide();
  EXPECT_FALSE(button->IsMouseHover());
  button->show();
  // Shown again, the button draws its normal picture, not the hover one.
  EXPECT_EQ(Shown(), kNormal);
}
