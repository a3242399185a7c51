#include "platform/folder_walker.h"

#include "platform/file_names.h"

#include "support/fs_fixtures.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

using namespace platform;
using namespace fs_fixtures;

namespace {

// Every visited entry as "folder path + name", in visiting order.
QStringList WalkAll(const QString& root, FolderWalker* walker = nullptr) {
  FolderWalker own;
  FolderWalker& w = walker ? *walker : own;
  QStringList seen;
  const WalkResult result = w.Walk(root, [&](const QString& folder, const WalkEntry& entry) {
    seen << folder + entry.Name();
    return WalkAction::Continue;
  });
  EXPECT_EQ(result, WalkResult::Completed);
  return seen;
}

int OpenDescriptors() {
  int count = 0;
  DIR* dir = ::opendir("/proc/self/fd");
  while (dir && ::readdir(dir)) ++count;
  if (dir) ::closedir(dir);
  return count;
}

}  // namespace

TEST(FolderWalker, VisitsEveryEntryAndFollowsNoSymlink) {
  CleanTree tree;
  CleanTree outside;
  const QByteArray root = Native(tree.Root());
  MakeFile(Native(outside.Root()) + "secret", "precious");
  MakeFolder(root + "sub");
  MakeFile(root + "sub/a");
  MakeFile(root + "sub/bad\xFF");
  MakeFile(root + "sub/new\nline");
  MakeFolder(root + "sub/deeper");
  MakeFile(root + "sub/deeper/b");
  MakeSymlink(Native(outside.Root()), root + "to_outside");
  MakeSymlink("..", root + "sub/loop_up");
  MakeSymlink(".", root + "sub/loop_self");
  MakeSymlink(root + "sub", root + "sub/deeper/loop_abs");

  QStringList seen = WalkAll(tree.Root());
  const QString r = tree.Root();
  QStringList expected = {r + "sub",
                          r + "sub/a",
                          r + "sub/" + NativeToText("bad\xFF"),
                          r + "sub/new\nline",
                          r + "sub/deeper",
                          r + "sub/deeper/b",
                          r + "sub/deeper/loop_abs",
                          r + "sub/loop_up",
                          r + "sub/loop_self",
                          r + "to_outside"};
  std::sort(seen.begin(), seen.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(outside.Read("secret"), "precious");
}

TEST(FolderWalker, FolderEntryComesFirstThenItsContents) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "d");
  MakeFile(root + "d/x");
  MakeFile(root + "f");
  const QStringList seen = WalkAll(tree.Root());
  ASSERT_EQ(seen.size(), 3);
  const qsizetype folder = seen.indexOf(tree.Path("d"));
  EXPECT_EQ(seen.indexOf(tree.Path("d/x")), folder + 1);
}

TEST(FolderWalker, VisitorSkipsFoldersAndStopsTheWalk) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  for (const char* folder : {"a", "b", "c"}) {
    MakeFolder(root + folder);
    for (const char* file : {"/1", "/2", "/3"}) MakeFile(root + folder + file);
  }
  FolderWalker walker;
  int visits = 0;
  EXPECT_EQ(walker.Walk(tree.Root(),
                        [&](const QString&, const WalkEntry& e) {
                          ++visits;
                          return e.IsFolder() ? WalkAction::Skip : WalkAction::Continue;
                        }),
            WalkResult::Completed);
  EXPECT_EQ(visits, 3);
  visits = 0;
  EXPECT_EQ(walker.Walk(tree.Root(),
                        [&](const QString&, const WalkEntry&) {
                          return ++visits == 5 ? WalkAction::Stop : WalkAction::Continue;
                        }),
            WalkResult::Stopped);
  EXPECT_EQ(visits, 5);
}

TEST(FolderWalker, QueryGivesTheEntryDataOnce) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFile(root + ".h", "12345");
  MakeSymlink("/", root + "l");
  FolderWalker walker;
  int checked = 0;
  walker.Walk(tree.Root(), [&](const QString&, const WalkEntry& e) {
    const FileEntry* data = e.Query();
    EXPECT_NE(data, nullptr);
    if (!data) return WalkAction::Stop;
    EXPECT_EQ(data, e.Query());  // cached, not stat'ed again
    EXPECT_EQ(data->nativeName, e.NativeName().toByteArray());
    EXPECT_EQ(data->kind, e.Kind());
    if (e.Name() == u".h") {
      EXPECT_EQ(data->size, 5);
      EXPECT_EQ(data->attributes, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
    } else {
      EXPECT_EQ(data->kind, FileKind::Symlink);
    }
    ++checked;
    return WalkAction::Continue;
  });
  EXPECT_EQ(checked, 2);
}

// Read ahead, the entries of a large folder are looked at in rounds of many
// at once: each keeps its own data, exactly as one look at a time gives it,
// across the rounds' boundaries, for every kind (no symlink followed) and
// after a forked child made rounds of its own.
TEST(FolderWalker, EntryDataReadAheadInRoundsIsEachEntrysOwn) {
  CleanTree tree;
  const QByteArray many = Native(tree.Root()) + "many/";
  MakeFolder(many);
  for (int i = 0; i < 300; ++i) {
    const QByteArray name = many + (i % 11 == 0 ? "." : "") + "e" + QByteArray::number(i);
    if (i % 10 == 1) MakeSymlink(i % 20 == 1 ? "/" : "e0", name);
    else if (i % 25 == 2) MakeFifo(name);
    else if (i % 30 == 3) MakeFolder(name);
    else MakeFile(name, QByteArray(i % 97, 'x'), i % 13 == 4 ? 0444 : 0644);
  }
  const QByteArray few = Native(tree.Root()) + "few/";
  MakeFolder(few);
  for (int i = 0; i < 7; ++i) MakeFile(few + "f" + QByteArray::number(i), QByteArray(i, 'y'));
  const auto entries = [](const QByteArray& folder, bool ahead) {
    FolderWalker walker;
    if (ahead) walker.SetReadAhead({{}, [](QByteArrayView, FileKind, int) { return true; }});
    std::vector<FileEntry> seen;
    walker.Walk(NativeToText(folder), [&](const QString&, const WalkEntry& e) {
      if (const FileEntry* data = e.Query()) seen.push_back(*data);
      return WalkAction::Continue;
    });
    return seen;
  };
  const std::vector<FileEntry> alone = entries(many, false);
  ASSERT_EQ(entries(many, true).size(), 300u);
  // A forked child shares the memory of the rounds made before: it must make
  // its own, and leave the parent's to the parent.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(entries(few, true).size() == 7 ? 0 : 1);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::vector<FileEntry> inRounds = entries(many, true);
  ASSERT_EQ(alone.size(), 300u);
  ASSERT_EQ(inRounds.size(), alone.size());
  for (size_t i = 0; i < alone.size(); ++i) {
    const FileEntry& a = alone[i];
    const FileEntry& b = inRounds[i];
    SCOPED_TRACE(a.nativeName.constData());
    EXPECT_EQ(b.nativeName, a.nativeName);
    EXPECT_EQ(b.Identity(), a.Identity());
    EXPECT_EQ(b.attributes, a.attributes);
    EXPECT_EQ(b.size, a.size);
    EXPECT_EQ(b.lastWriteTime, a.lastWriteTime);
    EXPECT_EQ(b.creationTime, a.creationTime);
  }
}

// Copies of the entry data that a visitor keeps stay as they were when the
// walk moves on, whether the data was read ahead or taken at the query: the
// walk reuses its buffers only where nobody else holds them.
TEST(FolderWalker, KeptEntryDataSurvivesTheNextEntries) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  for (const char* name : {"a-long-name.tmp", "b.tmp", "c", "another-long-name.tmp", "\xc3\xa9.tmp"})
    MakeFile(root + name, name);
  FolderWalker::ReadAhead statAll;
  statAll.stat = [](QByteArrayView, FileKind, int) { return true; };
  for (const bool ahead : {false, true}) {
    FolderWalker walker;
    if (ahead) walker.SetReadAhead(statAll);
    std::vector<std::pair<QByteArray, FileEntry>> kept;
    walker.Walk(tree.Root(), [&](const QString&, const WalkEntry& e) {
      if (const FileEntry* data = e.Query()) kept.emplace_back(e.NativeName().toByteArray(), *data);
      return WalkAction::Continue;
    });
    ASSERT_EQ(kept.size(), 5u) << "read ahead: " << ahead;
    for (const auto& [name, data] : kept) {
      EXPECT_EQ(data.nativeName, name) << "read ahead: " << ahead;
      EXPECT_EQ(data.name, NativeToText(name)) << "read ahead: " << ahead;
      EXPECT_EQ(data.size, name.size()) << name.constData();
    }
  }
}

// A tree far deeper than the descriptor budget is walked completely and in
// the same order, with a bounded number of descriptors.
TEST(FolderWalker, DeepTreeWithFewDescriptors) {
  CleanTree tree;
  QByteArray path = Native(tree.Root());
  constexpr int kDepth = 60;
  for (int i = 0; i < kDepth; ++i) {
    MakeFile(path + "before");
    path += "d/";
    MakeFolder(path);
    MakeFile(path + "../after");
  }
  const QStringList reference = WalkAll(tree.Root());
  EXPECT_EQ(reference.size(), kDepth * 3);

  FolderWalker walker;
  walker.SetMaxOpenLevels(4);
  const int baseline = OpenDescriptors();
  int peak = 0;
  QStringList seen;
  walker.Walk(tree.Root(), [&](const QString& folder, const WalkEntry& e) {
    peak = std::max(peak, OpenDescriptors());
    seen << folder + e.Name();
    return WalkAction::Continue;
  });
  EXPECT_EQ(seen, reference);
  EXPECT_LE(peak - baseline, 4 + 2);  // levels, the root handle, the count's own descriptor
}

TEST(FolderWalker, RefusesPseudoFileSystemsAndSymlinkedStarts) {
  FolderWalker walker;
  const auto never = [](const QString&, const WalkEntry&) {
    ADD_FAILURE() << "visited";
    return WalkAction::Stop;
  };
  for (const char* root : {"/proc/", "/sys/", "/dev/", "/proc/1/", "/sys/kernel/"})
    EXPECT_EQ(walker.Walk(QString::fromLatin1(root), never), WalkResult::PseudoFileSystem) << root;
  CleanTree tree;
  MakeFolder(Native(tree.Root()) + "real");
  EXPECT_EQ(walker.Walk(QStringLiteral("/proc/self/"), never), WalkResult::NotAFolder);  // a symlink
  MakeSymlink("real", Native(tree.Root()) + "link");
  EXPECT_EQ(walker.Walk(tree.Path("link/"), never), WalkResult::NotAFolder);
  EXPECT_EQ(walker.Walk(tree.Path("missing/"), never), WalkResult::NotAFolder);
  EXPECT_EQ(walker.Walk(QStringLiteral("relative/"), never), WalkResult::NotAFolder);
}

// Mounted file systems inside the walked folder, also a bind mount of the
// same file system (which a device comparison alone would miss).
TEST(FolderWalker, MountsInsideAreNotEntered) {
  if (!IsRoot()) GTEST_SKIP() << "mounting needs root";
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "ram");
  MakeFolder(root + "bind");
  MakeFolder(root + "real");
  MakeFile(root + "real/file");
  if (::mount("none", (root + "ram").constData(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "tmpfs mount refused here";
  MakeFile(root + "ram/inside_tmpfs");
  const bool bound =
      ::mount((root + "real").constData(), (root + "bind").constData(), nullptr, MS_BIND, nullptr) == 0;

  for (const bool readAhead : {false, true}) {
    SCOPED_TRACE(readAhead ? "reading ahead" : "one folder at a time");
    FolderWalker walker;
    if (readAhead) {
      walker.SetReadAhead({[](QByteArrayView, FileKind, int) { return true; },
                           [](QByteArrayView, FileKind, int) { return true; }});
    }
    const QStringList seen = WalkAll(tree.Root(), &walker);
    EXPECT_TRUE(seen.contains(tree.Path("ram")));
    EXPECT_FALSE(seen.contains(tree.Path("ram/inside_tmpfs")));
    EXPECT_TRUE(seen.contains(tree.Path("real/file")));
    if (bound) { EXPECT_FALSE(seen.contains(tree.Path("bind/file"))); }
    EXPECT_EQ(walker.SkippedFolders(), bound ? 2 : 1);
  }
  ::umount2((root + "ram").constData(), MNT_DETACH);
  if (bound) ::umount2((root + "bind").constData(), MNT_DETACH);
}

namespace {

// A tree with folders at several depths, hidden and plain names, files,
// symlinks and a FIFO: enough for reading ahead to overtake the visitor.
void MakeMixedTree(const QByteArray& root) {
  for (int a = 0; a < 6; ++a) {
    const QByteArray top = root + "d" + QByteArray::number(a) + "/";
    MakeFolder(top);
    MakeFolder(top + ".hidden");
    MakeFile(top + ".hidden/h");
    for (int b = 0; b < 5; ++b) {
      const QByteArray sub = top + "s" + QByteArray::number(b) + "/";
      MakeFolder(sub);
      for (int f = 0; f < 40; ++f) MakeFile(sub + "f" + QByteArray::number(f) + (f % 3 ? ".tmp" : ".txt"));
      MakeFolder(sub + "leaf");
      MakeFile(sub + "leaf/x.tmp", "12345");
    }
    MakeSymlink("s0", top + "link");
    MakeFile(top + "top.tmp");
  }
  MakeFifo(root + "fifo");
}

FolderWalker::ReadAhead HintsEnteringAll() {
  FolderWalker::ReadAhead hints;
  hints.enter = [](QByteArrayView, FileKind, int) { return true; };
  hints.stat = [](QByteArrayView name, FileKind, int) { return name.endsWith(".tmp"); };
  return hints;
}

// Every visit as path, kind and (when queried) size, with the visitor's
// decisions: hidden folders and every third folder it meets are skipped, and
// files ending in ".tmp" are queried.
QStringList Visits(const QString& root, const FolderWalker::ReadAhead* hints,
                   std::thread::id* visitorThread = nullptr) {
  FolderWalker walker;
  if (hints) walker.SetReadAhead(*hints);
  QStringList seen;
  int folders = 0;
  const WalkResult result = walker.Walk(root, [&](const QString& folder, const WalkEntry& e) {
    if (visitorThread) *visitorThread = std::this_thread::get_id();
    QString line = folder + e.Name() + QStringLiteral(" kind=%1").arg(int(e.Kind()));
    if (e.NativeName().endsWith(".tmp")) {
      const FileEntry* data = e.Query();
      line += data ? QStringLiteral(" size=%1").arg(data->size) : QStringLiteral(" gone");
    }
    seen << line;
    if (!e.IsFolder()) return WalkAction::Continue;
    if (e.NativeName().startsWith('.') || ++folders % 3 == 0) return WalkAction::Skip;
    return WalkAction::Continue;
  });
  EXPECT_EQ(result, WalkResult::Completed);
  return seen;
}

}  // namespace

// Reading ahead changes nothing the visitor sees: the same entries in the
// same order with the same data, folders it skips stay out, and every visit
// runs on the walking thread.
TEST(FolderWalker, ReadingAheadKeepsTheOrderAndTheVisitorsDecisions) {
  CleanTree tree;
  MakeMixedTree(Native(tree.Root()));
  const QStringList sequential = Visits(tree.Root(), nullptr);
  ASSERT_GT(sequential.size(), 500);

  struct Case {
    const char* name;
    FolderWalker::ReadAhead hints;
  };
  FolderWalker::ReadAhead statOnly = HintsEnteringAll();
  statOnly.enter = {};
  FolderWalker::ReadAhead wrongGuesses;  // enters nothing it is told, stats what is never asked
  wrongGuesses.enter = [](QByteArrayView name, FileKind, int) { return name.startsWith('.'); };
  wrongGuesses.stat = [](QByteArrayView name, FileKind, int) { return !name.endsWith(".tmp"); };
  const Case cases[] = {
      {"enter and stat", HintsEnteringAll()},
      {"stat only", statOnly},
      {"wrong guesses", wrongGuesses},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::thread::id visitorThread;
    EXPECT_EQ(Visits(tree.Root(), &c.hints, &visitorThread), sequential);
    EXPECT_EQ(visitorThread, std::this_thread::get_id());
  }
}

// A stop while folders are being read ahead ends the walk at once: no entry
// after the stop is visited, and the reader is gone when Walk returns.
TEST(FolderWalker, StopWhileReadingAhead) {
  CleanTree tree;
  MakeMixedTree(Native(tree.Root()));
  const FolderWalker::ReadAhead hints = HintsEnteringAll();
  // One whole walk first: this thread's ring for looks is made once and kept.
  FolderWalker warmUp;
  warmUp.SetReadAhead(hints);
  warmUp.Walk(tree.Root(), [](const QString&, const WalkEntry&) { return WalkAction::Continue; });
  for (const int stopAt : {1, 7, 60, 400}) {
    SCOPED_TRACE(stopAt);
    FolderWalker walker;
    walker.SetReadAhead(hints);
    const int before = OpenDescriptors();
    int visits = 0;
    EXPECT_EQ(walker.Walk(tree.Root(),
                          [&](const QString&, const WalkEntry&) {
                            return ++visits == stopAt ? WalkAction::Stop : WalkAction::Continue;
                          }),
              WalkResult::Stopped);
    EXPECT_EQ(visits, stopAt);
    EXPECT_LE(OpenDescriptors(), before);  // nothing read ahead is left open
  }
}

// A folder swapped for a symlink after it was read ahead: the walk goes on
// in the real folder it opened (now elsewhere) and never reaches the target.
TEST(FolderWalker, FolderSwappedAfterReadingAheadRedirectsNothing) {
  CleanTree tree;
  CleanTree outside;
  const QByteArray root = Native(tree.Root());
  MakeFile(Native(outside.Root()) + "secret");
  MakeFolder(root + "a");
  MakeFolder(root + "b");
  MakeFile(root + "b/junk");
  FolderWalker walker;
  walker.SetReadAhead(HintsEnteringAll());
  QStringList seen;
  bool swapped = false;
  walker.Walk(tree.Root(), [&](const QString& folder, const WalkEntry& e) {
    seen << folder + e.Name();
    if (!swapped) {
      // Give the reader time to read both folders ahead, then swap b.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      EXPECT_EQ(::rename((root + "b").constData(), (root + "moved").constData()), 0);
      MakeSymlink(Native(outside.Root()), root + "b");
      swapped = true;
    }
    return WalkAction::Continue;
  });
  EXPECT_FALSE(seen.contains(tree.Path("b/secret")));
}
