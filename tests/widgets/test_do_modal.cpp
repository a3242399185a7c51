#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHideEvent>
#include <QTimer>

#include <functional>
#include <memory>

#include "widget_fixtures.h"
#include "widgets/windows/do_modal.h"
#include "widgets/controls/image_button.h"

namespace {

// Activation may come later on some window systems.
bool BecomesActive(QWidget* AWindow) {
  QElapsedTimer timer;
  timer.start();
  while (!AWindow->isActiveWindow() && timer.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return AWindow->isActiveWindow();
}

struct TModalFixture : testing::Test {
  void SetUp() override {
    parent = std::make_unique<QWidget>();
    parent->setGeometry(300, 300, 200, 100);
    parent->show();
    child = std::make_unique<QDialog>();
    child->resize(120, 60);
  }
  // Runs AStep from inside the modal loop.
  static void WhileShown(std::function<void()> AStep) { QTimer::singleShot(0, std::move(AStep)); }

  std::unique_ptr<QWidget> parent;
  std::unique_ptr<QDialog> child;
};

TEST_F(TModalFixture, RefusesWithoutShowingAnything) {
  QWidget hidden;
  QWidget modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  struct TCase {
    const char* name;
    QWidget* child;
    QWidget* parent;
  } cases[] = {
      {"no child", nullptr, parent.get()},
      {"no parent", child.get(), nullptr},
      {"hidden parent", child.get(), &hidden},
      {"modal parent", child.get(), &modal},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShowModalChild(c.child, c.parent, true), 0);
    EXPECT_FALSE(child->isVisible());
  }
  EXPECT_TRUE(parent->isEnabled());
}

TEST_F(TModalFixture, ParentRefusesInputWhileShownAndIsActiveAfter) {
  bool parentEnabled = false, childVisible = false, hosting = false;
  int second = -1;
  bool secondShown = true;
  QDialog other;
  WhileShown([&] {
    parentEnabled = parent->isEnabled();
    childVisible = child->isVisible();
    hosting = TDoModal::IsHostingParent(parent.get());
    // One child per parent: a second one is refused at once.
    second = ShowModalChild(&other, parent.get(), false);
    secondShown = other.isVisible();
    child->done(5);
  });
  EXPECT_EQ(ShowModalChild(child.get(), parent.get(), false), 5);
  EXPECT_TRUE(parentEnabled) << "refusing input is not disabling";
  EXPECT_TRUE(childVisible);
  EXPECT_TRUE(hosting);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(secondShown);
  EXPECT_TRUE(parent->isEnabled());
  EXPECT_FALSE(TDoModal::IsHostingParent(parent.get()));
  EXPECT_TRUE(BecomesActive(parent.get()));
  // The parent hosts the next child again, and a dialog's result starts over.
  WhileShown([&] { child->close(); });
  EXPECT_EQ(ShowModalChild(child.get(), parent.get(), false), 0);
}

// The parent keeps its look while the child is up: no control repaints
// disabled. It only refuses the pointer and the keyboard, and takes them again
// once the child has gone.
TEST_F(TModalFixture, ParentKeepsItsPixelsAndRefusesInputUntilTheChildCloses) {
  auto* button = new TZunImageButton(parent.get());
  button->SetPictureNormal(SolidPicture(QSize(80, 26), QColor(40, 120, 200)));
  button->SetPictureDisabled(SolidPicture(QSize(80, 26), QColor(160, 160, 160)));
  button->SetCaption(QStringLiteral("Scan"));
  button->setGeometry(10, 10, 80, 26);
  button->SetTabStop(true);
  int clicks = 0;
  button->OnClick = [&](QObject*) { ++clicks; };
  ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get()));
  const QImage before = parent->grab().toImage();
  QImage during;
  WhileShown([&] {
    QApplication::processEvents();
    during = parent->grab().toImage();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    child->done(1);
  });
  EXPECT_EQ(ShowModalChild(child.get(), parent.get(), false), 1);
  EXPECT_TRUE(during == before) << "the parent repainted while the child was shown";
  EXPECT_EQ(clicks, 0) << "the parent took input while the child was shown";
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TModalFixture, PlainWindowGivesItsModalResultProperty) {
  QWidget plain;
  plain.resize(50, 50);
  WhileShown([&] {
    plain.setProperty("ModalResult", 3);
    plain.hide();
  });
  EXPECT_EQ(ShowModalChild(&plain, parent.get(), false), 3);
  EXPECT_TRUE(parent->isEnabled());
}

// Work that runs inside the display (started by the child's timer) may go on
// after the child hid: until the display returns the parent refuses input and
// a close, and only then takes them again. It still gets the foreground the
// moment the child hides.
TEST_F(TModalFixture, AfterTheChildHidesTheParentWaitsForTheDisplayToReturn) {
  auto* button = new TZunImageButton(parent.get());
  button->setGeometry(10, 10, 80, 26);
  int clicks = 0;
  button->OnClick = [&](QObject*) { ++clicks; };
  bool closed = true;
  WhileShown([&] {
    child->hide();
    QApplication::processEvents();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
    closed = parent->close();
  });
  ShowModalChild(child.get(), parent.get(), false);
  EXPECT_EQ(clicks, 0) << "the parent took input under the work";
  EXPECT_FALSE(closed);
  EXPECT_TRUE(parent->isVisible());
  EXPECT_TRUE(BecomesActive(parent.get()));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 13));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(parent->close());
}

// The window system hides a minimised window while it stays shown: the
// display goes on, and the child comes back, restored, with its parent.
TEST_F(TModalFixture, MinimisingTheChildDoesNotEndTheDisplay) {
  bool broughtBack = false;
  bool ended = false;
  WhileShown([&] {
    child->showMinimized();
    QHideEvent minimised;  // what the window system sends
    QApplication::sendEvent(child.get(), &minimised);
    QApplication::processEvents();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(parent.get(), &activate);
    broughtBack = !child->isMinimized();
    QTimer::singleShot(50, [&] {
      ended = true;
      child->done(2);
    });
  });
  EXPECT_EQ(ShowModalChild(child.get(), parent.get(), false), 2);
  EXPECT_TRUE(ended) << "the display returned while the child was still shown";
  EXPECT_TRUE(broughtBack);
}

TEST_F(TModalFixture, DestroyedChildEndsTheLoop) {
  QDialog* doomed = new QDialog;
  WhileShown([&] { delete doomed; });
  EXPECT_EQ(ShowModalChild(doomed, parent.get(), false), 0);
  EXPECT_TRUE(parent->isEnabled());
  EXPECT_FALSE(TDoModal::IsHostingParent(parent.get()));
}

TEST_F(TModalFixture, CentringTruncatesTowardZero) {
  struct TCase {
    QSize parentSize, childSize;
    QPoint expected;
  } cases[] = {
      {{200, 100}, {120, 60}, {340, 320}},
      {{201, 101}, {400, 50}, {300 - 99, 300 + 25}},  // wider: left of the parent
  };
  for (const TCase& c : cases) {
    parent->resize(c.parentSize);
    child->resize(c.childSize);
    QPoint shownAt;
    WhileShown([&] {
      shownAt = child->pos();
      child->done(1);
    });
    EXPECT_EQ(ShowModalChild(child.get(), parent.get(), true), 1);
    EXPECT_EQ(shownAt, c.expected);
  }
}

}  // namespace
