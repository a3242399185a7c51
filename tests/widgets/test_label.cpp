/*
 * Exercises the kit's caption label and its link subclass as real widgets on a test window. The
 * label tests cover default properties, how auto-size is bounded by the maximum width and height
 * or the parent's room, how the accelerator letter moves focus to a focus control, vertical
 * centring of one line, and how a press drags a frameless window instead of clicking. A fixture
 * gives each link an address opener and a click handler that record what happened. The link tests
 * then check which events fired and which addresses opened. They also check the visited mark, and
 * which font is drawn for the disabled, hover and pressed states, by looking for colours in a
 * grabbed image.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "widget_fixtures.h"
#include "widgets/controls/label.h"
#include "widgets/text/text_layout.h"
#include "widgets/controls/url_label.h"

namespace {

// A caption with many word breaks that cannot fit on one line in 160 pixels, or in the 100 pixels
// left at x 500, so the auto-size tests must wrap it.
const QString kLong = QStringLiteral(
    "Quillo removes the temporary files that programs leave behind and keeps your disk tidy");

}  // namespace

TEST(Label, StartsAutoSizedSeeThroughAndDraggingTheWindow) {
  TZunLabel label;
  EXPECT_TRUE(label.AutoSize());
  EXPECT_TRUE(label.Transparent());
  EXPECT_TRUE(label.MoveHandler());
  EXPECT_EQ(label.TextAlignment(), zalTopLeft);
  // The default draw flags are compared as one raw value; the flags test at the end adds bits to
  // this same value.
  EXPECT_EQ(label.TextDrawFlags(), 0x4A050u);
  TZunURLLabel link;
  EXPECT_FALSE(link.MoveHandler());
  EXPECT_TRUE(link.Font().Font.underline());
  // A link's font colour starts as the palette's highlight colour.
  EXPECT_EQ(link.Font().Color, link.palette().color(QPalette::Highlight));
  EXPECT_EQ(link.VisitedColor(), QColor(128, 0, 128));
  EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
}

TEST(Label, AutoSizeKeepsWithinTheMaximumWidthAndHeight) {
  TTestWindow window(QSize(600, 400));
  auto* label = new TZunLabel(window.get());
  label->move(10, 10);
  label->SetFont(TahomaFont(11));
  const int lineHeight = TTextMetrics(TahomaPixels(11), label).LineHeight();
  label->SetCaption(QStringLiteral("Scan"));
  // Auto-size adds 2 pixels per axis: one short word is its advance plus 2 wide and one line plus
  // 2 high.
  EXPECT_EQ(
      label->size(),
      QSize(QFontMetrics(TahomaPixels(11), label).horizontalAdvance("Scan") + 2, lineHeight + 2));

  label->SetAutoSizeMaxWidth(160);
  label->SetCaption(kLong);
  EXPECT_LE(label->width(), 160);
  // The lower bound shows the wrap uses most of the 160 pixels instead of shrinking to the longest
  // word.
  EXPECT_GE(label->width(), 120);
  EXPECT_GE(label->height(), 3 * lineHeight);  // wrapped
  // Every line of the caption fits the label as drawn.
  const TTextLayout drawn = LayoutText(TTextMetrics(TahomaPixels(11), label), kLong,
                                       QRect(QPoint(), label->size()), label->TextDrawFlags());
  // Lays the caption out again at the label's own size and flags, so the width auto-size chose
  // must hold every line as drawn.
  for (const TTextLine& line : drawn.Lines) EXPECT_LE(line.Width, label->width());
  // 30 pixels is less than the three wrapped lines, so the maximum height wins over the text's
  // need.
  label->SetAutoSizeMaxHeight(30);
  EXPECT_LE(label->height(), 30);

  // Without a maximum the parent's room bounds the width.
  label->SetAutoSizeMaxWidth(0);
  label->SetAutoSizeMaxHeight(0);
  label->move(500, 10);
  label->SetCaption(kLong + " ");
  // At x 500 in a 600-wide window, 100 pixels remain, plus the label's 2-pixel allowance.
  EXPECT_LE(label->width(), 100 + 2);
  // A negative maximum means no bound: one line.
  label->SetAutoSizeMaxWidth(-1);
  // With -1 the parent's room no longer limits the width, so the caption stays on one line, wider
  // than the 400 the earlier checks would allow.
  EXPECT_EQ(label->height(), lineHeight + 2);
  EXPECT_GT(label->width(), 400);
}

TEST(Label, ItsLetterFocusesTheFocusControlWhilePrefixesShow) {
  TTestWindow window;
  auto* label = new TZunLabel(window.get());
  auto* other = new QLineEdit(window.get());
  auto* target = new QLineEdit(window.get());
  target->move(0, 40);
  label->SetCaption(QStringLiteral("&Folder:"));
  ASSERT_TRUE(window.Show());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // Focus goes back to the other edit before each Alt+F, so the returned widget shows only where
  // that press moved focus.
  const auto pressLetter = [&] {
    other->setFocus();
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    return window->focusWidget();
  };
  // Without a control to focus the letter is not claimed.
  EXPECT_EQ(pressLetter(), other);
  // With a focus control set, Alt plus the letter after "&" lands on the target.
  label->SetFocusControl(target);
  EXPECT_EQ(pressLetter(), target);
  // Prefix processing off: "&" is plain text, so there is no letter.
  label->SetTextTrimming(zttEllipsisPath);
  EXPECT_EQ(pressLetter(), other);
}

TEST(Label, OneLineCaptionIsCentredVerticallyByItsHeight) {
  TTestWindow window;
  auto* label = new TZunLabel(window.get());
  label->SetAutoSize(false);
  label->setGeometry(10, 10, 200, 60);
  label->SetFont(TahomaFont(11));
  label->SetTextAlignment(zalMiddleLeft);
  label->SetCaption(QStringLiteral("Il"));
  ASSERT_TRUE(window.Show());
  const TTextMetrics metrics(TahomaPixels(11), label);
  const QRect ink = InkBounds(label->grab().toImage(), Qt::white);
  // The line's band is centred in the 60-pixel height; for a line height of 13 it starts at (60 -
  // 13) / 2 = 23 and ends at 36, and all ink must lie inside it.
  const int lineTop = (60 - metrics.LineHeight()) / 2;
  EXPECT_GE(ink.top(), lineTop);
  EXPECT_LE(ink.bottom(), lineTop + metrics.LineHeight());
  // Left alignment keeps the ink within 2 pixels of the label's left edge.
  EXPECT_LE(ink.left(), 2);
}

TEST(Label, APressDragsTheWindowAndGivesNoClick) {
  TTestWindow window;
  window->setWindowFlag(Qt::FramelessWindowHint);
  auto* label = new TZunLabel(window.get());
  label->SetAutoSize(false);
  label->setGeometry(10, 10, 100, 20);
  label->SetCaption(QStringLiteral("Quillo"));
  int clicks = 0;
  label->OnClick = [&](QObject*) { ++clicks; };
  ASSERT_TRUE(window.Show());
  const QPoint start = window->pos();
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(label, QPoint(35, 25));
  // The window moves by the pointer's travel, from (5,5) to (35,25), which is (30,20).
  EXPECT_EQ(window->pos(), start + QPoint(30, 20));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
  // A press that dragged the window produces no click on release.
  EXPECT_EQ(clicks, 0);

  // With the move handler off, the same press is an ordinary click and the window stays where it
  // was.
  label->SetMoveHandler(false);
  const QPoint still = window->pos();
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(window->pos(), still);
}

namespace {

// A link on a window with an address opener that records and answers as
// told.
class UrlLabel : public ::testing::Test {
 protected:
  // The opener records each address and returns the fixture's opens flag, so a test chooses
  // whether an open succeeds.
  void SetUp() override {
    link = new TZunURLLabel(window.get());
    link->move(10, 10);
    link->SetFont(TahomaFont(16, Qt::blue, true));
    link->SetCaption(QStringLiteral("IIII Select All"));
    link->UrlOpener = [this](const QString& AUrl) {
      opened << AUrl;
      return opens;
    };
    link->OnClick = [this](QObject*) { events << "click"; };
    ASSERT_TRUE(window.Show());
    // Parks the pointer far from the link at (10,10), so no test starts with the link hovered.
    QTest::mouseMove(window.get(), QPoint(300, 190));
  }
  QPoint Inside() const { return QPoint(5, 5); }

  TTestWindow window;
  TZunURLLabel* link = nullptr;
  QStringList opened;
  QStringList events;
  // What the recording opener reports back; true unless a test turns it off.
  bool opens = true;
};

}  // namespace

// A command handler, when set, runs after the click instead of opening, even if there is an
// address. Without one, the address is opened with its surrounding spaces trimmed, and an
// all-space address opens nothing.
TEST_F(UrlLabel, CommandRunsInsteadOfOpeningTheAddress) {
  const struct {
    bool command;
    QString url;
    QStringList events;
    QStringList opened;
  } cases[] = {
      {true, QStringLiteral("https://example.org/"), {"click", "command"}, {}},
      {true, QString(), {"click", "command"}, {}},
      {false, QStringLiteral("  https://example.org/ "), {"click"}, {"https://example.org/"}},
      {false, QStringLiteral("   "), {"click"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url.toStdString() + (c.command ? " with command" : ""));
    events.clear();
    opened.clear();
    // Set or cleared on every case, so a handler from an earlier case does not carry over.
    link->OnCommand = c.command ? TNotifyEvent([this](QObject*) { events << "command"; }) : nullptr;
    link->SetURL(c.url);
    QTest::mouseClick(link, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(opened, c.opened);
  }
}

// Tab reaches a link; Space and Enter follow it once per press (a held key's
// repeats do not), other keys do nothing.
TEST_F(UrlLabel, SpaceAndEnterFollowTheFocusedLink) {
  link->SetURL(QStringLiteral("https://example.org/"));
  EXPECT_EQ(link->focusPolicy(), Qt::TabFocus);
  const struct {
    int key;
    bool autoRepeat;
    int opens;
  } cases[] = {
      {Qt::Key_Space, false, 1}, {Qt::Key_Return, false, 1}, {Qt::Key_Enter, false, 1},
      {Qt::Key_Space, true, 0},  {Qt::Key_A, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    opened.clear();
    // Sent straight to the link; the last argument marks the press as an auto-repeat.
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString(), c.autoRepeat);
    QApplication::sendEvent(link, &press);
    EXPECT_EQ(opened.size(), c.opens);
  }
}

// A link's "&" letter follows it, as a click does, without a focus control;
// a disabled link's letter does nothing.
TEST_F(UrlLabel, ItsLetterFollowsTheLink) {
  link->SetURL(QStringLiteral("https://example.org/"));
  link->SetCaption(QStringLiteral("Select &All"));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/")});
  link->setEnabled(false);
  QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(UrlLabel, ASuccessfulOpenMarksTheLinkVisited) {
  link->SetURL(QStringLiteral("https://example.org/"));
  // The visited colour the link starts with, as checked in the defaults test.
  const QColor purple(128, 0, 128);
  // The opener now reports failure, so this click must not mark the link visited.
  opens = false;
  QTest::mouseClick(link, Qt::LeftButton, {}, Inside());
  EXPECT_FALSE(link->Visited());
  opens = true;
  QTest::mouseClick(link, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(link->Visited());
  // Moves the pointer off the link, so hover or pressed looks do not colour the grab.
  QTest::mouseMove(window.get(), QPoint(300, 190));
  // Even once visited, the link keeps its blue font until the visited colour is enabled.
  EXPECT_TRUE(HasPixel(link->grab().toImage(), Qt::blue));
  EXPECT_FALSE(HasPixel(link->grab().toImage(), purple));
  link->SetEnableVisitedColor(true);
  EXPECT_TRUE(HasPixel(link->grab().toImage(), purple));
  EXPECT_FALSE(HasPixel(link->grab().toImage(), Qt::blue));
}

TEST_F(UrlLabel, ADisabledLinkUsesTheDisabledFontOnlyWhenFlagged) {
  const QColor grey(128, 128, 128);
  // Setting a disabled font changes nothing until zmfDisabled is in the font flags.
  link->SetFontDisabled(TahomaFont(16, grey, true));
  link->setEnabled(false);
  EXPECT_TRUE(HasPixel(link->grab().toImage(), Qt::blue));
  EXPECT_FALSE(HasPixel(link->grab().toImage(), grey));
  link->SetFontsFlags({zmfDisabled});
  EXPECT_TRUE(HasPixel(link->grab().toImage(), grey));
  EXPECT_FALSE(HasPixel(link->grab().toImage(), Qt::blue));
}

TEST_F(UrlLabel, HoverAndPressedLooksFollowThePointer) {
  link->SetFontHover(TahomaFont(16, Qt::red, true));
  // The hover font is used only when zmfMouseHover is flagged.
  link->SetFontsFlags({zmfMouseHover});
  QTest::mouseMove(link, Inside());
  EXPECT_TRUE(link->IsMouseHover());
  EXPECT_TRUE(HasPixel(link->grab().toImage(), Qt::red));
  QTest::mousePress(link, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(link->IsMouseDown());
  // Pressing replaces the hover look with the pressed one.
  EXPECT_FALSE(link->IsMouseHover());
  QTest::mouseMove(link, QPoint(-30, 5));  // held and dragged off: both looks off
  EXPECT_FALSE(link->IsMouseDown());
  EXPECT_FALSE(link->IsMouseHover());
  QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-30, 5));
  // Releasing off the link after a drag gives no click.
  EXPECT_TRUE(events.isEmpty());
  // Pressed with the visited colour enabled: the colour shows, visited or not.
  link->SetEnableVisitedColor(true);
  QTest::mousePress(link, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(HasPixel(link->grab().toImage(), QColor(128, 0, 128)));
  QTest::mouseRelease(link, Qt::LeftButton, {}, Inside());
  // Releasing inside brings the hover look back and gives exactly one click.
  EXPECT_TRUE(link->IsMouseHover());
  EXPECT_EQ(events, QStringList({"click"}));
}

TEST(LabelFlags, TrimmingAndWordWrapChangeTheFlagsAsOnButtons) {
  TZunLabel label;
  label.SetTextTrimming(zttEllipsisPath);
  // Path-ellipsis trimming adds DT_NOPREFIX, which is why the letter test found no accelerator
  // after this setting.
  EXPECT_EQ(label.TextDrawFlags(), 0x4A050u | DT_NOPREFIX | DT_PATH_ELLIPSIS);
  label.SetWordWrap(false);
  // Turning word wrap off sets DT_SINGLELINE while DT_WORDBREAK stays set.
  EXPECT_EQ(label.TextDrawFlags() & (DT_SINGLELINE | DT_WORDBREAK),
            quint32(DT_SINGLELINE | DT_WORDBREAK));
}
