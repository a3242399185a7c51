#include <gtest/gtest.h>

#include "quillo/page_run/left_files.h"
#include "shipped_pack.h"

using platform::DeleteResult;

// The line that says why files were left speaks the current pack's language,
// and comes back to the built-in words with the strings.
TEST(LeftFiles, ReasonsFollowThePack) {
  TLeftFiles left;
  left.Add(DeleteResult::InUse);
  left.Add(DeleteResult::InUse);
  left.Add(DeleteResult::ReadOnly);
  left.AddTrashLeftovers(3);
  EXPECT_EQ(left.Count(), 6);
  EXPECT_EQ(left.Reasons(), QStringLiteral("2 in use, 1 read-only, 3 in the trash"));

  {
    const ShippedPack german(1031);
    ASSERT_TRUE(german.Loaded());
    EXPECT_EQ(left.Reasons(), QStringLiteral("2 in Gebrauch, 1 schreibgeschützt, 3 im Papierkorb"));
  }
  EXPECT_EQ(left.Reasons(), QStringLiteral("2 in use, 1 read-only, 3 in the trash"));
}
