/*
 * Exercises small controls one behaviour at a time. It covers wheel scrolling in TZunScrollBox,
 * TZunEdit focus callbacks that name the other widget, TPlixaCheckBox sizing itself around its
 * caption and mark, and the popup-menu and hint helpers that attach to any widget. Events are
 * built by hand and delivered with QApplication::sendEvent, so each one reaches its target before
 * the next line runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <vector>

#include "widgets/controls/control_extras.h"
#include "widgets/controls/plixa_check_box.h"
#include "widgets/controls/scroll_box.h"
#include "widgets/text/text_layout.h"
#include "widgets/controls/zun_edit.h"

namespace {

// Sends a vertical wheel event with angleDelta ADelta at (10, 10) of ATarget; 120 is one standard
// notch.
void Wheel(QWidget* ATarget, int ADelta) {
  const QPointF at(10, 10);
  QWheelEvent event(at, ATarget->mapToGlobal(at), QPoint(), QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(ATarget, &event);
}

// The 100 x 100 box gets content larger along one axis only, so just that bar appears, and the
// same vertical wheel drives whichever bar is shown. With a single step of 7, a notch of -120
// moves 7, two halves of -60 add up to one notch (7 to 14), and +120 goes back to 7.
TEST(ScrollBox, WheelScrollsOneIncrementOnlyWhenEnabled) {
  struct TCase {
    QSize content;
    bool vertical;
  } cases[] = {{{80, 400}, true}, {{400, 80}, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.vertical);
    TZunScrollBox box;
    box.resize(100, 100);
    auto* content = new QWidget;
    content->resize(c.content);
    box.setWidget(content);
    box.show();
    QApplication::processEvents();
    QScrollBar* bar = c.vertical ? box.verticalScrollBar() : box.horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    bar->setSingleStep(7);
    Wheel(box.viewport(), -120);
    EXPECT_EQ(bar->value(), 0) << "the wheel is off by default";
    box.SetEnableMouseWheel(true);
    Wheel(box.viewport(), -120);
    EXPECT_EQ(bar->value(), 7);
    Wheel(box.viewport(), -60);  // half a notch waits for the other half
    EXPECT_EQ(bar->value(), 7);
    Wheel(box.viewport(), -60);
    EXPECT_EQ(bar->value(), 14);
    Wheel(box.viewport(), 120);
    EXPECT_EQ(bar->value(), 7);
  }
}

TEST(ZunEdit, FocusEventsNameTheOtherWidget) {
  std::vector<std::pair<QString, QWidget*>> events;  // outlives the edits
  QWidget form;
  auto* first = new TZunEdit(&form);
  auto* second = new TZunEdit(&form);
  second->move(0, 40);
  form.show();
  QApplication::setActiveWindow(&form);
  first->setFocus();
  QApplication::processEvents();
  // log builds a handler that records its name, 1 or 2 for the sender, and the widget reported as
  // the other side.
  auto log = [&](const char* AName) {
    return [&events, AName, first](TZunEdit* ASender, QWidget* AOther) {
      events.emplace_back(QString::fromLatin1(AName) + (ASender == first ? "1" : "2"), AOther);
    };
  };
  first->OnSetFocus = log("set");
  first->OnLostFocus = log("lost");
  second->OnSetFocus = log("set");
  second->OnLostFocus = log("lost");
  second->setFocus();
  QApplication::processEvents();
  // Moving focus from first to second gives exactly two events, the loss before the gain, each
  // naming the other edit.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], std::make_pair(QStringLiteral("lost1"), static_cast<QWidget*>(second)));
  EXPECT_EQ(events[1], std::make_pair(QStringLiteral("set2"), static_cast<QWidget*>(first)));
}

TEST(PlixaCheckBox, SizesToItsCaptionPlusTheMark) {
  QWidget form;
  form.resize(400, 300);
  TPlixaCheckBox box(&form);
  const TTextMetrics metrics(box.font(), &box);
  box.SetAutoSizeMaxHeight(21);
  box.SetCaption(QStringLiteral("Skip"));
  EXPECT_EQ(box.height(), 17) << "one short line keeps the mark's minimum";
  // One line of Skip is sized as the text's width, at least 2, plus 19 for the mark.
  EXPECT_EQ(box.width(), std::max(2, metrics.Metrics().horizontalAdvance(QStringLiteral("Skip"))) + 19);

  // A long caption wraps within the maximum width.
  box.SetAutoSizeMaxHeight(0);
  box.SetAutoSizeMaxWidth(120);
  box.SetCaption(QStringLiteral("Delete the files of the recycle bin of every user of this computer"));
  // With a maximum width of 120 the text part stays at most 118 and wraps to at least two lines.
  EXPECT_LE(box.width(), 118 + 19);
  EXPECT_GT(box.width(), 60 + 19);
  EXPECT_GE(box.height(), 2 * metrics.LineHeight() + 2);

  // An empty caption still leaves room for the mark.
  box.SetCaption(QString());
  EXPECT_EQ(box.size(), QSize(2 + 19, 17));

  box.SetAutoSize(false);
  box.resize(50, 50);
  box.SetCaption(QStringLiteral("Another caption"));
  EXPECT_EQ(box.size(), QSize(50, 50));
}

}  // namespace

namespace {

// Sends a mouse-reason context menu request at (2, 2) of AControl.
void AskForContextMenu(QWidget* AControl) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), AControl->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(AControl, &event);
}

// A fresh text each time, since a hidden tip lingers for a moment.
bool AskForToolTip(QWidget* AControl) {
  // The counter makes each tip's text new. The result is true only when the visible tip shows
  // exactly this text.
  static int asked = 0;
  AControl->setToolTip(QStringLiteral("Type here %1").arg(++asked));
  QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), AControl->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(AControl, &event);
  return QToolTip::isVisible() && QToolTip::text() == AControl->toolTip();
}

}  // namespace

// SetPopupMenu makes a context-menu request show the given menu. Hints are on by default, and
// SetShowHint(false) stops the tool tip until hints are switched back on.
TEST(ControlExtras, PopupMenuAndHintSwitchWorkOnAnyControl) {
  QWidget window;
  auto* edit = new TZunEdit(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QMenu menu;
  menu.addAction(QStringLiteral("Open"));
  SetPopupMenu(edit, &menu);
  EXPECT_EQ(PopupMenu(edit), &menu);
  AskForContextMenu(edit);
  EXPECT_TRUE(menu.isVisible());
  menu.hide();

  EXPECT_TRUE(ShowHint(edit));
  EXPECT_TRUE(AskForToolTip(edit));
  SetShowHint(edit, false);
  EXPECT_FALSE(AskForToolTip(edit));
  SetShowHint(edit, true);
  EXPECT_TRUE(AskForToolTip(edit));
  QToolTip::hideText();
}
