#include "platform/parallel_deleter.h"

#include "platform/file_names.h"
#include "support/fs_fixtures.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace fs_fixtures;

// Runs long enough to be shared among the threads, over several folders,
// with the files that must stay scattered through them: each result belongs
// to its own request, and only the files that may go are gone.
TEST(ParallelDeleter, EveryFileKeepsItsOwnChecksAndResult) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFile(root + "replaced_seen");
  const FileIdentity stale = IdentityOf(root + "replaced_seen");
  MakeFile(root + "replaced_new");  // made before the old one goes: a new inode
  ::unlink((root + "replaced_seen").constData());

  struct Expected {
    QByteArray path;
    DeleteResult result;
  };
  std::vector<DeleteRequest> requests;
  std::vector<Expected> expected;
  for (int folder = 0; folder < 4; ++folder) {
    const QByteArray dir = root + "d" + QByteArray::number(folder) + "/";
    MakeFolder(dir);
    for (int i = 0; i < 300; ++i) {
      QByteArray path = dir + "f" + QByteArray::number(i);
      DeleteResult result = DeleteResult::Deleted;
      std::optional<FileIdentity> identity;
      switch (i % 50) {
        case 7: MakeFile(path, "x", 0444); result = DeleteResult::ReadOnly; break;
        case 19: MakeFifo(path); result = DeleteResult::SpecialFile; break;
        case 23: MakeFolder(path); result = DeleteResult::IsFolder; break;
        case 31: result = DeleteResult::Vanished; break;  // never made
        case 42:
          ::link((root + "replaced_new").constData(), path.constData());
          identity = stale;
          result = DeleteResult::Replaced;
          break;
        default: MakeFile(path); identity = IdentityOf(path); break;
      }
      requests.push_back({NativeToText(path), identity});
      expected.push_back({path, result});
    }
  }

  for (const int threads : {1, 2, 4}) {
    SCOPED_TRACE(threads);
    ParallelDeleter deleter(threads);
    EXPECT_EQ(deleter.Threads(), threads);
    std::vector<DeleteResult> results;
    deleter.Delete(requests, &results);
    ASSERT_EQ(results.size(), requests.size());
    int wrong = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
      // A file deleted in an earlier round has vanished since.
      const DeleteResult want = threads > 1 && expected[i].result == DeleteResult::Deleted
                                    ? DeleteResult::Vanished
                                    : expected[i].result;
      if (results[i] != want) ++wrong;
      const bool stays = want != DeleteResult::Deleted && want != DeleteResult::Vanished;
      if (Exists(expected[i].path) != stays) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
  std::vector<DeleteResult> none{DeleteResult::Deleted};
  ParallelDeleter().Delete({}, &none);
  EXPECT_TRUE(none.empty());
}
