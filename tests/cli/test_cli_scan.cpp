/*
 * End-to-end tests of quillo-cli's scan and categories commands, in both text and JSON.
 * CliScanTest adds a fixed tree of four files. The extension arguments .tmp and .log match three
 * of them, for 5 + 3 + 1 = 9 bytes. The tests check the text layout and the JSON fields. They also
 * check the temporary folder category with its age rule and kept count, and the category listing.
 * Finally they check that hostile file names are escaped in text yet kept byte for byte in JSON.
 */
#include "cli_fixture.h"

#include "platform/file_names.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Splits output into lines and drops the empty piece after the final newline. For example,
// "a\nb\n" gives two lines.
QStringList Lines(const QByteArray& out) {
  QStringList lines = QString::fromUtf8(out).split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

class CliScanTest : public CliTest {
protected:
  // a.tmp holds 5 bytes, b.TMP 3 and c.log 1. keep.txt matches no extension.
  CliScanTest() {
    MakeTreeFile("a.tmp", "12345");
    MakeTreeFile("sub/deep/b.TMP", "123");
    MakeTreeFile("sub/c.log", "1");
    MakeTreeFile("keep.txt", "1");
  }
  QStringList ExtArgs(const QString& command) const {
    return {command, "--ext", "--dir", TreeRoot(), "--ext-entry", ".tmp", "--ext-entry", ".log"};
  }
};

TEST_F(CliScanTest, TextListsEveryFileUnderItsCategory) {
  const CliRun run = Run(ExtArgs("scan") << "--list");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  // Five lines: the category header, three file lines and the total.
  ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith(u"Other Temporary Files"));
  EXPECT_TRUE(lines[0].endsWith(u"[3 files, 9 bytes]"));
  // The file lines are compared as a set, so the test does not depend on their order.
  const QSet<QString> listed(lines.begin() + 1, lines.end() - 1);
  EXPECT_EQ(listed, (QSet<QString>{"  " + TreeRoot() + "a.tmp", "  " + TreeRoot() + "sub/deep/b.TMP",
                                   "  " + TreeRoot() + "sub/c.log"}));
  EXPECT_EQ(lines.last(), u"3 files are scanned out. [9 bytes]");

  const CliRun summary = Run(ExtArgs("scan"));
  // Without --list only the header and the total remain, each the same as in the listed run.
  EXPECT_EQ(Lines(summary.out), (QStringList{lines.first(), lines.last()}));
}

// The documented shape: command, stopped, categories (id, name, files,
// bytes, size, paths with --list), total.
TEST_F(CliScanTest, JsonHasTheDocumentedShape) {
  // Relative folders are taken from the current folder (the tree); sub/deep
  // is scanned once, first, and skipped inside the second folder.
  const CliRun run = Run({"scan", "--ext", "--dir", "sub/deep:nosub", "--dir", "./", "--ext-entry", ".tmp",
                          "--list", "--json"});
  // Only a.tmp and b.TMP count, 5 + 3 = 8 bytes, because .log is not an extension in this run.
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject report = run.Json();
  EXPECT_EQ(report.value(u"command").toString(), u"scan");
  EXPECT_FALSE(report.value(u"stopped").toBool(true));
  const QJsonArray categories = report.value(u"categories").toArray();
  ASSERT_EQ(categories.size(), 1);
  const QJsonObject ext = categories[0].toObject();
  // The extension category has id 10, the last of the 11 that the categories test counts.
  EXPECT_EQ(ext.value(u"id").toInt(), 10);
  EXPECT_TRUE(ext.value(u"name").toString().startsWith(u"Other Temporary Files"));
  EXPECT_EQ(ext.value(u"files").toInteger(), 2);
  EXPECT_EQ(ext.value(u"bytes").toInteger(), 8);
  EXPECT_EQ(ext.value(u"size").toString(), u"8 bytes");
  EXPECT_EQ(StringSet(ext.value(u"paths")),
            (QSet<QString>{TreeRoot() + "a.tmp", TreeRoot() + "sub/deep/b.TMP"}));
  const QJsonObject total = report.value(u"total").toObject();
  EXPECT_EQ(total.value(u"files").toInteger(), 2);
  EXPECT_EQ(total.value(u"bytes").toInteger(), 8);

  // Without --list the category has no paths key at all.
  const CliRun noList = Run({"scan", "--ext", "--dir", TreeRoot(), "--json"});
  EXPECT_FALSE(noList.Json().value(u"categories")[0].toObject().contains(u"paths"));
}

// Category 0 reads the temporary folder, every file in it and below.
TEST_F(CliScanTest, TemporaryFilesCategoryReadsTmpdir) {
  // one (4 bytes) and nested/two (2 bytes) make 6. The fixture's zero-hour age setting admits
  // these fresh files.
  fs_fixtures::MakeFile(fs_fixtures::Native(tmp.Root()) + "one", "1234");
  QDir().mkpath(tmp.Root() + "nested");
  fs_fixtures::MakeFile(fs_fixtures::Native(tmp.Root()) + "nested/two", "12");
  const CliRun run = Run({"scan", "--categories", "0", "--list", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject category = run.Json().value(u"categories")[0].toObject();
  EXPECT_EQ(category.value(u"id").toInt(), 0);
  EXPECT_EQ(category.value(u"bytes").toInteger(), 6);
  EXPECT_EQ(StringSet(category.value(u"paths")),
            (QSet<QString>{tmp.Root() + "one", tmp.Root() + "nested/two"}));
}

// Fresh and live entries of the temporary folder stay out of the scan and
// are counted, in both reports; the age comes from the configuration.
TEST_F(CliScanTest, TemporaryFilesCategoryKeepsRecentAndLiveEntries) {
  const QByteArray tmpRoot = fs_fixtures::Native(tmp.Root());
  fs_fixtures::MakeFile(tmpRoot + "fresh", "1234");
  fs_fixtures::MakeFolder(tmpRoot + "systemd-private-x");
  fs_fixtures::MakeFile(tmpRoot + "systemd-private-x/state", "12");
  fs_fixtures::MakeFolder(tmpRoot + "Temp");
  fs_fixtures::MakeFolder(tmpRoot + "temp");
  fs_fixtures::MakeFile(tmpRoot + "Temp/a", "1");
  fs_fixtures::MakeFile(tmpRoot + "temp/b", "1");
  struct Case {
    QByteArray config;
    QSet<QString> paths;
    int kept;
  };
  // With a 24-hour minimum every entry is fresh, so nothing is listed. Four top-level entries are
  // kept: fresh, systemd-private-x, Temp and temp. With 0 hours the three plain files are listed
  // and only the live folder is kept.
  const Case cases[] = {
      {"[Quillo]\r\nTempMinAgeHours=24\r\n", {}, 4},  // fresh, the live folder, Temp, temp
      {"", {}, 4},                                      // no setting: 24 hours
      {"[Quillo]\r\nTempMinAgeHours=0\r\n", {tmp.Root() + "fresh", tmp.Root() + "Temp/a", tmp.Root() + "temp/b"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config.toStdString());
    // Each case overwrites the configuration that the fixture wrote.
    program.Write(QStringLiteral("Config/Config.ini"), c.config);
    const CliRun json = Run({"scan", "--categories", "0", "--list", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject report = json.Json();
    EXPECT_EQ(StringSet(report.value(u"categories")[0].toObject().value(u"paths")), c.paths);
    EXPECT_EQ(report.value(u"kept").toInteger(), c.kept);
    const CliRun text = Run({"scan", "--categories", "0"});
    // The text report ends with the kept count.
    EXPECT_TRUE(text.out.endsWith(QByteArray::number(c.kept) + " recent or live files kept\n"))
        << text.out.toStdString();
  }
  // Other categories report kept as 0 in JSON and say nothing of it in text.
  const CliRun other = Run({"scan", "--categories", "1", "--json"});
  EXPECT_EQ(other.Json().value(u"kept").toInteger(), 0);
  EXPECT_FALSE(Run({"scan", "--categories", "1"}).out.contains("kept"));
}

TEST_F(CliScanTest, CategoriesCommandNamesEveryCategoryAndItsFolder) {
  const CliRun run = Run({"categories", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray categories = run.Json().value(u"categories").toArray();
  // Eleven categories, with ids 0 to 10 in array order.
  ASSERT_EQ(categories.size(), 11);
  for (int id = 0; id < 11; ++id) {
    const QJsonObject category = categories[id].toObject();
    EXPECT_EQ(category.value(u"id").toInt(), id);
    EXPECT_FALSE(category.value(u"name").toString().isEmpty());
    EXPECT_TRUE(category.value(u"folders").isArray());
    // A category without a folder says why.
    EXPECT_EQ(category.value(u"folders").toArray().isEmpty(), category.contains(u"note")) << id;
  }
  EXPECT_EQ(categories[0].toObject().value(u"folders")[0].toObject().value(u"path").toString(), tmp.Root());
  // Category 7 has no folder, so by the check above it carries a note.
  EXPECT_TRUE(categories[7].toObject().value(u"folders").toArray().isEmpty());

  const CliRun text = Run({"categories"});
  // Text form: the id padded to two places, the name, then each folder indented by six spaces.
  EXPECT_TRUE(text.out.contains(" 0  Temporary Files\n      " + tmp.Root().toUtf8() + "\n"))
      << text.out.toStdString();
}

// File names that try to forge report lines or steer the terminal are
// printed escaped, one line per file, and the JSON report carries them
// losslessly.
TEST_F(CliScanTest, HostileNamesCannotForgeOutput) {
  struct Case {
    QByteArray name;
    QString printed;
  };
  // Each name is paired with its escaped text form. The names hold a newline that would forge a
  // summary line, terminal escape sequences, bytes that are not UTF-8, a right-to-left override, a
  // C1 control, and a backslash with a carriage return.
  const std::vector<Case> cases = {
      {"evil\n3 files are scanned out. [0 bytes].tmp", "evil\\n3 files are scanned out. [0 bytes].tmp"},
      {"\x1b]0;owned\x07\x1b[2Jx.tmp", "\\x1b]0;owned\\x07\\x1b[2Jx.tmp"},
      {"bad\xff\xfe.tmp", "bad\\xff\\xfe.tmp"},
      {"\xe2\x80\xaegnp.tmp", "\\u{202E}gnp.tmp"},
      {"\xc2\x9b" "31m.tmp", "\\u{009B}31m.tmp"},
      {"back\\slash\r.tmp", "back\\\\slash\\r.tmp"},
  };
  for (const Case& c : cases) MakeTreeFile("h/" + c.name);
  const QStringList args = {"--ext", "--dir", TreeRoot() + "h", "--ext-entry", ".tmp", "--list"};

  const CliRun run = Run(QStringList{"scan"} + args);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QStringList lines = Lines(run.out);
  // One line per file plus the header and the total, so no name splits into extra lines.
  ASSERT_EQ(lines.size(), qsizetype(cases.size()) + 2) << run.out.toStdString();
  QSet<QString> expected;
  for (const Case& c : cases) expected.insert("  " + TreeRoot() + "h/" + c.printed);
  EXPECT_EQ(QSet<QString>(lines.begin() + 1, lines.end() - 1), expected);
  // No raw byte below 0x20 other than newline reaches the output.
  for (const char c : run.out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);

  const CliRun json = Run(QStringList{"scan"} + args + QStringList{"--json"});
  QSet<QByteArray> natives;
  // The JSON paths, turned back into native bytes, equal the created names exactly.
  for (const QString& path : ReportedPaths(json.Json())) natives.insert(platform::TextToNative(path));
  QSet<QByteArray> names;
  for (const Case& c : cases) names.insert(fs_fixtures::Native(TreeRoot()) + "h/" + c.name);
  EXPECT_EQ(natives, names);
}
