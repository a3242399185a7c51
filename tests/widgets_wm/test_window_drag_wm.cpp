// Window drags on a real X server with a window manager: the real pointer is
// driven with xdotool, and the window must move with it through the window
// manager, not by the kit's own fallback. Started by run_with_window_manager.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <memory>

#include "widgets/controls/label.h"
#include "widgets/skin_fixture.h"

namespace {

const QPoint kDragOffset(60, 40);
constexpr int kSteps = 6;
constexpr int kWaitMs = 5000;

// A label that counts the presses that reach it.
class TProbeLabel : public TZunLabel {
 public:
  using TZunLabel::TZunLabel;
  int Presses = 0;

 protected:
  void mousePressEvent(QMouseEvent* AEvent) override {
    TZunLabel::mousePressEvent(AEvent);
    ++Presses;
  }
};

// Counts the pointer positions inside a drag (past the press, short of the
// release point) that reach a window's widgets with the left button held.
// The fallback drag needs them to follow the pointer; a move by the window
// manager needs one, the first, which hands the move over; after it the
// manager holds the pointer and none arrive (the program may still hear of
// the pointer where the drag began or ended).
class TInDragMoveCounter : public QObject {
 public:
  TInDragMoveCounter(QWidget* AWindow, QPoint AFrom, QPoint ATo) : FWindow(AWindow), FFrom(AFrom), FTo(ATo) {
    qApp->installEventFilter(this);
  }
  ~TInDragMoveCounter() override { qApp->removeEventFilter(this); }
  int Moves = 0;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AEvent->type() != QEvent::MouseMove || !AEvent->spontaneous() || !AWatched->isWidgetType() ||
        static_cast<QWidget*>(AWatched)->window() != FWindow)
      return false;
    const auto* mouse = static_cast<QMouseEvent*>(AEvent);
    const QPoint at = mouse->globalPosition().toPoint();
    if ((mouse->buttons() & Qt::LeftButton) && at != FFrom && at != FTo) ++Moves;
    return false;
  }

 private:
  QWidget* FWindow;
  QPoint FFrom;
  QPoint FTo;
};

// Waits until the window is mapped and the window manager has stopped
// placing it.
bool ShowAndSettle(QWidget* AWindow) {
  AWindow->show();
  if (!QTest::qWaitForWindowExposed(AWindow, kWaitMs)) return false;
  QPoint last = AWindow->pos();
  for (int i = 0; i < 50; ++i) {
    QTest::qWait(100);
    if (AWindow->pos() == last) return true;
    last = AWindow->pos();
  }
  return false;
}

// Drives the X server's pointer with xdotool while this program keeps
// handling its events.
void RunXdotool(const QStringList& AArgs) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), AArgs);
  ASSERT_TRUE(xdotool.waitForStarted(kWaitMs)) << "xdotool: " << xdotool.errorString().toStdString();
  const bool finished = QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000);
  if (!finished) xdotool.kill();
  ASSERT_TRUE(finished) << "xdotool did not finish";
  ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

// Presses the left button at AFrom on the X server's pointer, drags it by
// kDragOffset in steps and releases, while this program keeps handling its
// events. The pauses leave the window manager time to take the pointer and
// keep the press apart from any earlier one (no double click).
void DragRealPointer(QPoint AFrom) {
  // A real pointer reports the start of a drag a pixel at a time; the move
  // is handed to the window manager from there.
  const QPoint first = AFrom + QPoint(1, 0);
  QStringList args{"mousemove", QString::number(AFrom.x()), QString::number(AFrom.y()), "sleep", "0.5",
                   "mousedown", "1", "sleep", "0.3", "mousemove", QString::number(first.x()),
                   QString::number(first.y()), "sleep", "0.3"};
  for (int i = 1; i <= kSteps; ++i) {
    const QPoint at = AFrom + kDragOffset * i / kSteps;
    args << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "sleep" << "0.05";
  }
  args << "sleep" << "0.2" << "mouseup" << "1";
  RunXdotool(args);
}

// Waits for the window to arrive at AExpected, give or take a pixel or two.
bool ArrivesAt(QWidget* AWindow, QPoint AExpected) {
  return QTest::qWaitFor([&] { return (AWindow->pos() - AExpected).manhattanLength() <= 2; }, kWaitMs);
}

TEST(WindowDragWithWindowManager, LabelPressMovesTheWindowThroughTheWindowManager) {
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.resize(300, 200);
  window.move(200, 150);
  auto* label = new TProbeLabel(&window);
  label->SetCaption(QStringLiteral("Drag me"));
  label->move(40, 30);
  int clicks = 0;
  label->OnClick = [&](QObject*) { ++clicks; };
  ASSERT_TRUE(ShowAndSettle(&window));
  const QPoint start = window.pos();
  const QPoint from = label->mapToGlobal(label->rect().center());
  TInDragMoveCounter counter(&window, from, from + kDragOffset);

  ASSERT_NO_FATAL_FAILURE(DragRealPointer(from));

  ASSERT_EQ(label->Presses, 1) << "the press did not reach the label";
  EXPECT_TRUE(ArrivesAt(&window, start + kDragOffset))
      << "from (" << start.x() << "," << start.y() << ") to (" << window.x() << "," << window.y() << ")";
  EXPECT_LE(counter.Moves, 1) << "the program followed the pointer itself";
  EXPECT_EQ(clicks, 0);
}

TEST(WindowDragWithWindowManager, SkinTitleBandMovesTheFormThroughTheWindowManager) {
  TSkinnedForm f;
  f.skin->Title().SetText(QStringLiteral("Skinned"));
  f.skin->Apply();
  f.form->move(150, 120);
  ASSERT_TRUE(ShowAndSettle(f.form.get()));
  const QPoint start = f.form->pos();
  QLabel* title = f.skin->TitleLabel();
  const QPoint from = title->mapToGlobal(QPoint(10, title->height() / 2));
  TInDragMoveCounter counter(f.form.get(), from, from + kDragOffset);

  ASSERT_NO_FATAL_FAILURE(DragRealPointer(from));

  EXPECT_TRUE(ArrivesAt(f.form.get(), start + kDragOffset))
      << "from (" << start.x() << "," << start.y() << ") to (" << f.form->x() << "," << f.form->y() << ")";
  EXPECT_LE(counter.Moves, 1) << "the program followed the pointer itself";
}

// Double-clicks the real pointer at APos, well apart from any earlier click.
void DoubleClickRealPointer(QPoint APos) {
  RunXdotool({"mousemove", QString::number(APos.x()), QString::number(APos.y()), "sleep", "0.6",
              "click", "--repeat", "2", "--delay", "80", "1"});
}

// A press alone hands nothing to the window manager, which would take the
// pointer and eat the second click: a double-click on the title band
// maximises, and a second one restores.
TEST(WindowDragWithWindowManager, DoubleClickOnTheSkinTitleBandMaximisesAndRestores) {
  TSkinnedForm f;
  f.skin->Title().SetText(QStringLiteral("Skinned"));
  f.skin->Apply();
  f.form->move(150, 120);
  ASSERT_TRUE(ShowAndSettle(f.form.get()));
  const QRect normal = f.form->geometry();
  QLabel* title = f.skin->TitleLabel();

  ASSERT_NO_FATAL_FAILURE(DoubleClickRealPointer(title->mapToGlobal(QPoint(10, title->height() / 2))));
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.form->isMaximized(); }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.form->width() > normal.width(); }, kWaitMs));

  ASSERT_NO_FATAL_FAILURE(DoubleClickRealPointer(title->mapToGlobal(QPoint(10, title->height() / 2))));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f.form->isMaximized(); }, kWaitMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.form->size() == normal.size(); }, kWaitMs));
}

}  // namespace
