// The About dialog's product box shows the pack's notice and scrolls when it
// is long.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "localisation/string_table.h"
#include "quillo/globals/global_objects.h"
#include "quillo/dialogs/about_dialog.h"
#include "quillo/quillo_fixture.h"
#include "widgets/controls/label.h"
#include "widgets/controls/scroll_box.h"

TEST(AboutDialog, NoticeShowsInTheBoxAndScrollsWhenLong) {
  QuilloFixture fixture;
  // The notice is a global string, so it is saved here and put back after the loop.
  const QString saved = STR_About_Label_Warning;
  // One paragraph has to fit without scrolling; twelve must overflow the box.
  for (const int paragraphs : {1, 12}) {
    SCOPED_TRACE(paragraphs);
    STR_About_Label_Warning = QStringList(paragraphs, QStringLiteral("Deleted files cannot be restored."))
                                  .join(QStringLiteral("\r\n"));
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QRect label = about.lblWarning->geometry();
    // The label sits at (5, 13), gets at least 13 pixels of height per paragraph and at most 366
    // pixels of width.
    EXPECT_EQ(label.topLeft(), QPoint(5, 13));
    EXPECT_GE(label.height(), paragraphs * 13);
    EXPECT_LE(label.width(), 364 + 2);
    EXPECT_EQ(about.lstProductInfo->verticalScrollBar()->maximum() > 0, paragraphs > 1);
  }
  STR_About_Label_Warning = saved;
}
