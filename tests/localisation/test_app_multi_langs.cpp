#include <gtest/gtest.h>

#include "config/app_configs.h"
#include "langs_fixture.h"
#include "platform/shell.h"

namespace {

quint16 StoredLanguageId(const TempTree& tree) {
  TAppConfigs reread(tree.Root());
  reread.Load();
  return reread.LanguageID();
}

}  // namespace

TEST_F(LangsTest, LoadingDecodesKnownIdsAndKeepsTheRest) {
  WriteStringFile(tree, "a",
                  {"[_Description_]", "LanguageID=1031", "[stringres]", "str_zkrform_0=Wirklich?",
                   "STR_ZKRForm_2=Bereinige...\\n%d Dateien. [%s]", "STR_Unknown=ignored",
                   "STR_ApplicationTitle="});
  auto manager = Listed();
  manager->SetIndex(0);
  EXPECT_EQ(strings.question, "Wirklich?");
  EXPECT_EQ(strings.progress, "Bereinige...\r\n%d Dateien. [%s]");
  EXPECT_EQ(strings.title, "");  // present and empty empties the text
}

TEST_F(LangsTest, SwitchingToAPackThatLacksAnIdKeepsTheEarlierText) {
  WriteStringFile(tree, "a",
                  {"[_Description_]", "LanguageID=1031", "[StringRes]", "STR_ZKRForm_0=Wirklich?",
                   "STR_ZKRForm_2=C:\\\\neu\\\\tabelle"});
  WriteStringFile(tree, "b", {"[_Description_]", "LanguageID=1036"});
  auto manager = Listed();
  manager->SetIndex(0);
  manager->SetIndex(1);
  EXPECT_EQ(strings.question, "Wirklich?");
  // A kept text is not decoded a second time.
  EXPECT_EQ(strings.progress, "C:\\neu\\tabelle");
}

TEST_F(LangsTest, TheApplicationTitleFollowsThePack) {
  WriteStringFile(
      tree, "a",
      {"[_Description_]", "LanguageID=1033", "[StringRes]", "STR_ApplicationTitle=Quillo Pro"});
  WriteStringFile(tree, "b",
                  {"[_Description_]", "LanguageID=2052", "[StringRes]", "STR_ApplicationTitle="});
  TAppConfigs configs(tree.Root());
  auto manager = Listed();
  manager->SetConfigs(&configs);
  manager->SetIndex(0);
  EXPECT_EQ(configs.ApplicationTitle(), "Quillo Pro");
  manager->SetIndex(1);
  EXPECT_EQ(configs.ApplicationTitle(), "Quillo");
}

TEST_F(LangsTest, AChangeSwitchesHelpFileFontsAndLanguageId) {
  WritePack(tree, "English", "English", "1033");
  WritePack(tree, "Zh", u"简体中文"_qs, "2052");
  WriteFontFile(
      tree, "Zh",
      {"[_Fonts_]", "4=SimSun,12,1,16777215,134", "[FontPropertyIDs]", "FONT_About_TitleBar=4"});
  TAppConfigs configs(tree.Root());
  auto manager = Listed();
  manager->SetConfigs(&configs);
  EXPECT_EQ(manager->HelpFileIntroduction(), QString());

  manager->SetCurrentLanguageID(1033);
  EXPECT_EQ(manager->HelpFileIntroduction(), tree.Path("Langs/English/") + platform::HelpDocumentName());
  EXPECT_EQ(manager->HelpFile(), manager->HelpFileIntroduction());
  EXPECT_EQ(manager->HelpFileQuickStart(), manager->HelpFileIntroduction());
  EXPECT_EQ(StoredLanguageId(tree), 1033);
  EXPECT_EQ(fonts.fonts.Count(), 0);

  manager->SetCurrentLanguageID(2052);
  EXPECT_EQ(manager->HelpFileIntroduction(), tree.Path("Langs/Zh/") + platform::HelpDocumentName());
  EXPECT_EQ(StoredLanguageId(tree), 2052);
  EXPECT_EQ(fonts.fonts.Count(), 1);
  EXPECT_EQ(fonts.titleBar, 4);
  EXPECT_EQ(fonts.warning, 0);

  // A pack without a font file keeps the earlier pack's fonts.
  manager->SetCurrentLanguageID(1033);
  EXPECT_EQ(fonts.fonts.Count(), 1);
  EXPECT_EQ(fonts.titleBar, 4);
}

TEST_F(LangsTest, AChangeRefreshesVisibleWindowsInTheirOrder) {
  WriteEnglishAndChinese(tree);
  auto manager = Listed();
  TLanguageRefreshList& list = manager->RefreshList();
  QStringList refreshed;
  bool settingsVisible = true;
  using Place = TLanguageRefreshList::TPlace;
  list.Join(
      Place::rpSettingWindow, [&] { return settingsVisible; }, [&] { refreshed << "settings"; });
  const auto main = list.Join(
      Place::rpMainWindow, [] { return true; }, [&] { refreshed << "main"; });
  list.Join(
      Place::rpAboutWindow, [] { return false; }, [&] { refreshed << "hidden about"; });
  TLanguageRefreshList::TTicket about = 0;
  about = list.Join(
      Place::rpAboutWindow, [] { return true; },
      [&] {
        refreshed << "about";
        list.Leave(main);  // closing the main window on the way
        list.Leave(about);
      });

  manager->SetIndex(1);
  EXPECT_EQ(refreshed, (QStringList{"about", "settings"}));
  refreshed.clear();
  settingsVisible = false;
  manager->SetIndex(0);
  EXPECT_EQ(refreshed, QStringList());
  EXPECT_EQ(list.Count(), 2);
}
