#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <random>

#include "profile/ini_file.h"
#include "support/temp_tree.h"

namespace {

QByteArray RandomBytes(int size) {
  std::mt19937 rng(7);
  QByteArray bytes(size, '\0');
  for (char& b : bytes) b = char(rng() & 0xFF);
  return bytes;
}

void ExpectDefaults(const TZunIniFile& ini) {
  EXPECT_EQ(ini.ReadString("s", "k", "d"), "d");
  EXPECT_EQ(ini.ReadInteger("s", "k", 5), 5);
  EXPECT_TRUE(ini.ReadBool("s", "k", true));
  EXPECT_TRUE(ini.ReadSections().isEmpty());
  EXPECT_TRUE(ini.ReadSection("s").isEmpty());
  EXPECT_TRUE(ini.ReadSectionValues("s").isEmpty());
  EXPECT_FALSE(ini.SectionExists("s"));
  EXPECT_FALSE(ini.ValueExists("s", "k"));
}

}  // namespace

// Each file reads without harm, and a write of another key still works and
// leaves the key that was read as it was.
TEST(IniBadInput, OddFilesReadAndTakeWrites) {
  const QString nul(QChar(u'\0'));
  const struct {
    const char* name;
    QByteArray bytes;
    QString expected;
  } cases[] = {
      {"no equals sign", "[s]\nk\n", "default"},
      {"stray blanks", "  [ s ]  \n \t k \t = \t v \t \n", "v"},
      {"CR LF", "[s]\r\nk=v\r\n", "v"},
      {"lone CR ends a line", "[s]\rk=v\n", "v"},
      {"lone CR inside a value ends it", "[s]\nk=v\rw\n", "v"},
      {"CR before CR LF", "[s]\nk=v\r\r\n", "v"},
      {"CR at the very end", "[s]\nk=v\r", "v"},
      {"NUL inside a value", QByteArray("[s]\nk=v\0w\n", 10), "v" + nul + "w"},
      {"empty file", "", "default"},
      {"only a UTF-8 mark", "\xEF\xBB\xBF", "default"},
      {"only a UTF-16 mark", "\xFF\xFE", "default"},
      {"UTF-16 mark and an odd byte", "\xFF\xFE[", "default"},
      {"unclosed section header", "[s\nk=v\n", "v"},
      {"empty section name first", "[]\nk=x\n[s]\nk=v", "v"},
      {"key before any section", "k=v\n[s]\n", "default"},
      {"random bytes", RandomBytes(4096), "default"},
  };
  for (const auto& c : cases) {
    TempTree tree;
    const QString path = tree.Write("bad.ini", c.bytes);
    TZunIniFile ini(path);
    EXPECT_EQ(ini.ReadString("s", "k", "default"), c.expected) << c.name;
    EXPECT_TRUE(ini.WriteString("s", "written", "1")) << c.name;
    TZunIniFile reread(path);
    EXPECT_EQ(reread.ReadString("s", "written", ""), "1") << c.name;
    EXPECT_EQ(reread.ReadString("s", "k", "default"), c.expected) << c.name;
  }
}

// Paths that are not readable files give the defaults, and writes to them
// fail without touching what is there.
TEST(IniBadInput, PathsThatAreNoReadableFile) {
  TempTree tree;
  {
    SCOPED_TRACE("missing");
    ExpectDefaults(TZunIniFile(tree.Path("missing.ini")));
    ExpectDefaults(TZunIniFile(QString()));
  }
  {
    SCOPED_TRACE("folder");
    ASSERT_TRUE(QDir().mkpath(tree.Path("folder.ini/sub")));
    TZunIniFile folder(tree.Path("folder.ini"));
    ExpectDefaults(folder);
    EXPECT_FALSE(folder.WriteString("s", "k", "v"));
    EXPECT_TRUE(QDir(tree.Path("folder.ini/sub")).exists());
  }
  {
    SCOPED_TRACE("FIFO");  // reading one would block
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.Path("fifo.ini")).constData(), 0600), 0);
    TZunIniFile fifo(tree.Path("fifo.ini"));
    ExpectDefaults(fifo);
    EXPECT_FALSE(fifo.WriteString("s", "k", "v"));
  }
}

TEST(IniBadInput, FileWithoutReadPermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  TempTree tree;
  const QByteArray original = "[s]\nk=v\n";
  const QString locked = tree.Write("locked.ini", original);
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
  TZunIniFile unreadable(locked);
  ExpectDefaults(unreadable);
  EXPECT_FALSE(unreadable.WriteString("s", "other", "x"));
  ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(tree.Read("locked.ini"), original);
  // Readable again: the object notices.
  EXPECT_EQ(unreadable.ReadString("s", "k", "d"), "v");
}
