/*
 * Checks start-up language choice through LoadAppLanguage, which takes the configured language id,
 * has the manager list and pick a pack, and writes the chosen pack's id back into the
 * configuration. Without a packs folder it creates Langs and records 65535, and the global call
 * does nothing when no configuration is attached.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <vector>

#include "config/app_configs.h"
#include "langs_fixture.h"
#include "localisation/load_app_language.h"

TEST_F(LangsTest, StartUpWithoutPacksFolderCreatesItAndRemembersNoLanguage) {
  TAppConfigs configs(tree.Root());
  auto manager = MakeManager();
  // A marker: if it survives, no pack text was loaded.
  strings.question = "kept";
  EXPECT_FALSE(LoadAppLanguage(*manager, configs));
  EXPECT_TRUE(QFileInfo(tree.Path("Langs")).isDir());
  EXPECT_EQ(manager->Count(), 0);
  EXPECT_EQ(strings.question, "kept");
  EXPECT_EQ(configs.LanguageID(), 65535);
  // A second configuration read from disk shows the value was saved, not only held in memory.
  TAppConfigs reread(tree.Root());
  ASSERT_TRUE(reread.Load());
  EXPECT_EQ(reread.LanguageID(), 65535);
}

TEST_F(LangsTest, StartUpChoosesTheConfiguredPack) {
  const struct {
    const char* name;
    quint16 configured;
    qint32 user;
    int index;
    bool result;
    quint16 stored;
  } cases[] = {
      {"configured", 2052, 1033, 1, true, 2052},
      {"unknown id, user's language", 3082, 2052, 1, true, 2052},
      {"unknown id, unknown locale: first pack", 3082, 1031, 0, true, 1033},
      {"none current last time", 65535, 2052, 1, true, 2052},
      {"id 0, user's pack first: nothing", 0, 1033, -1, false, 65535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempTree program;
    // The folder names sort a_en before b_zh, so English is index 0 and Chinese index 1.
    WritePack(program, "a_en", "English", "1033");
    WriteStringFile(
        program, "b_zh",
        {"[_Description_]", "LanguageID=2052", "[StringRes]", u"STR_ZKRForm_0=您确定吗？"_qs});
    TAppConfigs configs(program.Root());
    configs.SetLanguageID(c.configured);
    TestStrings texts;
    TAppMultiLangs manager("QuilloStrs.ini", "", program.Root(), texts.vars, fonts.fonts);
    // Replaces the system locale query with the case's user id.
    manager.SetLocalLanguageSource([&] { return c.user; });
    EXPECT_EQ(LoadAppLanguage(manager, configs), c.result);
    EXPECT_EQ(manager.Index(), c.index);
    // The stored id is the chosen pack's own id, or 65535 when none is chosen, whatever was
    // configured.
    EXPECT_EQ(configs.LanguageID(), c.stored);
    // Only the Chinese pack changes the question text.
    EXPECT_EQ(texts.question == u"您确定吗？"_qs, c.index == 1);
  }
}

TEST(LoadAppLanguage, WithoutAttachedConfigurationDoesNothing) {
  // Precondition: the global manager has no configuration attached here.
  ASSERT_EQ(AppLanguages.Configs(), nullptr);
  EXPECT_FALSE(LoadAppLanguage());
  EXPECT_EQ(AppLanguages.Count(), 0);
}
