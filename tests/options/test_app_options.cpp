#include <gtest/gtest.h>

#include <QSet>

#include "options/app_options.h"
#include "options_fixture.h"
#include "support/scoped_env.h"

TEST(AppOptions, StartsWithTheBuiltInNumbersAndExtensions) {
  OptionsFixture f;
  const TZKRAppOptions& o = *f.options;
  EXPECT_EQ(NumbersDump(o), "0 0 0 31 0");
  ASSERT_EQ(o.ExtListCount(), 42);
  QSet<QString> seen;
  for (int i = 0; i < o.ExtListCount(); ++i) {
    const bool builtInChecked = i < 12;
    EXPECT_EQ(o.ExtChecked(i), builtInChecked) << i;
    EXPECT_EQ(o.ExtDefault(i), builtInChecked) << i;
    EXPECT_FALSE(seen.contains(o.ExtText(i))) << "twice: " << o.ExtText(i).toStdString();
    seen.insert(o.ExtText(i));
  }
  // The ends of the two groups, where an entry moved between them would show.
  EXPECT_EQ(o.ExtText(0), ".@@@");
  EXPECT_EQ(o.ExtText(11), ".tmp");
  EXPECT_EQ(o.ExtText(12), "._dd");
  EXPECT_EQ(o.ExtText(41), "thumbs.db");
}

// The fixed and removable volumes unchecked, the CD-ROM left out, and the
// home folder checked: after them, or in its place when it is a volume;
// never the system volume "/". All with subfolders.
TEST(AppOptions, DefaultFoldersAreTheVolumesAndTheHomeFolder) {
  const struct {
    const char* home;
    const char* dirs;
  } cases[] = {
      {"/home/ann", "/:10|/srv/data/:10|/media/card/:10|/home/ann/:11"},
      {"/srv/data/", "/:10|/srv/data/:11|/media/card/:10"},
      {"/media/card", "/:10|/srv/data/:10|/media/card/:11"},
      {"/", "/:10|/srv/data/:10|/media/card/:10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.home);
    const ScopedEnv home("HOME", c.home);
    OptionsFixture f;
    EXPECT_EQ(DirDump(*f.options), c.dirs);
    f.Mark();
    f.options->LoadDefaultDirs();
    EXPECT_EQ(DirDump(*f.options), c.dirs) << "rebuilt, not appended";
  }
}

TEST(AppOptions, DefaultExtensionsReplaceTheList) {
  OptionsFixture f;
  const QString builtIn = ExtDump(*f.options);
  f.Mark();
  f.options->LoadDefaultExts();
  EXPECT_EQ(ExtDump(*f.options), builtIn);
}

TEST(AppOptions, ItemsKeepTextOrderAndDuplicates) {
  OptionsFixture f;
  TZKRAppOptions& o = *f.options;
  o.ClearExts();
  o.ClearDirs();
  EXPECT_EQ(o.AddExt(QStringLiteral(" .tmp "), false, true), 0);
  EXPECT_EQ(o.AddExt(QStringLiteral(" .tmp "), true, false), 1);
  EXPECT_EQ(o.AddDir(QStringLiteral("/a "), false, true), 0);
  EXPECT_EQ(ExtDump(o), " .tmp :01| .tmp :10");
  EXPECT_EQ(DirDump(o), "/a :01");
}

// Reads outside a list give empty values, writes there change nothing and
// never grow the list.
TEST(AppOptions, IndexesOutsideTheListsAreHarmless) {
  OptionsFixture f;
  TZKRAppOptions& o = *f.options;
  f.Mark();
  for (int index : {-1, 1, 1000}) {
    EXPECT_EQ(o.DirText(index), QString()) << index;
    EXPECT_FALSE(o.DirIncludeSub(index) || o.DirChecked(index)) << index;
    EXPECT_EQ(o.ExtText(index), QString()) << index;
    EXPECT_FALSE(o.ExtChecked(index) || o.ExtDefault(index)) << index;
    o.SetDirIncludeSub(index, true);
    o.SetDirChecked(index, false);
    o.SetExtChecked(index, false);
  }
  EXPECT_EQ(ExtDump(o), OptionsFixture::kMarkedExts);
  EXPECT_EQ(DirDump(o), OptionsFixture::kMarkedDirs);

  o.SetDirIncludeSub(0, true);
  o.SetDirChecked(0, false);
  o.SetExtChecked(0, false);
  EXPECT_EQ(DirDump(o), "/start/:10");
  EXPECT_EQ(ExtDump(o), ".start:00");
}

TEST(AppOptions, OptionsFileIsInTheDataFolder) {
  OptionsFixture f;
  EXPECT_EQ(f.options->OptionsFile(), f.tree.Path("data/ZQMOptions.xml"));
}
