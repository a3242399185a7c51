// What a screen reader finds in Quillo's windows: every shown control with a
// name in the current language, its role and the state it shows, and the
// actions that drive it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTest>

#include "localisation/app_multi_fonts.h"
#include "localisation/app_multi_langs.h"
#include "localisation/multi_font_vars.h"
#include "localisation/string_table.h"
#include "quillo/dialogs/about_dialog.h"
#include "quillo/dialogs/help_window.h"
#include "quillo/dialogs/progress_dialog.h"
#include "quillo/main_window/main_window.h"
#include "quillo/quillo_fixture.h"
#include "quillo/settings/settings_dialog.h"
#include "support/gui/access_walk.h"
#include "widgets/access/access_factory.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/url_label.h"
#include "widgets/windows/message_box.h"

namespace {

// Roles given to AccessFaults for these object names on the main window.
const TRoleByName kMainWindowRoles = {
    {"btnAppTab", QAccessible::PageTab}, {"btnExtTab", QAccessible::PageTab}, {"lblStatus", QAccessible::StatusBar}};

// Joins the faults one per line, so an empty string means none and a failure prints each fault.
std::string Lines(const QStringList& AFaults) { return AFaults.join(u'\n').toStdString(); }

struct AccessTreeTest : ::testing::Test {
  QuilloFixture fixture;
  // The factory is installed before any window of the test is made.
  void SetUp() override { InstallAccessFactory(); }
};

struct MainWindowAccessTest : AccessTreeTest {
  TfrmZKR* window = nullptr;
  void SetUp() override {
    AccessTreeTest::SetUp();
    window = new TfrmZKR;
    ShowAnsweringNo(window);
  }
  void TearDown() override { delete window; }
};

// Both pages, and a category check box as its list shows it.
TEST_F(MainWindowAccessTest, EveryShownControlOfBothPagesIsNamedWithItsRoleAndState) {
  EXPECT_EQ(Lines(AccessFaults(window, kMainWindowRoles)), "");
  const TAccessNode scan = AccessNodeOf(window, QStringLiteral("btnAppScan"));
  EXPECT_EQ(scan.Name, QStringLiteral("Scan"));
  EXPECT_EQ(scan.Role, QAccessible::PushButton);
  EXPECT_EQ(AccessNodeOf(window, QStringLiteral("btnMinimize")).Name, STR_ZKRForm_Button_MinHint);
  EXPECT_TRUE(AccessNodeOf(window, QStringLiteral("btnAppTab")).State.selected);
  int checkedItems = 0;
  // Nodes without a widget are list items; only the first four categories start ticked.
  for (const TAccessNode& node : WalkAccessTree(window)) checkedItems += !node.Widget && node.State.checked;
  EXPECT_EQ(checkedItems, 4);  // the first four categories
  // The other page is checked the same way, and the first tab must then report itself as not
  // selected.
  window->ChangePage(TfrmZKR::TPage::tabExt);
  EXPECT_EQ(Lines(AccessFaults(window, kMainWindowRoles)), "");
  EXPECT_FALSE(AccessNodeOf(window, QStringLiteral("btnAppTab")).State.selected);
}

// A reader drives the controls through their actions: a page tab switches
// the page, a link runs what its click runs.
TEST_F(MainWindowAccessTest, PressActionsDoWhatAClickDoes) {
  QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(window->btnExtTab);
  ASSERT_TRUE(tab->actionInterface());
  tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->pageMain->currentWidget(), window->tabExt);
  // Back on the application page, whose Select None link is pressed next.
  window->ChangePage(TfrmZKR::TPage::tabApp);
  QAccessibleInterface* none = QAccessible::queryAccessibleInterface(window->lblAppSelectNone);
  EXPECT_EQ(none->role(), QAccessible::Link);
  none->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // After Select None no list item may report itself checked.
  for (const TAccessNode& node : WalkAccessTree(window)) EXPECT_FALSE(!node.Widget && node.State.checked) << node.Path.toStdString();
  // A disabled button offers no press.
  QAccessibleInterface* clean = QAccessible::queryAccessibleInterface(window->btnAppClean);
  EXPECT_FALSE(clean->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// Names follow the language: after a switch to German every name is the
// German caption.
TEST_F(MainWindowAccessTest, NamesFollowALanguageChange) {
  // The strings are global; they are saved here and restored at the end of the test.
  QStringList saved;
  for (int i = 0; i < AppStringVars.Count(); ++i) saved << AppStringVars.GetValue(i);
  const QString english = AccessNodeOf(window, QStringLiteral("btnAppScan")).Name;
  TZunMultiFontVars fontVars;
  TAppMultiFonts fonts(fontVars);
  // The packs are read from the source tree's language folder.
  TAppMultiLangs packs("QuilloStrs.ini", QStringLiteral(QUILLO_LANGS_SOURCE_DIR), "/nonexistent/", AppStringVars, fonts);
  ASSERT_TRUE(packs.Parse(""));
  // 1031 is the Windows language ID of German.
  ASSERT_TRUE(packs.LoadLanguageAt(packs.IndexOfLanguageID(1031)));
  window->RefreshMultiLangs();
  // Gives the refreshed captions time to reach the widgets before the names are read.
  QTest::qWait(50);
  const TAccessNode scan = AccessNodeOf(window, QStringLiteral("btnAppScan"));
  EXPECT_NE(scan.Name, english);
  EXPECT_EQ(scan.Name, STR_ZKRForm_AppTab_Button_Scan);
  EXPECT_EQ(AccessNodeOf(window, QStringLiteral("btnClose")).Name, STR_ZKRForm_Button_CloseHint);
  EXPECT_EQ(AccessNodeOf(window, QStringLiteral("lstAppScan")).Name, STR_ZKRForm_AppTab_Label_ScanListHint);
  EXPECT_EQ(Lines(AccessFaults(window, kMainWindowRoles)), "");
  for (int i = 0; i < saved.size(); ++i) AppStringVars.SetValue(i, saved[i]);
}

// The dialogs: settings (each page), progress (with its bar), About, help.
TEST_F(AccessTreeTest, EveryDialogIsNamedWithItsRolesAndStates) {
  using TPage = TfrmZKRSettings::TPage;
  // Each settings page is checked in a fresh dialog opened on that page.
  for (const TPage page : {TPage::tabDir, TPage::tabExt, TPage::tabFileAttr}) {
    TfrmZKRSettings settings;
    settings.SetActivePage(page);
    settings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
    EXPECT_EQ(Lines(AccessFaults(&settings)), "") << int(page);
  }
  TfrmZKRProgress progress;
  progress.SetCommand(TfrmZKRProgress::kClean);
  // The status label gets the object name that the role map below expects to be a status bar.
  progress.StatusLabel()->setObjectName(QStringLiteral("lblStatus"));
  progress.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
  EXPECT_EQ(Lines(AccessFaults(&progress, {{"lblStatus", QAccessible::StatusBar}})), "");
  progress.ProgressBar()->setValue(42);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(progress.ProgressBar());
  ASSERT_TRUE(bar->valueInterface());
  // The bar's accessible value must follow the value set on the widget.
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 42);
  TfrmAbout about;
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(Lines(AccessFaults(&about)), "");
  QWidget owner;
  // The help window is made as a child of owner, which is how it is found next.
  ShowHelpWindow(&owner, QString());
  auto* help = owner.findChild<THelpWindow*>();
  ASSERT_TRUE(help);
  EXPECT_EQ(Lines(AccessFaults(help)), "");
}

}  // namespace
