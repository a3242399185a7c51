/*
 * Drives a skinned form through its fixture and checks how the skin manager lays out and runs the
 * caption. It covers buttons stacking from the right, frame pieces and the size grip following the
 * form's size, title placement and shortening, maximise and restore, dragging the window from the
 * title band, resizing with the grip behind an outline band, and colour-keyed window masks. Each
 * test builds a fresh TSkinnedForm, changes the skin's settings, then calls Apply or Show before
 * reading geometry. ColorKeyRegion is checked on its own against a small hand-built image.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>

#include "input_events.h"
#include "skin_fixture.h"
#include "widgets/skin/color_key_region.h"
#include "widgets/skin/grip_band.h"

namespace {

// One row of the stacking table: which of the maximise and close buttons are visible, and the x
// each caption button is expected at.
struct TCaptionCase {
  bool maxVisible;
  bool closeVisible;
  int minX, maxX, closeX;
};

TEST(SkinManager, AutoPositionedCaptionButtonsStackFromTheRight) {
  // On this 434-wide form the rightmost slot starts at 404 and each visible button pushes the next
  // one 30 pixels left. A hidden button gives up its slot, so with maximise hidden minimise moves
  // from 344 to 374. A hidden close button still reports x 404 while the others close up around
  // it.
  const TCaptionCase cases[] = {
      {true, true, 344, 374, 404},
      {false, true, 374, 374, 404},
      {true, false, 374, 404, 404},
  };
  for (const TCaptionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "max " << c.maxVisible << " close " << c.closeVisible);
    TSkinnedForm f;
    f.skin->CmdButtons().BtnMax().SetVisible(c.maxVisible);
    f.skin->CmdButtons().BtnClose().SetVisible(c.closeVisible);
    f.skin->Apply();
    EXPECT_EQ(f.skin->CmdButton(TSMButtonKind::Minimize)->geometry(), QRect(c.minX, 5, 25, 24));
    EXPECT_EQ(f.skin->CmdButton(TSMButtonKind::Close)->pos(), QPoint(c.closeX, 5));
    if (c.maxVisible) {
      EXPECT_EQ(f.skin->CmdButton(TSMButtonKind::Maximize)->pos(), QPoint(c.maxX, 5));
    }
    // Hiding a button after Apply places the others again.
    f.skin->CmdButtons().BtnMax().SetVisible(!c.maxVisible);
    // Toggling maximise shifts minimise by one 30-pixel slot. In the first row maximise goes
    // hidden, so 344 becomes 374; in the second it appears, so 374 becomes 344; in the third it
    // goes hidden while close is hidden too, so minimise takes 404.
    const int expectedMin = c.maxVisible ? c.minX + 30 : c.minX - 30;
    EXPECT_EQ(f.skin->CmdButton(TSMButtonKind::Minimize)->x(), expectedMin);
  }
}

// Resizing to 500 x 300 without another Apply must move everything. The top band runs between the
// 4-pixel corners (500 - 8 = 492 wide, 31 high), and the right side fills the space between the
// top band and the 10-pixel bottom band (300 - 31 - 10 = 259). The 7 x 7 grip sits flush in the
// corner at 500 - 7, 300 - 7.
TEST(SkinManager, FrameAndButtonsFollowTheFormSize) {
  TSkinnedForm f;
  f.Show();
  f.form->resize(500, 300);
  EXPECT_EQ(f.skin->CmdButton(TSMButtonKind::Close)->x(), 500 - 30);
  EXPECT_EQ(f.skin->FramePiece(TSMFramePiece::Top)->geometry(), QRect(4, 0, 492, 31));
  EXPECT_EQ(f.skin->FramePiece(TSMFramePiece::Right)->geometry(), QRect(496, 31, 4, 259));
  EXPECT_EQ(f.skin->FramePiece(TSMFramePiece::BottomRight)->geometry(), QRect(496, 290, 4, 10));
  EXPECT_EQ(f.skin->SizeGrip()->geometry(), QRect(493, 293, 7, 7));
}

TEST(SkinManager, TitleSitsBesideTheIconAndEndsBeforeTheButtons) {
  TSkinnedForm f;
  f.skin->Title().SetText(QStringLiteral("Short"));
  f.skin->Apply();
  QLabel* title = f.skin->TitleLabel();
  // The title starts after the 5-pixel margin, the 16-pixel icon and a 5-pixel gap. It stops 5
  // pixels short of minimise at 344.
  EXPECT_EQ(title->x(), 5 + 16 + 5);
  EXPECT_GE(title->y(), 5);
  EXPECT_EQ(title->x() + title->width(), 344 - 5);
  EXPECT_EQ(title->text(), QStringLiteral("Short"));
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Short"));

  // Too long a text is cut after a whole word, with an ellipsis.
  const QString words = QStringLiteral("Corvane Maintra Online Installer keeps your computer tidy and fast every day");
  f.skin->Title().SetText(words);
  const QString shown = title->text();
  // The label keeps whole words followed by U+2026, while the form's own title keeps the full
  // text.
  ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  const QString kept = shown.chopped(1);
  EXPECT_TRUE(words.startsWith(kept + QLatin1Char(' '))) << shown.toStdString();
  EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(shown), title->width());
  EXPECT_EQ(f.form->windowTitle(), words);

  // The form's caption flows back into the title line.
  f.form->setWindowTitle(QStringLiteral("Renamed"));
  // Setting the form's title updates both the skin's title setting and the label.
  EXPECT_EQ(f.skin->Title().Text(), QStringLiteral("Renamed"));
  EXPECT_EQ(title->text(), QStringLiteral("Renamed"));

  // Without the icon the title starts at the margin.
  f.skin->Icon().SetVisible(false);
  EXPECT_EQ(title->pos(), QPoint(5, 5));
}

// fsFixed ignores the double-click: no maximise, no callback, geometry unchanged. The other styles
// fill the screen's available area and disable the grip while maximised. A second double-click on
// the top frame piece restores the form and enables the grip again.
TEST(SkinManager, MaximiseTogglesToTheWorkAreaUnlessFixed) {
  for (auto style : {TZunSkinManager::TFormStyle::fsFixed, TZunSkinManager::TFormStyle::fsSizable,
                     TZunSkinManager::TFormStyle::fsMaximizable}) {
    const bool fixed = style == TZunSkinManager::TFormStyle::fsFixed;
    SCOPED_TRACE(int(style));
    TSkinnedForm f;
    f.skin->SetStyle(style);
    int maximised = 0, restored = 0;
    f.skin->OnMaximized = [&](TZunSkinManager*) { ++maximised; };
    f.skin->OnRestored = [&](TZunSkinManager*) { ++restored; };
    f.Show();
    const QRect before = f.form->geometry();

    // Pending events are processed so that the state change has landed before it is checked.
    input::DoubleClick(f.skin->TitleLabel(), QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(f.form->isMaximized(), !fixed);
    EXPECT_EQ(maximised, fixed ? 0 : 1);
    if (fixed) {
      EXPECT_EQ(f.form->geometry(), before);
      continue;
    }
    EXPECT_EQ(f.form->geometry(), f.form->screen()->availableGeometry());
    EXPECT_FALSE(f.skin->SizeGrip()->isEnabled());
    // The close button stays at the right edge of the larger window.
    EXPECT_EQ(f.skin->CmdButton(TSMButtonKind::Close)->x(), f.form->width() - 30);

    input::DoubleClick(f.skin->FramePiece(TSMFramePiece::Top), QPoint(100, 5));
    QApplication::processEvents();
    EXPECT_FALSE(f.form->isMaximized());
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(f.skin->SizeGrip()->isEnabled());
  }
}

// Minimise fires OnMinimized once, and showNormal brings the form back so the close button can be
// tried. A disabled close button leaves the form visible; once it is enabled again, the same click
// hides the form.
TEST(SkinManager, CaptionButtonsMinimiseAndClose) {
  TSkinnedForm f;
  int minimised = 0;
  f.skin->OnMinimized = [&](TZunSkinManager*) { ++minimised; };
  f.Show();
  input::Click(f.skin->CmdButton(TSMButtonKind::Minimize));
  EXPECT_TRUE(f.form->isMinimized());
  EXPECT_EQ(minimised, 1);
  f.form->showNormal();

  // A disabled button does nothing.
  f.skin->CmdButtons().BtnClose().SetEnabled(false);
  input::Click(f.skin->CmdButton(TSMButtonKind::Close));
  EXPECT_TRUE(f.form->isVisible());
  f.skin->CmdButtons().BtnClose().SetEnabled(true);
  input::Click(f.skin->CmdButton(TSMButtonKind::Close));
  EXPECT_FALSE(f.form->isVisible());
}

// Each handle gets a press at its (1, 1), two moves and a release. A handle that drags moves the
// form with the pointer, ending (30, 20) from the start, while the left side piece leaves it in
// place. The extra move after the release checks that the drag has ended.
TEST(SkinManager, TitleBandDragsTheWindowManuallyWithoutAWindowManager) {
  TSkinnedForm f;
  f.Show();
  struct THandle {
    const char* name;
    QWidget* widget;
    bool moves;
  };
  const THandle handles[] = {
      {"title", f.skin->TitleLabel(), true},
      {"top", f.skin->FramePiece(TSMFramePiece::Top), true},
      {"top-left", f.skin->FramePiece(TSMFramePiece::TopLeft), true},
      {"icon", f.skin->IconButton(), true},
      {"left side", f.skin->FramePiece(TSMFramePiece::Left), false},
  };
  for (const THandle& h : handles) {
    SCOPED_TRACE(h.name);
    const QPoint start = f.form->pos();
    const QPoint press = h.widget->mapToGlobal(QPoint(1, 1));
    SendMouse(h.widget, QEvent::MouseButtonPress, press);
    SendMouse(h.widget, QEvent::MouseMove, press + QPoint(10, 4));
    SendMouse(h.widget, QEvent::MouseMove, press + QPoint(30, 20));
    SendMouse(h.widget, QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::NoButton);
    // Moves after the release no longer carry the window.
    SendMouse(h.widget, QEvent::MouseMove, press + QPoint(90, 90), Qt::NoButton);
    EXPECT_EQ(f.form->pos(), h.moves ? start + QPoint(30, 20) : start);
  }
}

// With OnIconClick set, a press on the icon counts as one click even when the pointer then travels
// 40 pixels, and the form stays put. Without a handler the icon drags like the title, as the test
// above shows.
TEST(SkinManager, IconClickHandlerTakesThePressInsteadOfADrag) {
  TSkinnedForm f;
  int clicks = 0;
  f.skin->OnIconClick = [&](TZunSkinManager*) { ++clicks; };
  f.Show();
  const QPoint start = f.form->pos();
  QWidget* icon = f.skin->IconButton();
  const QPoint press = icon->mapToGlobal(QPoint(2, 2));
  SendMouse(icon, QEvent::MouseButtonPress, press);
  SendMouse(icon, QEvent::MouseMove, press + QPoint(40, 40));
  SendMouse(icon, QEvent::MouseButtonRelease, press + QPoint(40, 40), Qt::NoButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.form->pos(), start);
}

// A maximised form ignores a title drag: its position is unchanged after a (30, 20) pull.
TEST(SkinManager, MaximisedWindowDoesNotMove) {
  TSkinnedForm f;
  f.Show();
  f.skin->ToggleMaximize();
  QApplication::processEvents();
  ASSERT_TRUE(f.form->isMaximized());
  const QPoint start = f.form->pos();
  QWidget* title = f.skin->TitleLabel();
  const QPoint press = title->mapToGlobal(QPoint(1, 1));
  SendMouse(title, QEvent::MouseButtonPress, press);
  SendMouse(title, QEvent::MouseMove, press + QPoint(30, 20));
  SendMouse(title, QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::NoButton);
  EXPECT_EQ(f.form->pos(), start);
}

// drop is where the pointer is released, so for a sizable form it becomes the new size unless a
// bound clamps it.
struct TGripCase {
  TZunSkinManager::TFormStyle style;
  QPoint drop;  // relative to the form's top-left corner
  QSize expected;
};

// While the grip is dragged, an outline of the new size shows on the screen:
// a band along its inside, the rest of its rectangle not part of the band's
// window, so the window under it shows through without a compositor.
void ExpectSeeThroughBand(const QRect& AOutline) {
  // The band is looked up among the top-level windows; if several are visible, the last one found
  // is used.
  const TGripBand* band = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* found = dynamic_cast<const TGripBand*>(window); found && found->isVisible()) band = found;
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->geometry(), AOutline);
  const QRegion shape = band->mask();
  // inside is the band's innermost column, kWidth - 1. The point (kWidth, kWidth) lies just past
  // the band on both axes and must be outside the mask, like the centre.
  const int inside = TGripBand::kWidth - 1;
  EXPECT_TRUE(shape.contains(QPoint(inside, AOutline.height() / 2)));
  EXPECT_TRUE(shape.contains(QPoint(AOutline.width() / 2, AOutline.height() - 1 - inside)));
  EXPECT_FALSE(shape.contains(QPoint(AOutline.width() / 2, AOutline.height() / 2)));
  EXPECT_FALSE(shape.contains(QPoint(TGripBand::kWidth, TGripBand::kWidth)));
}

// Bounds run from 300 x 200 to 600 x 400 on a 434 x 288 form, so a drop at (100, 50) clamps to the
// minimum and (900, 900) to the maximum. fsFixed and fsMaximizable keep 434 x 288 and show an
// arrow cursor instead of the diagonal one.
TEST(SkinManager, GripResizesASizableFormWithinItsBounds) {
  using S = TZunSkinManager::TFormStyle;
  const TGripCase cases[] = {
      {S::fsSizable, {500, 320}, {500, 320}},
      {S::fsSizable, {100, 50}, {300, 200}},     // minimum
      {S::fsSizable, {900, 900}, {600, 400}},    // maximum
      {S::fsFixed, {500, 320}, {434, 288}},
      {S::fsMaximizable, {500, 320}, {434, 288}},
  };
  for (const TGripCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.style) << " " << c.drop.x() << "," << c.drop.y());
    TSkinnedForm f;
    f.skin->SetStyle(c.style);
    f.skin->Bounds().SetMinWidth(300);
    f.skin->Bounds().SetMinHeight(200);
    f.skin->Bounds().SetMaxWidth(600);
    f.skin->Bounds().SetMaxHeight(400);
    f.Show();
    QWidget* grip = f.skin->SizeGrip();
    EXPECT_EQ(grip->cursor().shape(), c.style == S::fsSizable ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    const QPoint origin = f.form->pos();
    SendMouse(grip, QEvent::MouseButtonPress, grip->mapToGlobal(QPoint(3, 3)));
    SendMouse(grip, QEvent::MouseMove, origin + c.drop);
    EXPECT_EQ(f.form->size(), QSize(434, 288)) << "the form takes its size on release";
    // The band already shows the clamped size, for example 300 x 200 for the drop at (100, 50).
    if (c.style == S::fsSizable) ExpectSeeThroughBand(QRect(origin, c.expected));
    SendMouse(grip, QEvent::MouseButtonRelease, origin + c.drop, Qt::NoButton);
    EXPECT_EQ(f.form->size(), c.expected);
  }
}

// Key pixels at (0, 0), (1, 2) and (2, 3) split the columns into vertical runs, shifted by the
// (10, 20) offset. Column 0 keeps rows 1-3, column 1 keeps rows 0-1 and row 3, and column 2 keeps
// rows 0-2. x 13 lies past the image's width and is not included.
TEST(ColorKeyRegion, ColumnRunsStopAtKeyPixels) {
  QImage image(3, 4, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QRgb key = qRgb(255, 0, 255);
  image.setPixel(0, 0, key);
  image.setPixel(1, 2, key);
  image.setPixel(2, 3, key);
  const QRegion region = ColorKeyRegion(image, key, QPoint(10, 20));
  EXPECT_FALSE(region.contains(QPoint(10, 20)));
  EXPECT_TRUE(region.contains(QPoint(10, 21)));
  EXPECT_TRUE(region.contains(QPoint(11, 21)));
  EXPECT_FALSE(region.contains(QPoint(11, 22)));
  EXPECT_TRUE(region.contains(QPoint(11, 23)));
  EXPECT_FALSE(region.contains(QPoint(12, 23)));
  EXPECT_FALSE(region.contains(QPoint(13, 20)));
  QRegion expected;
  expected += QRect(10, 21, 1, 3);
  expected += QRect(11, 20, 1, 2);
  expected += QRect(11, 23, 1, 1);
  expected += QRect(12, 20, 1, 3);
  EXPECT_EQ(region, expected);
}

// With the key on, the form's mask drops exactly the magenta pixels of the top-left picture (three
// of them) and the outermost pixel of each other corner, and keeps points on the bands and in the
// body. After a resize to 300 x 200 the new corner (299, 199) is cut while (296, 199) stays.
TEST(SkinManager, ColourKeyCutsMagentaFramePixelsFromTheOutline) {
  TSkinnedForm f(true);
  f.Show();
  EXPECT_TRUE(f.form->mask().isEmpty()) << "the key is off by default";
  f.skin->SetTransparentColor(true);
  const QRegion mask = f.form->mask();
  const int w = f.form->width(), h = f.form->height();
  // Every magenta pixel of the keyed corners is outside; everything else in.
  const QImage topLeft = f.skin->Frame().PicTopLeft().toImage();
  int keyed = 0;
  for (int y = 0; y < topLeft.height(); ++y)
    for (int x = 0; x < topLeft.width(); ++x) {
      // Alpha is masked off, so only the RGB value is compared with magenta.
      const bool magenta = (topLeft.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
      keyed += magenta;
      EXPECT_EQ(mask.contains(QPoint(x, y)), !magenta) << x << "," << y;
    }
  EXPECT_EQ(keyed, 3);
  for (QPoint corner : {QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
    EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
  for (QPoint inside : {QPoint(3, 0), QPoint(200, 0), QPoint(200, 150), QPoint(w - 1, 150), QPoint(w - 4, h - 1)})
    EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
  // A resize cuts the new outline; switching the key off gives the full one.
  f.form->resize(300, 200);
  EXPECT_FALSE(f.form->mask().contains(QPoint(299, 199)));
  EXPECT_TRUE(f.form->mask().contains(QPoint(296, 199)));
  f.skin->SetTransparentColor(false);
  EXPECT_TRUE(f.form->mask().isEmpty());
}

// Fixed style with maximise hidden and positions set by hand: close at 434 - 30 = 404 and minimise
// at 434 - 55 = 379, so the two 25-wide buttons touch. Each picture is compared pixel for pixel
// after conversion to RGB32, so a difference in format or alpha does not fail the match.
TEST(SkinManager, GrabShowsFramePiecesAndCaptionButtonPictures) {
  // The installer's own arrangement.
  TSkinnedForm f;
  f.skin->SetStyle(TZunSkinManager::TFormStyle::fsFixed);
  f.skin->CmdButtons().BtnMax().SetVisible(false);
  f.skin->Icon().SetAutoPosition(false);
  f.skin->Icon().SetPosX(9);
  f.skin->Icon().SetPosY(8);
  f.skin->Title().SetAutoPosition(false);
  f.skin->Title().SetPosX(30);
  f.skin->Title().SetPosY(7);
  f.skin->Title().SetText(QStringLiteral("Corvane Maintra Online Installer"));
  f.skin->CmdButtons().SetAutoPosition(false);
  f.skin->CmdButtons().BtnClose().SetPosX(434 - 30);
  f.skin->CmdButtons().BtnClose().SetPosY(5);
  f.skin->CmdButtons().BtnMin().SetPosX(434 - 55);
  f.skin->CmdButtons().BtnMin().SetPosY(5);
  f.Show();
  EXPECT_EQ(f.skin->CmdButton(TSMButtonKind::Minimize)->pos(), QPoint(379, 5));
  EXPECT_EQ(f.skin->IconButton()->pos(), QPoint(9, 8));

  const QImage shot = f.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto pictureAt = [&](const QPixmap& APicture, QPoint AAt) {
    const QImage picture = APicture.toImage().convertToFormat(QImage::Format_RGB32);
    return shot.copy(QRect(AAt, picture.size())) == picture;
  };
  EXPECT_TRUE(pictureAt(ArtPicture("skin_caption_close_normal"), QPoint(404, 5)));
  EXPECT_TRUE(pictureAt(ArtPicture("skin_caption_minimize_normal"), QPoint(379, 5)));
  EXPECT_TRUE(pictureAt(ArtPicture("skin_icon"), QPoint(9, 8)));
  EXPECT_TRUE(pictureAt(ArtPicture("skin_frame_top_left"), QPoint(0, 0)));
  // The bottom-right piece sits at (434 - 4, 288 - 10), the corner's size on this form.
  EXPECT_TRUE(pictureAt(ArtPicture("skin_frame_bottom_right"), QPoint(430, 278)));
  // The stretched top piece repeats its one column across the band.
  const QImage top = ArtPicture("skin_frame_top").toImage().convertToFormat(QImage::Format_RGB32);
  // Column 0 of the top picture at row 30 reappears at x 250.
  EXPECT_EQ(shot.pixel(250, 30), top.pixel(0, 30));
  EXPECT_EQ(shot.pixel(200, 150), qRgb(230, 240, 255));

  // Hover and pressed pictures follow the pointer.
  QWidget* close = f.skin->CmdButton(TSMButtonKind::Close);
  // Entering and then pressing swaps in the pressed picture over the close button's 25 x 24
  // rectangle. The move to (60, 60) leaves the button before the release.
  input::Enter(close, QPoint(10, 10));
  input::Press(close, QPoint(10, 10));
  const QImage pressed = f.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pressed.copy(QRect(404, 5, 25, 24)),
            ArtPicture("skin_caption_close_pressed").toImage().convertToFormat(QImage::Format_RGB32));
  input::Mouse(close, QEvent::MouseMove, QPoint(60, 60));
  input::Release(close, QPoint(60, 60));
  EXPECT_TRUE(f.form->isVisible()) << "released off the button: no click";
}

}  // namespace
