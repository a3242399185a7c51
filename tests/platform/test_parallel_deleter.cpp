#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/file_names.h"
#include "platform/parallel_deleter.h"
#include "platform/posix/submission_ring.h"
#include "support/fs_fixtures.h"
#include "support/temp_tree.h"

using namespace platform;
using namespace fs_fixtures;

namespace {

struct Expected {
  QByteArray path;
  DeleteResult result;
};

// Runs long enough to be shared among the threads, over several folders,
// with the files that must stay scattered through them.
struct Table {
  std::vector<DeleteRequest> requests;
  std::vector<Expected> expected;
  std::vector<std::unique_ptr<HeldOpen>> holders;

  explicit Table(const QByteArray& root) {
    MakeFolder(root);
    MakeFile(root + "replaced_seen");
    const FileIdentity stale = IdentityOf(root + "replaced_seen");
    MakeFile(root + "replaced_new");  // made before the old one goes: a new inode
    ::unlink((root + "replaced_seen").constData());
    for (int folder = 0; folder < 4; ++folder) {
      const QByteArray dir = root + "d" + QByteArray::number(folder) + "/";
      MakeFolder(dir);
      for (int i = 0; i < 300; ++i) {
        QByteArray path = dir + "f" + QByteArray::number(i);
        DeleteResult result = DeleteResult::Deleted;
        std::optional<FileIdentity> identity;
        // Most files come as a scan hands them over, with the identity seen.
        const auto seen = [&] { identity = IdentityOf(path); };
        const auto swapIn = [&](const auto& make) {  // another entry in its place
          const QByteArray other = path + ".new";
          make(other);
          ::rename(other.constData(), path.constData());
        };
        switch (i % 50) {
          case 7:
            MakeFile(path, "x", 0444);
            seen();
            result = DeleteResult::ReadOnly;
            break;
          case 11:
            MakeFile(path);
            seen();
            holders.push_back(std::make_unique<HeldOpen>(path));
            result = DeleteResult::InUse;
            break;
          case 13:
            MakeFile(path, "x", 0444);
            result = DeleteResult::ReadOnly;
            break;
          case 19:
            MakeFifo(path);
            result = DeleteResult::SpecialFile;
            break;
          case 21:
            MakeFile(path);
            seen();
            swapIn([](const QByteArray& p) { MakeFifo(p); });
            result = DeleteResult::SpecialFile;
            break;
          case 23:
            MakeFolder(path);
            result = DeleteResult::IsFolder;
            break;
          case 29:
            MakeFile(path);
            seen();
            swapIn([](const QByteArray& p) { MakeSymlink("elsewhere", p); });
            result = DeleteResult::Replaced;
            break;
          case 31:
            result = DeleteResult::Vanished;
            break;  // never made
          case 37:
            MakeFile(path);
            seen();
            ::unlink(path.constData());
            result = DeleteResult::Vanished;
            break;
          case 42:
            ::link((root + "replaced_new").constData(), path.constData());
            identity = stale;
            result = DeleteResult::Replaced;
            break;
          default:
            MakeFile(path);
            seen();
            break;
        }
        requests.push_back({NativeToText(path), identity});
        expected.push_back({path, result});
      }
    }
  }

  // Requests and files that are not as they should be after one delete of
  // the whole table; again: the files deleted before have vanished since.
  int Wrong(ParallelDeleter& deleter, bool again) const {
    std::vector<DeleteResult> results;
    deleter.Delete(requests, &results);
    if (results.size() != requests.size()) return 1;
    int wrong = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
      const DeleteResult want = again && expected[i].result == DeleteResult::Deleted
                                    ? DeleteResult::Vanished
                                    : expected[i].result;
      if (results[i] != want) ++wrong;
      const bool stays = want != DeleteResult::Deleted && want != DeleteResult::Vanished;
      if (Exists(expected[i].path) != stays) ++wrong;
    }
    for (const auto& holder : holders)
      if (!holder->Ready()) ++wrong;
    return wrong;
  }
};

// A sandbox without kernel submission rings (as container runtimes often
// are): io_uring_setup fails with ENOSYS in this process from now on.
bool RefuseRings() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

// Each result belongs to its own request, and only the files that may go
// are gone, however many threads share the work.
TEST(ParallelDeleter, EveryFileKeepsItsOwnChecksAndResult) {
  CleanTree tree;
  const Table table(Native(tree.Root()) + "t/");
  for (const int threads : {1, 2, 4}) {
    SCOPED_TRACE(threads);
    ParallelDeleter deleter(threads);
    EXPECT_EQ(deleter.Threads(), threads);
    EXPECT_EQ(table.Wrong(deleter, threads > 1), 0);
  }
  std::vector<DeleteResult> none{DeleteResult::Deleted};
  ParallelDeleter().Delete({}, &none);
  EXPECT_TRUE(none.empty());
}

// Without rings every file is deleted or refused with the same result.
TEST(ParallelDeleter, SameResultsWhereTheKernelRefusesRings) {
  CleanTree tree;
  const Table table(Native(tree.Root()) + "t/");
  const int wrong = RunAs(::getuid(), ::getgid(), [&] {
    if (!RefuseRings()) return 200;
    if (SubmissionRing::Create(8)) return 201;  // the sandbox did not take
    ParallelDeleter deleter(2);
    return std::min(table.Wrong(deleter, false), 100);
  });
  EXPECT_EQ(wrong, 0);
}

// One run naming a file twice, and a file under two names (a hard link):
// the results are those of deleting them one after the other, not "in use"
// because the run itself holds the file open.
TEST(ParallelDeleter, AFileMetTwiceInARunIsDeletedOnce) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFile(root + "twice");
  MakeFile(root + "first_name");
  ASSERT_EQ(::link((root + "first_name").constData(), (root + "second_name").constData()), 0);
  const std::vector<DeleteRequest> requests = {
      {NativeToText(root + "twice"), IdentityOf(root + "twice")},
      {NativeToText(root + "twice"), IdentityOf(root + "twice")},
      {NativeToText(root + "first_name"), IdentityOf(root + "first_name")},
      {NativeToText(root + "second_name"), IdentityOf(root + "second_name")},
  };
  std::vector<DeleteResult> results(requests.size(), DeleteResult::Failed);
  FileDeleter().DeleteRun(requests.data(), requests.size(), results.data());
  EXPECT_EQ(results, (std::vector<DeleteResult>{DeleteResult::Deleted, DeleteResult::Vanished,
                                                DeleteResult::Deleted, DeleteResult::Deleted}));
  for (const char* name : {"twice", "first_name", "second_name"})
    EXPECT_FALSE(Exists(root + name)) << name;
}

// A deleter's runs may come from one thread and then another: each thread's
// files go as if it had been the only one.
TEST(ParallelDeleter, ADeleterRunFromAnotherThreadStillDeletes) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  FileDeleter deleter;
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    std::vector<DeleteRequest> requests;
    for (int i = 0; i < 3; ++i) {
      const QByteArray path = root + "t" + QByteArray::number(turn) + "_" + QByteArray::number(i);
      MakeFile(path);
      requests.push_back({NativeToText(path), IdentityOf(path)});
    }
    std::vector<DeleteResult> results(requests.size(), DeleteResult::Failed);
    std::thread([&] { deleter.DeleteRun(requests.data(), requests.size(), results.data()); }).join();
    EXPECT_EQ(results, std::vector<DeleteResult>(requests.size(), DeleteResult::Deleted));
    for (const DeleteRequest& request : requests) EXPECT_FALSE(Exists(Native(request.path)));
  }
}

// A process forked after a deleter made its rounds shares their memory with
// its parent: the child's deletes and the parent's later ones each get their
// own results.
TEST(ParallelDeleter, ADeleterUsedInAForkedChildLeavesTheParentsRoundsAlone) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  const auto files = [&](const char* prefix, int count) {
    std::vector<DeleteRequest> requests;
    for (int i = 0; i < count; ++i) {
      const QByteArray path = root + prefix + QByteArray::number(i);
      MakeFile(path);
      requests.push_back({NativeToText(path), IdentityOf(path)});
    }
    return requests;
  };
  const auto allDeleted = [](FileDeleter& deleter, const std::vector<DeleteRequest>& requests) {
    std::vector<DeleteResult> results(requests.size(), DeleteResult::Failed);
    deleter.DeleteRun(requests.data(), requests.size(), results.data());
    return results == std::vector<DeleteResult>(requests.size(), DeleteResult::Deleted);
  };
  FileDeleter deleter;
  ASSERT_TRUE(allDeleted(deleter, files("parent_first_", 40)));
  const std::vector<DeleteRequest> childs = files("child_", 5);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(allDeleted(deleter, childs) ? 0 : 1);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::vector<DeleteRequest> later = files("parent_later_", 40);
  EXPECT_TRUE(allDeleted(deleter, later));
  for (const auto* requests : {&childs, &later})
    for (const DeleteRequest& request : *requests) EXPECT_FALSE(Exists(Native(request.path)));
}
