#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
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
