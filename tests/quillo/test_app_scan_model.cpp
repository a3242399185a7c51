// The page's check list: combined category marks, notifications and the rows
// a scan keeps back until they are published.
#include <gtest/gtest.h>

#include <vector>

#include "quillo/app_page/app_scan_model.h"

namespace {

const QString kName = QStringLiteral("Temporary Files");

struct ModelWithFiles : ::testing::Test {
  TAppScanModel model;
  std::vector<std::pair<int, Qt::CheckState>> checking;  // (category of the row, new mark)
  int checked = 0;

  void SetUp() override {
    model.OnChecking = [this](const QModelIndex& row, Qt::CheckState state) {
      checking.push_back({TAppScanModel::CategoryOf(row), state});
    };
    model.OnChecked = [this](const QModelIndex&) { ++checked; };
    model.AddCategory(1, &kName, true);
    for (const char* name : {"/t/a", "/t/b", "/u/c"}) {
      model.AppendFile(0, QString::fromLatin1(name), 10, {}, true);
      model.SetFileCheckNotified(0, model.FileCount(0) - 1, true);
    }
    model.Publish();
    checking.clear();
    checked = 0;
  }
};

TEST_F(ModelWithFiles, CategoryShowsTheCombinedMarkOfItsFiles) {
  EXPECT_EQ(model.CategoryState(0), Qt::Checked);
  model.SetCheckState(model.FileIndex(0, 1), Qt::Unchecked);
  EXPECT_EQ(model.CategoryState(0), Qt::PartiallyChecked);
  model.SetCheckState(model.FileIndex(0, 0), Qt::Unchecked);
  model.SetCheckState(model.FileIndex(0, 2), Qt::Unchecked);
  EXPECT_EQ(model.CategoryState(0), Qt::Unchecked);
  EXPECT_EQ(model.data(model.CategoryIndex(0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// A click on a partly checked category checks every file, each through the
// notifications, so a count kept from them stays right.
TEST_F(ModelWithFiles, CheckingACategoryNotifiesForEveryFileThatChanges) {
  model.SetCheckState(model.FileIndex(0, 1), Qt::Unchecked);
  checking.clear();
  ASSERT_TRUE(model.setData(model.CategoryIndex(0), int(Qt::Checked), Qt::CheckStateRole));
  int fileNotifications = 0;
  for (const auto& [category, state] : checking)
    if (category == 0) {
      ++fileNotifications;
      EXPECT_EQ(state, Qt::Checked);
    }
  EXPECT_EQ(fileNotifications, 1);
  EXPECT_EQ(model.CategoryState(0), Qt::Checked);
}

TEST_F(ModelWithFiles, AssigningMarksDirectlyRaisesNothing) {
  model.AssignCategory(0, false);
  EXPECT_TRUE(checking.empty());
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(model.CategoryState(0), Qt::Unchecked);
  EXPECT_FALSE(model.FileChecked(0, 2));
}

TEST_F(ModelWithFiles, FilesWithoutMarksDoNotCountAndCannotBeChecked) {
  model.AppendFile(0, QStringLiteral("trash item"), 5, {}, false);
  model.Publish();
  const QModelIndex item = model.FileIndex(0, 3);
  EXPECT_FALSE(model.flags(item) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(model.data(item, Qt::CheckStateRole).isValid());
  EXPECT_EQ(model.CategoryState(0), Qt::Checked);
}

TEST_F(ModelWithFiles, NewFilesStayHiddenUntilPublished) {
  model.AppendFile(0, QStringLiteral("/v/d"), 1, {}, true);
  EXPECT_EQ(model.rowCount(model.CategoryIndex(0)), 3);
  model.Publish();
  EXPECT_EQ(model.rowCount(model.CategoryIndex(0)), 4);
  EXPECT_EQ(model.data(model.FileIndex(0, 3), Qt::DisplayRole).toString(), QStringLiteral("/v/d"));
}

// Files of one folder share its text; the shown path is still the full one.
TEST_F(ModelWithFiles, PathsAreRebuiltFromSharedFolders) {
  EXPECT_EQ(model.FilePath(0, 0), QStringLiteral("/t/a"));
  EXPECT_EQ(model.File(0, 0).Folder, model.File(0, 1).Folder);
  EXPECT_NE(model.File(0, 1).Folder, model.File(0, 2).Folder);
  EXPECT_EQ(model.FilePath(0, 2), QStringLiteral("/u/c"));
}

TEST_F(ModelWithFiles, CompactingDropsOnlyDeletedRowsAndKeepsTheMark) {
  model.MarkDeleted(0, 0);
  model.MarkDeleted(0, 2);
  model.CompactDeleted();
  ASSERT_EQ(model.FileCount(0), 1);
  EXPECT_EQ(model.FilePath(0, 0), QStringLiteral("/t/b"));
  EXPECT_EQ(model.rowCount(model.CategoryIndex(0)), 1);
  model.MarkDeleted(0, 0);
  model.CompactDeleted();
  EXPECT_EQ(model.FileCount(0), 0);
  EXPECT_EQ(model.CategoryState(0), Qt::Checked);
}

// What a clean checks a row against (its path and whole identity) stays
// right through a compaction of the rows around it: for a file on another
// device than the one before it in the same folder, a folder seen again after
// another, names of one-byte and two-byte units and a row without a folder.
TEST(AppScanModelRows, PathAndIdentitySurviveCompaction) {
  using platform::FileKind;
  struct TCase {
    int category;
    QString path;
    platform::FileIdentity identity;
    bool deleted;
  };
  const QString notUtf8 = QStringLiteral("/u/caf") + QChar(0xDCE9);
  const std::vector<TCase> cases = {
      {0, QStringLiteral("/t/a"), {1, 10, FileKind::Regular}, true},
      {0, QStringLiteral("/t/b"), {2, 11, FileKind::Symlink}, false},
      {1, notUtf8, {1, 12, FileKind::Regular}, false},
      {0, QStringLiteral("/t/caf\u00e9"), {1, 13, FileKind::Other}, false},
      {1, QStringLiteral("/t/\u4e2d"), {1, 14, FileKind::Regular}, false},
      {1, QStringLiteral("trash item"), {3, 15, FileKind::Directory}, true},
      {0, QStringLiteral("/t/d"), {1, 16, FileKind::Regular}, true},
  };
  TAppScanModel model;
  model.AddCategory(1, &kName, true);
  model.AddCategory(2, &kName, true);
  std::vector<int> rows;
  for (const TCase& c : cases) {
    rows.push_back(model.FileCount(c.category));
    model.AppendFile(c.category, c.path, qint64(c.identity.inode) * 100, c.identity, true);
  }
  for (size_t i = 0; i < cases.size(); ++i)
    if (cases[i].deleted) model.MarkDeleted(cases[i].category, rows[i]);
  model.CompactDeleted();
  int kept[2] = {0, 0};
  for (const TCase& c : cases) {
    if (c.deleted) continue;
    const int row = kept[c.category]++;
    EXPECT_EQ(model.FilePath(c.category, row), c.path);
    EXPECT_EQ(model.data(model.FileIndex(c.category, row), Qt::DisplayRole).toString(), c.path);
    EXPECT_EQ(model.File(c.category, row).Identity, c.identity) << c.path.toStdString();
    EXPECT_EQ(model.File(c.category, row).Size, qint64(c.identity.inode) * 100);
  }
  EXPECT_EQ(model.FileCount(0), kept[0]);
  EXPECT_EQ(model.FileCount(1), kept[1]);
}

}  // namespace
