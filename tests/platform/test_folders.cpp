/*
 * Checks the platform folder functions against environment variables set per case with ScopedEnv,
 * inside scratch trees from TempTree. TempFolder takes TMPDIR only when it is an absolute,
 * existing folder, and otherwise gives /tmp/. SpecialFolder maps ids to XDG folders. It falls back
 * under HOME when a variable is unset or relative, and it makes the folder only when asked.
 * SettingsFolderOf and DownloadFolderOf keep a writable program folder and otherwise use
 * subfolders of the XDG config and cache homes. Every non-empty result checked ends in a
 * separator.
 */
#include "platform/folders.h"
#include "support/scoped_env.h"
#include "support/temp_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace platform;

TEST(Folders, TempFolderTakesTmpdirOnlyWhenItIsAnAbsoluteFolder) {
  TempTree tree;
  const QByteArray root = tree.Root().toUtf8();
  const QByteArray file = tree.Write("f", "x").toUtf8();
  struct Case { const char* tmpdir; QString expected; };
  // The root without its last character has no trailing separator, and the function must add it
  // back. A plain file, a relative path and an unset variable all fall back to /tmp/.
  const Case cases[] = {
      {root.constData(), tree.Root()},
      {root.left(root.size() - 1).constData(), tree.Root()},  // separator added
      {file.constData(), u"/tmp/"_qs},                         // not a folder
      {"relative/dir", u"/tmp/"_qs},
      {nullptr, u"/tmp/"_qs},
  };
  for (const Case& c : cases) {
    // A null value is the "(unset)" case, as the failure message labels it.
    ScopedEnv env("TMPDIR", c.tmpdir);
    EXPECT_EQ(TempFolder(), c.expected) << (c.tmpdir ? c.tmpdir : "(unset)");
  }
}

TEST(Folders, ProgramAndCurrentFolder) {
  EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath() + u'/');
  EXPECT_EQ(CurrentFolder(), QDir::currentPath() + u'/');
}

TEST(Folders, SpecialFoldersMapToXdgFolders) {
  TempTree tree;
  const QByteArray home = tree.Path("home").toUtf8();
  ScopedEnv h("HOME", home.constData());
  // An unset XDG_CACHE_HOME and a relative XDG_DATA_HOME both fall back under HOME, to .cache and
  // .local/share. An absolute XDG_CONFIG_HOME is taken as given even though it does not exist.
  ScopedEnv cache("XDG_CACHE_HOME", nullptr);
  ScopedEnv config("XDG_CONFIG_HOME", "/xdg/config");
  ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
  struct Case { int csidl; QString expected; };
  // CSIDL_WINDOWS and the bare id 5 have no mapping, so they yield an empty QString.
  const Case cases[] = {
      {CSIDL_INTERNET_CACHE, tree.Path("home/.cache/")},
      {CSIDL_APPDATA, u"/xdg/config/"_qs},
      {CSIDL_RECENT, tree.Path("home/.local/share/RecentDocuments/")},
      {CSIDL_WINDOWS, QString()},
      {5, QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(SpecialFolder(c.csidl, false), c.expected) << c.csidl;
  // With the create flag false, the cache folder is only named and never made.
  EXPECT_FALSE(QFileInfo::exists(tree.Path("home/.cache")));
}

// The missing parents a and b are made as well, and the returned path gains a trailing separator.
TEST(Folders, CreateFlagMakesTheFolder) {
  TempTree tree;
  const QByteArray cacheDir = tree.Path("a/b/cache").toUtf8();
  ScopedEnv cache("XDG_CACHE_HOME", cacheDir.constData());
  EXPECT_EQ(SpecialFolder(CSIDL_INTERNET_CACHE, true), tree.Path("a/b/cache/"));
  EXPECT_TRUE(QFileInfo(tree.Path("a/b/cache")).isDir());
}

TEST(Folders, WritableProgramFolderKeepsItsFilesAnInstalledOneUsesTheUsersFolders) {
  TempTree tree;
  const QByteArray config = tree.Path("config").toUtf8();
  const QByteArray cache = tree.Path("cache").toUtf8();
  ScopedEnv configHome("XDG_CONFIG_HOME", config.constData());
  ScopedEnv cacheHome("XDG_CACHE_HOME", cache.constData());
  struct Case { QString programFolder; QString settings; QString downloads; };
  // The tree root is an existing, writable program folder, so it holds its own settings and
  // downloads. An installed path, a missing folder and an empty string all go to quillo under the
  // config home and karbin under the cache home.
  const Case cases[] = {
      {tree.Root(), tree.Root(), tree.Root()},  // a portable copy
      {u"/usr/lib/quillo/"_qs, tree.Path("config/quillo/"), tree.Path("cache/karbin/")},
      {tree.Path("missing/"), tree.Path("config/quillo/"), tree.Path("cache/karbin/")},
      {QString(), tree.Path("config/quillo/"), tree.Path("cache/karbin/")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsFolderOf(c.programFolder), c.settings) << c.programFolder.toStdString();
    EXPECT_EQ(DownloadFolderOf(c.programFolder), c.downloads) << c.programFolder.toStdString();
  }
}
