#include "platform/real_folder.h"

#include "platform/file_names.h"
#include "support/fs_fixtures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>

using namespace platform;
using namespace fs_fixtures;

TEST(RealFolder, ResolvesSymlinksOfExistingAbsoluteFoldersOnly) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  char real[PATH_MAX];
  ASSERT_NE(::realpath(root.constData(), real), nullptr);
  const QString realRoot = NativeToText(real) + u'/';
  MakeFolder(root + "dir");
  MakeFolder(root + "dir/inner");
  MakeFile(root + "file");
  MakeSymlink(root + "dir", root + "link");
  MakeSymlink("link/inner", root + "chain");
  MakeSymlink("nowhere", root + "dangling");
  MakeFolder(root + "bad\xFF");

  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(tree.Root()));
  struct Case {
    QString path;
    QString expected;
  };
  const Case cases[] = {
      {tree.Root() + "dir", realRoot + "dir/"},
      {tree.Root() + "dir/", realRoot + "dir/"},
      {tree.Root() + "link/", realRoot + "dir/"},
      {tree.Root() + "chain", realRoot + "dir/inner/"},
      {tree.Root() + "dir/../dir/inner", realRoot + "dir/inner/"},
      {NativeToText(root + "bad\xFF"), realRoot + NativeToText("bad\xFF") + u'/'},
      {QStringLiteral("/"), QStringLiteral("/")},
      {tree.Root() + "file", {}},
      {tree.Root() + "dangling", {}},
      {tree.Root() + "missing", {}},
      {QStringLiteral("dir"), {}},  // never against the current folder
      {QString(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(RealFolder(c.path), c.expected);
  }
  QDir::setCurrent(previous);

  FileIdentity viaLink, direct;
  RealFolder(tree.Root() + "link", &viaLink);
  RealFolder(tree.Root() + "dir", &direct);
  struct stat st {};
  ASSERT_EQ(::stat((root + "dir").constData(), &st), 0);
  EXPECT_EQ(direct.inode, quint64(st.st_ino));
  EXPECT_EQ(viaLink, direct);
  EXPECT_EQ(direct.kind, FileKind::Directory);
}
