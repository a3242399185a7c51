#include <gtest/gtest.h>

#include "localisation/app_multi_fonts.h"
#include "localisation/app_multi_langs.h"
#include "localisation/multi_font_vars.h"
#include "localisation/string_table.h"
#include "quillo/page_run/left_files.h"

using platform::DeleteResult;

// The line that says why files were left speaks the current pack's language,
// and comes back to the built-in words with the strings.
TEST(LeftFiles, ReasonsFollowThePack) {
  QStringList saved;
  for (int i = 0; i < AppStringVars.Count(); ++i) saved << AppStringVars.GetValue(i);
  TLeftFiles left;
  left.Add(DeleteResult::InUse);
  left.Add(DeleteResult::InUse);
  left.Add(DeleteResult::ReadOnly);
  left.AddTrashLeftovers(3);
  EXPECT_EQ(left.Count(), 6);
  EXPECT_EQ(left.Reasons(), QStringLiteral("2 in use, 1 read-only, 3 in the trash"));

  TZunMultiFontVars fontVars;
  TAppMultiFonts fonts(fontVars);
  TAppMultiLangs packs("QuilloStrs.ini", QStringLiteral(QUILLO_LANGS_SOURCE_DIR), "/nonexistent/",
                       AppStringVars, fonts);
  ASSERT_TRUE(packs.Parse(""));
  ASSERT_TRUE(packs.LoadLanguageAt(packs.IndexOfLanguageID(1031)));
  EXPECT_EQ(left.Reasons(), QStringLiteral("2 in Gebrauch, 1 schreibgeschützt, 3 im Papierkorb"));
  for (int i = 0; i < saved.size(); ++i) AppStringVars.SetValue(i, saved[i]);
}
