// The settings dialog of the extension page (offscreen): each page over the
// options object, its validation messages, Dirty, Apply of the shown page
// only, and Cancel / Esc writing nothing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include "localisation/app_multi_langs.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/quillo_fixture.h"
#include "quillo/settings/setting_dir_tab.h"
#include "quillo/settings/settings_dialog.h"
#include "widgets/access/access_factory.h"
#include "widgets/access/access_text.h"
#include "widgets/controls/image_button.h"
#include "widgets/windows/message_box.h"
#include "widgets/controls/plixa_check_box.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"

namespace {

using TPage = TfrmZKRSettings::TPage;

// Each test starts from the same options: two folders, two extensions and one attribute value
// written into the shared AppOptions, over folders made inside the fixture's tree. Tests read the
// dialog's widgets for the shown state and AppOptions for the applied state.
struct SettingsDialogTest : ::testing::Test {
  QuilloFixture fixture;
  // dirA ends in upper case so that a lower-case twin can test the duplicate rule.
  QString dirA, dirB;

  void SetUp() override {
    dirA = fixture.tree.Path("scan/A");
    dirB = fixture.tree.Path("scan/b");
    QDir().mkpath(dirA);
    QDir().mkpath(dirB);
    // The lists are cleared first because AppOptions is shared, and Apply in an earlier test may
    // have written to it.
    AppOptions->ClearDirs();
    // dirA goes in with both flags on and dirB with both off, so the folder page shows one checked
    // "Yes" row and one unchecked "No" row.
    AppOptions->AddDir(dirA, true, true);
    AppOptions->AddDir(dirB, false, false);
    AppOptions->ClearExts();
    AppOptions->AddExt(QStringLiteral(".tmp"), true, true);
    AppOptions->AddExt(QStringLiteral(".bak"), false, false);
    // Of these three bits, the attribute test shows one as a checked row and expects the other
    // two, which have no row, to survive Apply.
    AppOptions->SetFileAttribute(0x10 | 0x08 | 0x02);
  }
  // Loop tests delete their own dialogs and null the pointer between rounds, so this delete may
  // see nullptr and then does nothing.
  void TearDown() override {
    delete SettingsWindow;
    SettingsWindow = nullptr;
  }

  // The page is chosen before show, so that page is the one loaded; a timeout on exposure records
  // a failure but still returns the dialog.
  TfrmZKRSettings* Open(TPage APage) {
    SettingsWindow = new TfrmZKRSettings;
    SettingsWindow->SetActivePage(APage);
    SettingsWindow->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(SettingsWindow));
    return SettingsWindow;
  }
  // Column 0 holds the folder or extension text; column 1 holds a folder's subfolder flag as
  // STR_Yes or STR_No.
  static QStringList Texts(const QTreeWidget* AList, int AColumn = 0) {
    QStringList texts;
    for (int i = 0; i < AList->topLevelItemCount(); ++i) texts << AList->topLevelItem(i)->text(AColumn);
    return texts;
  }
  static QList<bool> Checks(const QTreeWidget* AList) {
    QList<bool> checks;
    for (int i = 0; i < AList->topLevelItemCount(); ++i)
      checks << (AList->topLevelItem(i)->checkState(0) == Qt::Checked);
    return checks;
  }
  // Types into an edit box and presses a button; returns the warnings shown.
  static QStringList Press(QLineEdit* AEdit, const QString& AText, QPushButton* AButton) {
    AEdit->setText(AText);
    // The answerer lives only for this click, so it collects just the boxes this press raised, and
    // answering them with OK keeps a modal box from stalling the test.
    TWindowAnswerer ok(IDOK);
    QTest::mouseClick(AButton, Qt::LeftButton);
    return ok.Questions;
  }
  // Reads AppOptions rather than the dialog, so it shows only what has been applied.
  static QStringList Dirs() {
    QStringList dirs;
    for (int i = 0; i < AppOptions->DirListCount(); ++i) dirs << AppOptions->DirText(i);
    return dirs;
  }
  static QStringList Exts() {
    QStringList exts;
    for (int i = 0; i < AppOptions->ExtListCount(); ++i) exts << AppOptions->ExtText(i);
    return exts;
  }
};

TEST_F(SettingsDialogTest, TheFolderPageListsEveryFolderWithItsMarks) {
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  EXPECT_EQ(Texts(dialog->lstDir), (QStringList{dirA, dirB}));
  EXPECT_EQ(Texts(dialog->lstDir, 1), (QStringList{STR_Yes, STR_No}));
  EXPECT_EQ(Checks(dialog->lstDir), (QList<bool>{true, false}));
  // The first row is selected and fills the edit box.
  EXPECT_EQ(dialog->txtDirEdit->text(), dirA);
  EXPECT_TRUE(dialog->chkDirIncludeSubDir->isChecked());
  EXPECT_TRUE(dialog->btnDirDelete->isEnabled());
  EXPECT_FALSE(dialog->Dirty());
  EXPECT_FALSE(dialog->btnApply->isEnabled());
  // Only the shown page is loaded.
  EXPECT_EQ(dialog->lstExt->topLevelItemCount(), 0);
  // The Apply button belongs to the folder page widget, not to the dialog frame.
  EXPECT_EQ(dialog->btnApply->parentWidget(), dialog->tabDir);
}

// A folder is valid when it is an absolute path that names no file and that
// the rule text carries; it need not exist. It is a duplicate when the host
// would take it for the same folder.
TEST_F(SettingsDialogTest, AddingAFolderChecksItFirst) {
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  const QString lower = fixture.tree.Path("scan/a");  // "A" differs by case only
  QDir().mkpath(lower);
  // All cases run in order against one dialog, so each accepted entry becomes a row that the later
  // duplicate cases also compare against.
  struct TCase {
    QString typed;
    QString warning;  // empty: added
  } cases[] = {
      {QStringLiteral("   "), STR_ZKRExtSettingForm_InvalidPath},
      {QStringLiteral("scan/A"), STR_ZKRExtSettingForm_InvalidPath},
      {QStringLiteral("semi"), STR_ZKRExtSettingForm_InvalidPath},
      {fixture.tree.Path("scan//A"), STR_ZKRExtSettingForm_InvalidPath},
      {fixture.tree.Path("scan/A/file.txt"), STR_ZKRExtSettingForm_InvalidPath},
      {fixture.tree.Path("scan/semi;colon"), STR_ZKRExtSettingForm_InvalidPath},
      {fixture.tree.Path("scan/none"), QString()},  // a folder not made yet, a drive not mounted
      {fixture.tree.Path("scan/bar|True"), QString()},
      {dirA, STR_ZKRExtSettingForm_ExistPath},
      {QStringLiteral("  ") + dirB + QStringLiteral("/ "), STR_ZKRExtSettingForm_ExistPath},
      {QStringLiteral(" ") + lower + QStringLiteral(" "), QString()},
  };
  // The file is written after the cases are listed but before any press, so "scan/A/file.txt"
  // names an existing file when its case runs and is refused.
  fixture.tree.Write("scan/A/file.txt", "x");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    const QStringList warnings = Press(dialog->txtDirEdit, c.typed, dialog->btnDirAdd);
    EXPECT_EQ(warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
  }
  // Five rows: the two from SetUp and the three accepted entries, stored trimmed, so the
  // lower-case twin appears without its spaces and is not taken for dirA.
  EXPECT_EQ(Texts(dialog->lstDir), (QStringList{dirA, dirB, fixture.tree.Path("scan/none"),
                                                 fixture.tree.Path("scan/bar|True"), lower}));
  // Added unchecked, with the check box's subfolder flag, selected.
  EXPECT_EQ(Checks(dialog->lstDir).last(), false);
  // Row 4 reads Yes because opening selected dirA, whose subfolder flag filled the check box, and
  // each add takes the check box as it stands.
  EXPECT_EQ(dialog->lstDir->topLevelItem(4)->text(1), STR_Yes);
  EXPECT_TRUE(dialog->lstDir->topLevelItem(4)->isSelected());
  EXPECT_TRUE(dialog->Dirty());
  EXPECT_TRUE(dialog->btnApply->isEnabled());
  // Nothing reaches the options before Apply.
  EXPECT_EQ(Dirs(), (QStringList{dirA, dirB}));
}

// Replace rewrites the selected row, which is dirA after opening: dirB collides with row 1, while
// dirA matches only the row being replaced and is accepted.
TEST_F(SettingsDialogTest, ReplaceComparesWithTheOtherRowsOnly) {
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  EXPECT_EQ(Press(dialog->txtDirEdit, dirB, dialog->btnDirReplace), QStringList{STR_ZKRExtSettingForm_ExistPath});
  // Unchecking the box before the second press shows that Replace copies the subfolder flag into
  // the row while the check mark stays.
  dialog->chkDirIncludeSubDir->setChecked(false);
  EXPECT_EQ(Press(dialog->txtDirEdit, dirA, dialog->btnDirReplace), QStringList());
  EXPECT_EQ(Texts(dialog->lstDir, 1), (QStringList{STR_No, STR_No}));
  EXPECT_EQ(Checks(dialog->lstDir), (QList<bool>{true, false}));  // the mark stays
  EXPECT_TRUE(dialog->Dirty());
}

TEST_F(SettingsDialogTest, DeleteSelectsTheRowNowInPlace) {
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  dialog->lstDir->topLevelItem(1)->setSelected(true);
  dialog->lstDir->topLevelItem(0)->setSelected(false);
  QTest::mouseClick(dialog->btnDirDelete, Qt::LeftButton);
  EXPECT_EQ(Texts(dialog->lstDir), QStringList{dirA});
  // After row 1 is deleted, the remaining row 0 takes the selection, so Delete stays usable.
  EXPECT_TRUE(dialog->lstDir->topLevelItem(0)->isSelected());
  QTest::mouseClick(dialog->btnDirDelete, Qt::LeftButton);
  EXPECT_EQ(dialog->lstDir->topLevelItemCount(), 0);
  EXPECT_FALSE(dialog->btnDirDelete->isEnabled());
  EXPECT_FALSE(dialog->btnDirReplace->isEnabled());
  // Apply with an empty list writes zero folders rather than keeping the old ones.
  QTest::mouseClick(dialog->btnApply, Qt::LeftButton);
  EXPECT_EQ(AppOptions->DirListCount(), 0);
}

TEST_F(SettingsDialogTest, BrowseFillsTheEditBoxUnlessCancelled) {
  QString answer = dirB;
  QString asked;
  // The chooser is a hook on SettingDirTab, replaced before Open so that the dialog calls this
  // lambda in place of a folder picker; it records the start folder and returns answer.
  SettingDirTab->ChooseFolder = [&](QWidget*, const QString& AStart) {
    asked = AStart;
    return answer;
  };
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  QTest::mouseClick(dialog->btnDirBrowse, Qt::LeftButton);
  // The chooser starts from the edit box, which opening filled from the selected row dirA.
  EXPECT_EQ(asked, dirA);
  EXPECT_EQ(dialog->txtDirEdit->text(), dirB);
  // An empty answer stands for a cancelled chooser and must leave the edit box as it was.
  answer.clear();
  QTest::mouseClick(dialog->btnDirBrowse, Qt::LeftButton);
  EXPECT_EQ(dialog->txtDirEdit->text(), dirB);
  // Browsing only fills the edit box and leaves the list unchanged, so the dialog is not dirty.
  EXPECT_FALSE(dialog->Dirty());
}

// Empty, blank, slash and semicolon entries are refused; duplicates are compared after trimming
// and without regard to case, so " .TMP " matches ".tmp" and no row is added.
TEST_F(SettingsDialogTest, AddingAnExtensionChecksItFirst) {
  TfrmZKRSettings* dialog = Open(TPage::tabExt);
  struct TCase {
    QString typed;
    QString warning;
  } cases[] = {
      {QString(), STR_ZKRExtSettingForm_InvalidExtension},
      {QStringLiteral("   "), STR_ZKRExtSettingForm_InvalidExtension},
      {QStringLiteral("a/b"), STR_ZKRExtSettingForm_InvalidExtension},
      {QStringLiteral(".a;b"), STR_ZKRExtSettingForm_InvalidExtension},
      {QStringLiteral(" .TMP "), STR_ZKRExtSettingForm_ExistExtension},
      {QStringLiteral(" log "), QString()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    EXPECT_EQ(Press(dialog->txtExtEdit, c.typed, dialog->btnExtAdd),
              c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
  }
  // Stored trimmed, as typed, checked.
  EXPECT_EQ(Texts(dialog->lstExt), (QStringList{".tmp", ".bak", "log"}));
  // New extensions arrive checked, unlike new folders, which arrive unchecked.
  EXPECT_EQ(Checks(dialog->lstExt), (QList<bool>{true, false, true}));
  EXPECT_TRUE(dialog->Dirty());
}

// Apply writes the shown page only, sets OK and closes.
TEST_F(SettingsDialogTest, ApplyWritesTheShownPageOnly) {
  TfrmZKRSettings* dialog = Open(TPage::tabExt);
  Press(dialog->txtExtEdit, QStringLiteral(".old"), dialog->btnExtAdd);
  dialog->lstExt->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  // Kept to show that Apply on the extension page leaves the attribute value alone.
  const quint32 attributes = AppOptions->FileAttribute();
  QTest::mouseClick(dialog->btnApply, Qt::LeftButton);
  EXPECT_TRUE(dialog->OK());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(Exts(), (QStringList{".tmp", ".bak", ".old"}));
  EXPECT_EQ((QList<bool>{AppOptions->ExtChecked(0), AppOptions->ExtChecked(1), AppOptions->ExtChecked(2)}),
            (QList<bool>{false, false, true}));
  EXPECT_TRUE(AppOptions->ExtDefault(2));
  // The folder page was not shown, so Apply does not rewrite the folders.
  EXPECT_EQ(Dirs(), (QStringList{dirA, dirB}));
  EXPECT_EQ(AppOptions->FileAttribute(), attributes);
}

// Esc, the close button and Cancel close without writing.
TEST_F(SettingsDialogTest, ClosingWithoutApplyWritesNothing) {
  const std::function<void(TfrmZKRSettings*)> closers[] = {
      [](TfrmZKRSettings* d) { QTest::keyClick(d->lstDir, Qt::Key_Escape); },
      [](TfrmZKRSettings* d) { QTest::mouseClick(d->btnClose, Qt::LeftButton); },
      [](TfrmZKRSettings* d) { QTest::mouseClick(d->btnCancel, Qt::LeftButton); },
  };
  for (const auto& close : closers) {
    TfrmZKRSettings* dialog = Open(TPage::tabDir);
    // Row 1 was unchecked in SetUp, so checking it is one change; the added "scan" folder is a
    // second one.
    dialog->lstDir->topLevelItem(1)->setCheckState(0, Qt::Checked);
    Press(dialog->txtDirEdit, fixture.tree.Path("scan"), dialog->btnDirAdd);
    ASSERT_TRUE(dialog->Dirty());
    close(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->OK());
    EXPECT_EQ(Dirs(), (QStringList{dirA, dirB}));
    // AppOptions still holds row 1 unchecked: closing discarded the check.
    EXPECT_FALSE(AppOptions->DirChecked(1));
    delete SettingsWindow;
    SettingsWindow = nullptr;
  }
}

// Return applies as the dialog's default button, from the list or an edit
// box; with nothing to apply (Apply off) it leaves the dialog open.
TEST_F(SettingsDialogTest, ReturnAppliesFromTheListAndTheEditBox) {
  const std::function<QWidget*(TfrmZKRSettings*)> places[] = {
      [](TfrmZKRSettings* d) -> QWidget* { return d->lstDir; },
      [](TfrmZKRSettings* d) -> QWidget* { return d->txtDirEdit; },
  };
  for (const auto& place : places) {
    TfrmZKRSettings* dialog = Open(TPage::tabDir);
    QWidget* focused = place(dialog);
    // A first Return with nothing changed must leave the dialog open, because Apply is disabled.
    QTest::keyClick(focused, Qt::Key_Return);
    ASSERT_TRUE(dialog->isVisible()) << "Return applied nothing and closed the dialog";
    dialog->lstDir->topLevelItem(1)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(dialog->Dirty());
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->OK());
    EXPECT_TRUE(AppOptions->DirChecked(1));
    // Apply wrote the check into the shared options; resetting it lets the next round's check
    // count as a change again, or Dirty() would stay false and the ASSERT would stop the test.
    AppOptions->SetDirChecked(1, false);
    delete SettingsWindow;
    SettingsWindow = nullptr;
  }
}

// The page is loaded when the dialog first appears; showing it again, as a
// restore after minimising does, keeps what is not applied yet.
TEST_F(SettingsDialogTest, ShowingAgainKeepsUnappliedEdits) {
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  dialog->lstDir->topLevelItem(1)->setCheckState(0, Qt::Checked);
  Press(dialog->txtDirEdit, fixture.tree.Path("scan/new"), dialog->btnDirAdd);
  // Minimise, hide and show again stand in for a restore; the short wait lets the minimise be
  // handled first.
  dialog->showMinimized();
  QTest::qWait(50);
  dialog->hide();
  dialog->showNormal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  // The unapplied added folder and the checked row 1 both survive, so showing again does not
  // reload the page from AppOptions.
  EXPECT_EQ(Texts(dialog->lstDir), (QStringList{dirA, dirB, fixture.tree.Path("scan/new")}));
  EXPECT_EQ(Checks(dialog->lstDir), (QList<bool>{true, true, false}));
  EXPECT_TRUE(dialog->Dirty());
  EXPECT_TRUE(dialog->btnApply->isEnabled());
}

// Select All checks the six attributes through the notifications; Apply
// leaves the bits without a row (directory, volume) as they were.
TEST_F(SettingsDialogTest, TheAttributePageKeepsTheBitsItDoesNotShow) {
  TfrmZKRSettings* dialog = Open(TPage::tabFileAttr);
  EXPECT_EQ(Texts(dialog->lstFileAttr),
            (QStringList{STR_ZKRExtSettingForm_FileAttributeNormal, STR_ZKRExtSettingForm_FileAttributeHidden,
                         STR_ZKRExtSettingForm_FileAttributeReadOnly, STR_ZKRExtSettingForm_FileAttributeSystem,
                         STR_ZKRExtSettingForm_FileAttributeArchive, STR_ZKRExtSettingForm_FileAttributeEncrypted}));
  EXPECT_EQ(Checks(dialog->lstFileAttr), (QList<bool>{false, true, false, false, false, false}));
  QTest::mouseClick(dialog->lblFileAttrSelectAll, Qt::LeftButton, {}, QPoint(2, 2));
  // Select All goes through the same check-change path as a click, which is why Apply turns on.
  EXPECT_EQ(Checks(dialog->lstFileAttr), QList<bool>(6, true));
  EXPECT_TRUE(dialog->btnApply->isEnabled());
  EXPECT_EQ(dialog->lstExt->topLevelItemCount(), 0);
  dialog->lstFileAttr->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // hidden
  QTest::mouseClick(dialog->btnApply, Qt::LeftButton);
  // The expected value is the bits of the five rows still checked plus the two SetUp bits that
  // have no row; SetUp's third bit left with the unchecked hidden row.
  EXPECT_EQ(AppOptions->FileAttribute(), 0x80u | 0x01 | 0x04 | 0x20 | 0x4000 | 0x10 | 0x08);
}

TEST_F(SettingsDialogTest, TheExtensionLinksMarkTheDialogDirty) {
  TfrmZKRSettings* dialog = Open(TPage::tabExt);
  QTest::mouseClick(dialog->lblExtSelectNone, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(Checks(dialog->lstExt), (QList<bool>{false, false}));
  EXPECT_TRUE(dialog->Dirty());
  // geometry().right() is Select All's last pixel, so right()+1 is the first pixel after it; a
  // greater x leaves at least one pixel between the links.
  EXPECT_GT(dialog->lblExtSelectNone->x(), dialog->lblExtSelectAll->geometry().right() + 1);
}

// The dialog follows a language change while it is open.
TEST_F(SettingsDialogTest, TextsFollowALanguageChange) {
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  // The string tables are globals that other tests read, so the originals are saved; EXPECT does
  // not stop the test, so the restore at the end runs even after a failure.
  const QString yes = STR_Yes;
  const QString caption = STR_ZKRExtSettingForm_Caption;
  STR_Yes = QStringLiteral("Ja");
  STR_ZKRExtSettingForm_Caption = QStringLiteral("Einstellungen");
  // The refresh pushes the new strings into open windows; the checks cover the window title, the
  // custom title bar and column 1 of the list.
  AppLanguages.RefreshList().RefreshVisible();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Einstellungen"));
  EXPECT_EQ(dialog->lblTitleBar->TitleBar().Caption(), QStringLiteral("Einstellungen"));
  EXPECT_EQ(Texts(dialog->lstDir, 1).first(), QStringLiteral("Ja"));
  STR_Yes = yes;
  STR_ZKRExtSettingForm_Caption = caption;
}

// Every captioned control shown that has a letter (not "...") gets one of
// its own, which is read out as its shortcut but not as part of its name,
// and keeps it across a language refresh; Alt with a letter toggles a check
// box or presses a button.
TEST_F(SettingsDialogTest, EveryShownControlHasItsOwnAccessKey) {
  for (const TPage page : {TPage::tabDir, TPage::tabExt, TPage::tabFileAttr}) {
    SCOPED_TRACE(int(page));
    TfrmZKRSettings* dialog = Open(page);
    const QStringList captions = ShownCaptions(dialog);
    // At least four captions must be found, so that a page showing nothing cannot pass the
    // access-key check empty.
    ASSERT_GE(captions.size(), 4);
    EXPECT_EQ(AccessKeyFaults(dialog), QStringList());
    AppLanguages.RefreshList().RefreshVisible();
    // A language refresh must not reassign letters: the captions, with their markers, read the
    // same afterwards.
    EXPECT_EQ(ShownCaptions(dialog), captions);
    delete SettingsWindow;
    SettingsWindow = nullptr;
  }
  // The accessibility factory is installed only for this second part, which queries a button's
  // accessible interface.
  InstallAccessFactory();
  TfrmZKRSettings* dialog = Open(TPage::tabDir);
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  // Turns the shortcut text from CaptionShortcut back into the key that is pressed together with
  // Alt.
  const auto altKey = [](const QString& ACaption) {
    return QKeySequence(CaptionShortcut(ACaption), QKeySequence::NativeText)[0].key();
  };
  QAccessibleInterface* cancel = QAccessible::queryAccessibleInterface(dialog->btnCancel);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(QAccessible::Name), STR_ZKRExtSettingForm_Button_Cancel);
  // The accessible name is the plain Cancel string, and the shortcut is reported separately
  // through the Accelerator text.
  EXPECT_EQ(cancel->text(QAccessible::Accelerator), CaptionShortcut(dialog->btnCancel->Caption()));
  const bool checked = dialog->chkDirIncludeSubDir->isChecked();
  // QTRY allows for the toggle to arrive through the event loop; the check box also takes the
  // focus.
  QTest::keyClick(dialog, altKey(dialog->chkDirIncludeSubDir->text()), Qt::AltModifier);
  QTRY_COMPARE(dialog->chkDirIncludeSubDir->isChecked(), !checked);
  EXPECT_EQ(dialog->focusWidget(), dialog->chkDirIncludeSubDir);
  // Alt with Cancel's letter closes the dialog as a Cancel click does, so OK() stays false.
  QTest::keyClick(dialog, altKey(dialog->btnCancel->Caption()), Qt::AltModifier);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->OK());
}

}  // namespace
