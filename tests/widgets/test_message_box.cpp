/*
 * Drives ShowMessageBox and answers each box from a zero-delay timer that fires inside the box's
 * modal loop. The timer reads the active modal widget's icon, title, text, window flags and
 * geometry, then presses a key to close it. The type flags choose the buttons, the default button
 * and the icon, and the returned ID shows which button the key picked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "input_events.h"
#include "widgets/windows/message_box.h"

namespace {

TEST(MessageBox, ToolkitBoxFollowsTheTypeFlags) {
  struct TCase {
    quint32 type;
    Qt::Key key;
    int answer;
    QMessageBox::Icon icon;
  } cases[] = {
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, Qt::Key_Return, IDNO, QMessageBox::Question},
      {MB_YESNO, Qt::Key_Return, IDYES, QMessageBox::NoIcon},
      {MB_YESNO, Qt::Key_Escape, IDNO, QMessageBox::NoIcon},
      {MB_YESNOCANCEL | MB_ICONWARNING, Qt::Key_Escape, IDCANCEL, QMessageBox::Warning},
      {MB_OKCANCEL | MB_DEFBUTTON2, Qt::Key_Return, IDCANCEL, QMessageBox::NoIcon},
      {MB_OK | MB_ICONERROR, Qt::Key_Escape, IDOK, QMessageBox::Critical},
      {MB_RETRYCANCEL | MB_ICONINFORMATION, Qt::Key_Return, IDRETRY, QMessageBox::Information},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.type);
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QString shownText;
    // Queued before the call, because ShowMessageBox does not return until the box closes.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shownIcon = box->icon();
      shownText = box->windowTitle() + "|" + box->text();
      input::KeyClick(box, c.key);
    });
    // No outside library is installed here, so the toolkit box answers.
    EXPECT_EQ(ShowMessageBox(nullptr, QStringLiteral("Stop now?"), QStringLiteral("Karbin"), 1033, c.type), c.answer);
    EXPECT_EQ(shownIcon, c.icon);
    EXPECT_EQ(shownText, QStringLiteral("Karbin|Stop now?"));
  }
}

}  // namespace

namespace {

// A box is a dialog of its owner without minimise or maximise, over the
// middle of its owner; one whose owner sits at the screen's edge stays
// wholly on the screen.
TEST(MessageBox, ToolkitBoxIsADialogCentredOnItsOwner) {
  // The available geometry leaves out screen areas reserved by the window system; the box must fit
  // inside it.
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  const struct {
    QRect owner;
    bool centred;
  } cases[] = {
      {QRect(screen.left() + 100, screen.top() + 80, 560, 420), true},
      {QRect(screen.right() - 150, screen.bottom() - 100, 300, 200), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owner.x());
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    owner.setGeometry(c.owner);
    owner.show();
    Qt::WindowFlags flags;
    QRect shown;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      flags = box->windowFlags();
      shown = box->geometry();
      input::KeyClick(box, Qt::Key_Escape);
    });
    ShowMessageBox(&owner, QStringLiteral("Start the installer now?"), QStringLiteral("Upgrade"), 0,
                   MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it the window system adds its own buttons";
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(screen.contains(shown)) << shown.x() << "," << shown.y();
    if (c.centred) {
      // A 2-pixel Manhattan allowance absorbs rounding when centring.
      EXPECT_LE((shown.center() - owner.geometry().center()).manhattanLength(), 2)
          << shown.center().x() << "," << shown.center().y();
    }
  }
}

}  // namespace
