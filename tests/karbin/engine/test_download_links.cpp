// A symlink planted at the download's name or at its resume record's name
// never sends a byte into the file it points to.

#include <QDir>

#include "download_fixture.h"

namespace {

constexpr quint32 kSymlinkAtName = 1921;

class DownloadLinks : public DownloadTest {};

TEST_F(DownloadLinks, SymlinksAtTheFileOrTheRecordAreNeverFollowed) {
  const struct {
    const char* Case;
    bool LinkFile;
    bool LinkRecord;
    QByteArray Record;  // a real record beside a linked file; empty for none
  } cases[] = {
      {"the download is a link", true, false, {}},
      {"the download is a link and a record resumes it", true, false, RecordBytes(1000, kBodySize)},
      {"the record is a link", false, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    QDir(tree.Path("out")).removeRecursively();
    const QString victim = tree.Write("victim.txt", QByteArray(2000, 'v'));
    tree.Write("out/.keep", {});
    if (c.LinkFile) {
      ASSERT_TRUE(QFile::link(victim, Local()));
    }
    if (c.LinkRecord) {
      ASSERT_TRUE(QFile::link(victim, Record()));
    }
    if (!c.Record.isEmpty()) tree.Write("out/Setup.exe.rb", c.Record);
    RunToEnd();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "error " + std::to_string(kSymlinkAtName));
    EXPECT_EQ(tree.Read("victim.txt"), QByteArray(2000, 'v'));
  }
}

}  // namespace
