/*
 * Tests the image button through real mouse and key events on a shown window, reading back single
 * pixels to tell which state picture is drawn and counting the click, enter and exit callbacks.
 * The ImageButton fixture gives each test one button with four distinct solid-colour state
 * pictures; the DialogKeys fixture builds a dialog-like window to check how Escape and Enter reach
 * the Cancel, Default and focused buttons. The remaining tests need no shown window: they check
 * the picture placement function, the text draw flags set by trimming and word wrap, and the
 * margins a style change sets.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "widget_fixtures.h"
#include "widgets/controls/image_button.h"
#include "widgets/windows/modal_result.h"
#include "widgets/text/picture_placement.h"
#include "widgets/text/text_layout.h"

namespace {

// The four state colours differ from each other and from the white background, so one sampled
// pixel is enough to tell which picture is painted.
const QColor kNormal(200, 30, 30);
const QColor kHover(30, 200, 30);
const QColor kDown(30, 30, 200);
const QColor kDisabled(120, 120, 120);
// At 40 x 20 the picture is smaller than the 60 x 30 button, so with top-left alignment the white
// background shows to its right and below it.
const QSize kPicture(40, 20);

// A window with one image button of 60 x 30 at (20, 20), its four state
// pictures in the top-left corner, and counters of its events.
class ImageButton : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window is the button's Qt parent and deletes it with itself, so the fixture never
    // deletes the button.
    button = new TZunImageButton(window.get());
    button->setGeometry(20, 20, 60, 30);
    button->SetPictureAlignment(zalTopLeft);
    button->SetPictureNormal(SolidPicture(kPicture, kNormal));
    button->SetPictureMouseHover(SolidPicture(kPicture, kHover));
    button->SetPictureMouseDown(SolidPicture(kPicture, kDown));
    button->SetPictureDisabled(SolidPicture(kPicture, kDisabled));
    // The sender check runs inside every click, so a click reported with any other sender fails
    // the test that caused it.
    button->OnClick = [this](QObject* ASender) {
      EXPECT_EQ(ASender, button);
      ++clicks;
    };
    button->OnMouseEnter = [this](QObject*) { ++enters; };
    button->OnMouseExit = [this](QObject*) { ++exits; };
    ASSERT_TRUE(window.Show());
    // Starting away from the button makes the first move inside in a test count as exactly one
    // enter.
    QTest::mouseMove(window.get(), QPoint(300, 190));  // the pointer starts away from the button
  }

  // (5, 5) lies inside the top-left picture, so this returns the colour of whichever state picture
  // is being drawn.
  QColor Shown() { return PixelAt(*button, QPoint(5, 5)); }
  // Both points are in button coordinates: (30, 15) is inside the 60 x 30 button and x 100 is past
  // its right edge.
  QPoint Inside() const { return QPoint(30, 15); }
  QPoint Outside() const { return QPoint(100, 15); }

  TTestWindow window;
  TZunImageButton* button = nullptr;
  int clicks = 0;
  int enters = 0;
  int exits = 0;
};

}  // namespace

// Pressing clears the hover flag, so hover and down are never set together; releasing inside
// restores hover and gives the one click.
TEST_F(ImageButton, ShowsThePictureOfEachState) {
  EXPECT_EQ(Shown(), kNormal);
  QTest::mouseMove(button, Inside());
  EXPECT_TRUE(button->IsMouseHover());
  EXPECT_EQ(Shown(), kHover);
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(button->IsMouseDown());
  EXPECT_FALSE(button->IsMouseHover());
  EXPECT_EQ(Shown(), kDown);
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(Shown(), kHover);
  EXPECT_EQ(clicks, 1);
  button->setEnabled(false);
  EXPECT_EQ(Shown(), kDisabled);
  // The picture sits at the top-left corner and nowhere else.
  EXPECT_EQ(PixelAt(*button, QPoint(39, 19)), kDisabled);
  // (39, 19) is the last pixel of the 40 x 20 picture; (41, 21) is past it on both axes, where the
  // background shows.
  EXPECT_EQ(PixelAt(*button, QPoint(41, 21)), QColor(Qt::white));
}

// With only a normal picture set, every state falls back to it; the white 60 x 30 picture covers
// the whole button, so ink found against white is the caption alone.
TEST_F(ImageButton, OnlyANormalPictureShowsInEveryStateWhileTheCaptionShiftsWhenPressed) {
  button->SetPictureMouseHover(QImage());
  button->SetPictureMouseDown(QImage());
  button->SetPictureDisabled(QImage());
  button->SetPictureNormal(SolidPicture(QSize(60, 30), Qt::white));
  button->SetFont(TahomaFont(11));
  button->SetCaption(QStringLiteral("Scan"));
  // Each call grabs a fresh image, so every measurement reflects the button's current state.
  auto caption = [&] { return InkBounds(button->grab().toImage(), Qt::white); };

  const QRect normal = caption();
  ASSERT_FALSE(normal.isNull());
  QTest::mouseMove(button, Inside());
  EXPECT_EQ(caption(), normal);
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  // While pressed, the caption is drawn one pixel right and one down; hovering alone leaves it in
  // place.
  EXPECT_EQ(caption(), normal.translated(1, 1));
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  button->setEnabled(false);
  // Disabled with no disabled picture, the normal picture is still drawn and the caption returns
  // to its unshifted place.
  EXPECT_EQ(PixelAt(*button, QPoint(1, 1)), QColor(Qt::white));
  EXPECT_EQ(caption(), normal);
}

// After a press, dragging off keeps the down state; releasing outside clears both flags and gives
// no click.
TEST_F(ImageButton, PressDragOffAndReleaseGivesNoClick) {
  QTest::mouseMove(button, Inside());
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  QTest::mouseMove(button, Outside());
  EXPECT_TRUE(button->IsMouseDown());
  EXPECT_EQ(Shown(), kDown);  // held: the pressed look stays outside
  QTest::mouseRelease(button, Qt::LeftButton, {}, Outside());
  EXPECT_FALSE(button->IsMouseDown());
  EXPECT_FALSE(button->IsMouseHover());
  EXPECT_EQ(Shown(), kNormal);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);  // reported once the button is let go
}

// Re-entering while held shows hover rather than down, and the release inside clicks; no exit is
// counted because the pointer is back inside when the button is let go.
TEST_F(ImageButton, ReenteringWhileHeldShowsMouseOverAndReleaseClicks) {
  QTest::mouseMove(button, Inside());
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  QTest::mouseMove(button, Outside());
  QTest::mouseMove(button, Inside());
  EXPECT_TRUE(button->IsMouseHover());
  EXPECT_FALSE(button->IsMouseDown());
  EXPECT_EQ(Shown(), kHover);
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Shown(), kHover);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
}

// A click copies the button's modal result into the window's property even when it is 0, replacing
// the 7 set beforehand, and the address reaches UrlOpener with its surrounding spaces trimmed.
TEST_F(ImageButton, ClickSetsTheModalResultAndOpensTheAddress) {
  QStringList opened;
  // The opener records the address instead of opening it; returning true reports that opening
  // succeeded.
  button->UrlOpener = [&](const QString& AUrl) {
    opened << AUrl;
    return true;
  };
  window->setProperty(kModalResultProperty, 7);
  button->SetURL(QStringLiteral("  https://example.org/help.htm "));
  QTest::mouseClick(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(WindowModalResult(window.get()), 0);  // 0 is copied too
  EXPECT_EQ(opened, QStringList({"https://example.org/help.htm"}));
  button->SetModalResult(2);
  // Spaces alone trim to an empty address, so nothing is opened, yet the click still counts and
  // sets result 2.
  button->SetURL(QStringLiteral("   "));
  QTest::mouseClick(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(WindowModalResult(window.get()), 2);
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(clicks, 2);
}

// A Space press shows the down picture without clicking; the click comes on the key release, and
// Return clicks within a single key click.
TEST_F(ImageButton, SpaceAndEnterPressAFocusedButton) {
  button->SetTabStop(true);
  button->setFocus();
  QTest::keyPress(button, Qt::Key_Space);
  EXPECT_TRUE(button->IsMouseDown());
  EXPECT_EQ(Shown(), kDown);
  EXPECT_EQ(clicks, 0);
  QTest::keyRelease(button, Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
  // A click by key leaves the look of a button the pointer is not over alone.
  EXPECT_EQ(Shown(), kNormal);
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks, 2);
}

// Each round starts with focus in the line edit; a mouse click moves focus to the button only when
// its tab stop is on.
TEST_F(ImageButton, APressTakesTheFocusOnlyWithTabStop) {
  auto* edit = new QLineEdit(window.get());
  edit->setGeometry(100, 100, 80, 20);
  edit->show();
  for (bool tabStop : {false, true}) {
    SCOPED_TRACE(tabStop);
    edit->setFocus();
    button->SetTabStop(tabStop);
    QTest::mouseClick(button, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(window->focusWidget() == button, tabStop);
  }
}

// The ampersand makes S the button's accelerator; the window has to be active before Alt+S reaches
// it, and a disabled button ignores the accelerator.
TEST_F(ImageButton, AcceleratorClicksWithAlt) {
  button->SetCaption(QStringLiteral("&Scan"));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(clicks, 1);
  button->setEnabled(false);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(clicks, 1);
}

// Linking an action copies its caption and enabled state at once and then follows later changes to
// both.
TEST_F(ImageButton, FollowsAndRunsItsAction) {
  QAction action(QStringLiteral("&Clean"));
  int runs = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++runs; });
  action.setEnabled(false);
  button->SetAction(&action);
  EXPECT_EQ(button->Caption(), QStringLiteral("&Clean"));
  EXPECT_FALSE(button->isEnabled());

  action.setEnabled(true);
  action.setText(QStringLiteral("Clean &now"));
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->Caption(), QStringLiteral("Clean &now"));

  // An assigned OnClick takes the click; without it the action runs.
  QTest::mouseClick(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(runs, 0);
  button->OnClick = nullptr;
  QTest::mouseClick(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(runs, 1);

  // Hiding the action hides the button; once unlinked with nullptr, the action's text no longer
  // reaches the caption.
  action.setVisible(false);
  EXPECT_FALSE(button->isVisible());
  button->SetAction(nullptr);
  action.setText(QStringLiteral("Other"));
  EXPECT_EQ(button->Caption(), QStringLiteral("Clean &now"));
}

namespace {

// A dialog-like window: an edit box, Cancel and Default image buttons and a
// third image button.
class DialogKeys : public ::testing::Test {
 protected:
  // Focus is put in the edit box after the window is shown, so each test begins with keys going to
  // a control that is not a button.
  void SetUp() override {
    edit = new QLineEdit(window.get());
    edit->setGeometry(10, 10, 100, 20);
    cancel = AddButton(QStringLiteral("Cancel"), 40);
    cancel->SetCancel(true);
    defaultButton = AddButton(QStringLiteral("OK"), 80);
    defaultButton->SetDefault(true);
    other = AddButton(QStringLiteral("Other"), 120);
    ASSERT_TRUE(window.Show());
    edit->setFocus();
  }

  // Each button is 80 x 26 at x 10, can take focus by tab, and appends its name to clicked, so
  // tests can check both which buttons clicked and in what order.
  TZunImageButton* AddButton(const QString& AName, int ATop) {
    auto* button = new TZunImageButton(window.get());
    button->setGeometry(10, ATop, 80, 26);
    button->SetCaption(AName);
    button->SetTabStop(true);
    button->OnClick = [this, AName](QObject*) { clicked << AName; };
    return button;
  }

  TTestWindow window;
  QLineEdit* edit = nullptr;
  TZunImageButton* cancel = nullptr;
  TZunImageButton* defaultButton = nullptr;
  TZunImageButton* other = nullptr;
  QStringList clicked;
};

}  // namespace

// Return and keypad Enter both press the Default button while focus is in the edit box, and only
// that button reports itself active.
TEST_F(DialogKeys, EscapePressesCancelAndEnterTheDefaultButton) {
  QTest::keyClick(edit, Qt::Key_Escape);
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicked, QStringList({"Cancel", "OK", "OK"}));
  EXPECT_TRUE(defaultButton->IsActive());
  EXPECT_FALSE(other->IsActive());
}

// Focusing another image button makes it the active one in place of the Default button, so Return
// presses it.
TEST_F(DialogKeys, EnterPressesTheImageButtonThatHasTheFocus) {
  other->setFocus();
  EXPECT_TRUE(other->IsActive());
  EXPECT_FALSE(defaultButton->IsActive());
  QTest::keyClick(other, Qt::Key_Return);
  // Escape still reaches the Cancel button from another button.
  QTest::keyClick(other, Qt::Key_Escape);
  EXPECT_EQ(clicked, QStringList({"Other", "Cancel"}));
  // Focus back in the edit box: the Default button answers Enter again.
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicked.last(), "OK");
}

// Shift or Control stops Escape and Return; a disabled Default button and a hidden Cancel button
// are both passed over.
TEST_F(DialogKeys, DialogKeysNeedNoModifiersAndAButtonThatCanTakeTheFocus) {
  QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
  defaultButton->setEnabled(false);
  cancel->hide();
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_TRUE(clicked.isEmpty()) << clicked.join(',').toStdString();
}

// With an area of 100 x 50 and a picture of 30 x 21, centre x is (100 - 30) / 2 = 35 and right x
// is 70; middle y is (50 - 21) / 2 = 14.5, truncated to 14, and bottom y is 29. Custom parts take
// 7 or 9 from custom.
TEST(ImageButtonLayout, PicturePositionsFollowTheAlignment) {
  const QSize area(100, 50);
  const QSize picture(30, 21);
  const QPoint custom(7, 9);
  const struct {
    TZunAlignment alignment;
    QPoint at;
  } cases[] = {
      {zalTopLeft, {0, 0}},       {zalTopCenter, {35, 0}},     {zalTopRight, {70, 0}},
      {zalMiddleLeft, {0, 14}},   {zalLeft, {0, 14}},          {zalMiddleCenter, {35, 14}},
      {zalCenter, {35, 14}},      {zalMiddleRight, {70, 14}},  {zalRight, {70, 14}},
      {zalBottomLeft, {0, 29}},   {zalBottomCenter, {35, 29}}, {zalBottomRight, {70, 29}},
      {zalCustom, {7, 9}},        {zalTopCustom, {7, 0}},      {zalMiddleCustom, {7, 14}},
      {zalBottomCustom, {7, 29}}, {zalCustomLeft, {0, 9}},     {zalCustomCenter, {35, 9}},
      {zalCustomRight, {70, 9}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PicturePosition(c.alignment, area, picture, custom), c.at) << c.alignment;
  // A picture larger than the area is centred over it (halves truncate toward zero).
  EXPECT_EQ(PicturePosition(zalCenter, QSize(10, 10), QSize(15, 13), {}), QPoint(-2, -1));
}

// A margin of 5 moves the top-left picture to cover (5, 5) through (44, 24).
TEST_F(ImageButton, PictureMarginsKeepThePictureOffTheTopAndLeftEdges) {
  button->SetPictureMargins(5);
  EXPECT_EQ(PixelAt(*button, QPoint(4, 4)), QColor(Qt::white));
  EXPECT_EQ(PixelAt(*button, QPoint(5, 5)), kNormal);
  EXPECT_EQ(PixelAt(*button, QPoint(44, 24)), kNormal);
  button->SetPictureAlignment(zalBottomRight);  // 60 x 30 - 40 x 20: at (20, 10)
  EXPECT_EQ(PixelAt(*button, QPoint(19, 9)), QColor(Qt::white));
  EXPECT_EQ(PixelAt(*button, QPoint(20, 10)), kNormal);
  EXPECT_EQ(PixelAt(*button, QPoint(59, 29)), kNormal);
  button->resize(43, 24);  // bottom-right would be (3, 4): raised to (5, 5)
  EXPECT_EQ(PixelAt(*button, QPoint(4, 4)), QColor(Qt::white));
  EXPECT_EQ(PixelAt(*button, QPoint(5, 5)), kNormal);
  // Stretched, the picture fills the button inside the margins.
  button->SetStretch(true);
  // Stretched in a 60 x 30 button, the picture covers x 5 to 54 and y 5 to 24, leaving 5 white
  // pixels on every side, which (4, 15) and (55, 25) check.
  button->resize(60, 30);
  EXPECT_EQ(PixelAt(*button, QPoint(4, 15)), QColor(Qt::white));
  EXPECT_EQ(PixelAt(*button, QPoint(5, 5)), kNormal);
  EXPECT_EQ(PixelAt(*button, QPoint(54, 24)), kNormal);
  EXPECT_EQ(PixelAt(*button, QPoint(55, 25)), QColor(Qt::white));
}

// Each case uses a fresh button at the starting flags; zttEllipsisWord, the starting value,
// changes nothing, and every other type adds DT_NOPREFIX. Path adds DT_PATH_ELLIPSIS, while none,
// character and word clear both the end and the word ellipsis.
TEST(ImageButtonFlags, TextTrimmingAndWordWrapChangeTheFlagsAsDocumented) {
  const quint32 initial = 0x4A050;
  const struct {
    TZunTextTrimmingType trimming;
    quint32 flags;
  } cases[] = {
      {zttEllipsisWord, initial},  // unchanged value: nothing changes, prefixes stay on
      {zttEllipsisPath, initial | DT_NOPREFIX | DT_PATH_ELLIPSIS},
      {zttEllipsisCharacter, initial | DT_NOPREFIX},
      {zttNone, (initial | DT_NOPREFIX) & ~(DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)},
      {zttCharacter, (initial | DT_NOPREFIX) & ~(DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)},
      {zttWord, (initial | DT_NOPREFIX) & ~(DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)},
  };
  for (const auto& c : cases) {
    TZunImageButton button;
    EXPECT_EQ(button.TextDrawFlags(), initial);
    button.SetTextTrimming(c.trimming);
    EXPECT_EQ(button.TextDrawFlags(), c.flags) << c.trimming;
  }
  // Each ellipsis kind leaves the others as they were.
  TZunImageButton button;
  // After zttNone has cleared the end and word ellipsis, zttEllipsisCharacter sets the end
  // ellipsis again, the path ellipsis set just before stays on, and the word ellipsis stays off.
  button.SetTextTrimming(zttNone);
  button.SetTextTrimming(zttEllipsisPath);
  button.SetTextTrimming(zttEllipsisCharacter);
  EXPECT_EQ(button.TextDrawFlags() & (DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS),
            quint32(DT_PATH_ELLIPSIS | DT_END_ELLIPSIS));

  // Word wrap starts on; turning it off adds only DT_SINGLELINE and turning it back on removes
  // just that flag.
  TZunImageButton wrap;
  EXPECT_TRUE(wrap.WordWrap());
  wrap.SetWordWrap(false);
  EXPECT_EQ(wrap.TextDrawFlags(), initial | DT_SINGLELINE);  // word break stays
  EXPECT_FALSE(wrap.WordWrap());
  wrap.SetWordWrap(true);
  EXPECT_EQ(wrap.TextDrawFlags(), initial);
}

// The WinNormal style sets the picture and text margins to 2 for each of border and focus frame
// that is enabled: 0, 2, 2 or 4.
TEST(ImageButtonStyle, ChangingTheStyleSetsBothMargins) {
  const struct {
    bool border;
    bool focused;
    int margins;
  } cases[] = {{false, false, 0}, {true, false, 2}, {false, true, 2}, {true, true, 4}};
  for (const auto& c : cases) {
    TZunImageButton button;
    button.SetDrawBorder(c.border);
    button.SetDrawFocused(c.focused);
    button.SetStyle(ZunImageButtonStyle_WinNormal);
    EXPECT_EQ(button.PictureMargins(), c.margins);
    EXPECT_EQ(button.TextMargins(), c.margins);
  }
}

// Before the style change the border is flat: hover draws white and light inner at top-left with
// dark and dark inner at bottom-right, and pressing swaps the two corners.
TEST_F(ImageButton, BordersFollowStyleAndState) {
  const QColor white(255, 255, 255);
  const QColor dark(100, 111, 113);
  const QColor darkInner(153, 168, 172);
  const QColor lightInner(226, 239, 241);
  button->SetPictureNormal(SolidPicture(QSize(60, 30), kNormal));
  button->SetPictureMouseHover(QImage());
  button->SetPictureMouseDown(QImage());
  button->SetPictureDisabled(QImage());
  button->SetDrawBorder(true);
  // Samples an outer and an inner pixel at each of the top-left and bottom-right corners of the 60
  // x 30 button.
  auto corners = [&] {
    const QImage image = button->grab().toImage();
    return std::vector<QColor>{image.pixelColor(0, 0), image.pixelColor(1, 1),
                               image.pixelColor(59, 29), image.pixelColor(58, 28)};
  };
  using Colours = std::vector<QColor>;
  // Flat: nothing until the pointer is over it.
  EXPECT_EQ(corners(), Colours({kNormal, kNormal, kNormal, kNormal}));
  QTest::mouseMove(button, Inside());
  EXPECT_EQ(corners(), Colours({white, lightInner, dark, darkInner}));
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(corners(), Colours({dark, darkInner, white, lightInner}));
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());

  // The style change also moves the picture in by 2 for the border.
  button->SetStyle(ZunImageButtonStyle_WinNormal);
  EXPECT_EQ(button->PictureMargins(), 2);
  // Under WinNormal the border stays drawn with the pointer outside, showing the same colours the
  // flat border showed on hover.
  QTest::mouseMove(button, Outside());
  EXPECT_EQ(corners(), Colours({white, lightInner, dark, darkInner}));
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  // Pressed under WinNormal, the inner bottom-right pixel shows the picture, which sits 2 pixels
  // in from the edge.
  EXPECT_EQ(corners(), Colours({darkInner, white, darkInner, kNormal}));
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  button->setEnabled(false);
  // Disabled, the border takes the same colours as the flat border did while pressed.
  EXPECT_EQ(corners(), Colours({dark, darkInner, white, lightInner}));
}

// Before focus, (2, 10) is picture; with tab stop and draw-focused on, focus draws grey at x 2 and
// a dotted ring at x 1, leaving x 0 as picture.
TEST_F(ImageButton, FocusFrameShowsWhileFocusedWithTabStop) {
  button->SetPictureNormal(SolidPicture(QSize(60, 30), kNormal));
  button->SetDrawFocused(true);
  button->SetTabStop(true);
  EXPECT_EQ(PixelAt(*button, QPoint(2, 10)), kNormal);
  button->setFocus();
  const QImage image = button->grab().toImage();
  EXPECT_EQ(image.pixelColor(2, 10), QColor(128, 128, 128));
  // The dotted ring at one pixel alternates dark grey and grey.
  const QColor a = image.pixelColor(1, 10);
  const QColor b = image.pixelColor(1, 11);
  EXPECT_NE(a, b);
  for (const QColor& c : {a, b}) EXPECT_TRUE(c == QColor(32, 32, 32) || c == QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(0, 10), kNormal);
}
