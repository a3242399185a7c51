#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "options/app_options.h"
#include "options_fixture.h"
#include "util/file_time.h"

namespace {

// Values at the ends of their ranges and texts that need escaping or are
// not ASCII; flags in every combination.
void FillUnusual(TZKRAppOptions& o) {
  o.SetAppScanTypes(0xFFFFFFFFu);
  o.SetIgnoreInDays(-2147483647 - 1);
  o.SetIgnoreOutDays(2147483647);
  o.SetFileAttribute(0x80000001u);
  o.SetLastCleanTime(
      FileTimeFromUtc(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), Qt::UTC)));
  const QStringList texts = {
      QStringLiteral(".tmp"),    QStringLiteral(" .x "), QStringLiteral("<&>\"'"),
      QStringLiteral("]]>"),     QStringLiteral("--"),   QString::fromUtf8("Ünïcödé 日本 😀"),
      QStringLiteral("a\tb\nc"), QStringLiteral(" "),    QStringLiteral("&#1;&amp;"),
      QStringLiteral("\ra\r\nb\r"),
  };
  o.ClearExts();
  o.ClearDirs();
  for (int i = 0; i < texts.size(); ++i) {
    o.AddExt(texts[i], i & 1, i & 2);
    o.AddDir(u'/' + texts[i] + u'/', i & 2, i & 1);
  }
}

QString Everything(const TZKRAppOptions& o) {
  return NumbersDump(o) + u'\n' + ExtDump(o) + u'\n' + DirDump(o);
}

TEST(SaveToXml, ReadsBackEveryFieldAndItem) {
  OptionsFixture f;
  FillUnusual(*f.options);
  ASSERT_TRUE(f.options->SaveToXML());

  auto loaded = f.NewOptions();
  loaded->ClearExts();
  loaded->ClearDirs();
  ASSERT_TRUE(loaded->LoadFromXML());
  EXPECT_EQ(Everything(*loaded), Everything(*f.options));

  // Writing what was read gives the same file again.
  const QByteArray first = f.FileBytes();
  ASSERT_TRUE(loaded->SaveToXML());
  EXPECT_EQ(f.FileBytes(), first);
}

TEST(SaveToXml, DefaultsReadBackOverOtherValues) {
  OptionsFixture f;
  ASSERT_TRUE(f.options->SaveToXML());
  auto loaded = f.NewOptions();
  FillUnusual(*loaded);
  ASSERT_TRUE(loaded->LoadFromXML());
  EXPECT_EQ(Everything(*loaded), Everything(*f.options));
}

// The exact bytes: byte-order mark, UTF-16 LE, declaration, element and
// attribute order, flag and number forms, no indentation.
TEST(SaveToXml, WritesTheFileFormat) {
  OptionsFixture f;
  TZKRAppOptions& o = *f.options;
  o.SetAppScanTypes(15);
  o.SetIgnoreInDays(3);
  o.SetIgnoreOutDays(-4);
  o.SetFileAttribute(4294967295u);
  o.SetLastCleanTime(133500000000000000);
  o.ClearExts();
  o.AddExt(QStringLiteral(".tmp"), true, false);
  o.AddExt(QStringLiteral("a<b"), false, true);
  o.ClearDirs();
  o.AddDir(QStringLiteral("/home/u/"), true, false);
  o.AddDir(QStringLiteral("/x\r/"), false, true);
  ASSERT_TRUE(o.SaveToXML());

  const QString expected =
      kDeclaration +
      R"(<Options><FilesCleaner ScanTypes="15" IgnoreInDays="3" IgnoreOutDays="-4" FileAttribute="4294967295">)"
      "<FileTypesExt>"
      "<ExtItem><FileTypesExt_Text>.tmp</FileTypesExt_Text><FileTypesExt_Check>-1</"
      "FileTypesExt_Check>"
      "<FileTypesExt_Default>0</FileTypesExt_Default></ExtItem>"
      "<ExtItem><FileTypesExt_Text>a&lt;b</FileTypesExt_Text><FileTypesExt_Check>0</"
      "FileTypesExt_Check>"
      "<FileTypesExt_Default>-1</FileTypesExt_Default></ExtItem>"
      "</FileTypesExt><FileTypesDir>"
      "<DirItem><FileTypesDir_Text>/home/u/</FileTypesDir_Text><FileTypesDir_Check>0</"
      "FileTypesDir_Check>"
      "<FileTypesDir_IncludeSub>-1</FileTypesDir_IncludeSub></DirItem>"
      "<DirItem><FileTypesDir_Text>/x&#13;/</FileTypesDir_Text><FileTypesDir_Check>-1</"
      "FileTypesDir_Check>"
      "<FileTypesDir_IncludeSub>0</FileTypesDir_IncludeSub></DirItem>"
      u"</FileTypesDir></FilesCleaner><LastCleanTime>133500000000000000</LastCleanTime></Options>"_s;
  EXPECT_EQ(f.FileBytes(), Utf16LeWithBom(expected));
}

QString Xmllint() {
  return QStandardPaths::findExecutable(QStringLiteral("xmllint"));
}

// Standard output of xmllint, or nullopt when it failed.
std::optional<QByteArray> RunXmllint(const QStringList& arguments) {
  QProcess process;
  process.start(Xmllint(), arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  QByteArray output = process.readAllStandardOutput();
  if (output.endsWith('\n')) output.chop(1);  // --xpath ends its answer with a line feed
  return output;
}

// An independent parser accepts the file and reads the same texts, also when
// a text held characters XML cannot carry (those become U+FFFD, for us too).
TEST(SaveToXml, AnIndependentParserReadsTheFile) {
  if (Xmllint().isEmpty()) GTEST_SKIP() << "xmllint is not installed (Debian libxml2-utils)";
  OptionsFixture f;
  FillUnusual(*f.options);
  const QString unsafe =
      QStringLiteral("/a") + QChar(0x01) + u'b' + QChar(0xDC80) + QChar(0xFFFE) + u'/';
  const int unsafeIndex = f.options->AddDir(unsafe, true, true);
  ASSERT_TRUE(f.options->SaveToXML());
  const QString file = f.options->OptionsFile();

  ASSERT_TRUE(RunXmllint({QStringLiteral("--noout"), file}));
  for (int i = 0; i < f.options->DirListCount(); ++i) {
    const QString path =
        QStringLiteral("string(/Options/FilesCleaner/FileTypesDir/DirItem[%1]/FileTypesDir_Text)")
            .arg(i + 1);
    const auto text = RunXmllint({QStringLiteral("--xpath"), path, file});
    ASSERT_TRUE(text) << i;
    const QString expected =
        i == unsafeIndex ? QStringLiteral("/a\uFFFDb\uFFFD\uFFFD/") : f.options->DirText(i);
    EXPECT_EQ(QString::fromUtf8(*text), expected) << i;
  }

  auto loaded = f.NewOptions();
  ASSERT_TRUE(loaded->LoadFromXML());
  EXPECT_EQ(loaded->DirText(unsafeIndex), QStringLiteral("/a\uFFFDb\uFFFD\uFFFD/"));
}

// Restores the file-size limit and the signal it raises when the scope ends.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

QStringList FolderEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A save that fails half-way (here: the disk refuses more bytes) must leave
// the old file whole and no temporary file behind. Works as root too.
TEST(SaveToXmlFailure, AWriteFailingHalfWayKeepsTheOldFile) {
  OptionsFixture f;
  ASSERT_TRUE(f.options->SaveToXML());
  const QByteArray old = f.FileBytes();
  for (int i = 0; i < 500; ++i)
    f.options->AddDir(QStringLiteral("/folder/%1/").arg(i), true, false);
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(f.options->SaveToXML());
  }
  EXPECT_EQ(f.FileBytes(), old);
  EXPECT_EQ(FolderEntries(f.tree.Path("data")), QStringList{"ZQMOptions.xml"});
  EXPECT_TRUE(f.options->SaveToXML()) << "the limit is gone again";
}

TEST(SaveToXmlFailure, AFolderInPlaceOfTheFileStays) {
  OptionsFixture f;
  f.tree.Write(QStringLiteral("data/ZQMOptions.xml/keep"), "kept");
  EXPECT_FALSE(f.options->SaveToXML());
  EXPECT_EQ(f.tree.Read(QStringLiteral("data/ZQMOptions.xml/keep")), "kept");
  EXPECT_EQ(FolderEntries(f.tree.Path("data")), QStringList{"ZQMOptions.xml"});
}

TEST(SaveToXmlFailure, ADataFolderThatCannotBeMadeFails) {
  TempTree tree;
  tree.Write(QStringLiteral("blocker"), "x");
  TZunVolumeInfos volumes(TestVolumes);
  TZKRAppOptions options(tree.Path("blocker/data"), &volumes);
  EXPECT_FALSE(options.SaveToXML());
  EXPECT_EQ(tree.Read(QStringLiteral("blocker")), "x");
}

TEST(SaveToXml, CreatesTheMissingDataFolders) {
  TempTree tree;
  TZunVolumeInfos volumes(TestVolumes);
  TZKRAppOptions options(tree.Path("a/b/data"), &volumes);
  ASSERT_TRUE(options.SaveToXML());
  EXPECT_TRUE(QFile::exists(tree.Path("a/b/data/ZQMOptions.xml")));
}

// A folder the user may not write to: the save fails and the old file stays.
// Root may write anywhere, so as root the save runs in a child that has
// dropped to an unprivileged user.
TEST(SaveToXmlFailure, AFolderTheUserCannotWriteKeepsTheOldFile) {
  OptionsFixture f;
  ASSERT_TRUE(f.options->SaveToXML());
  const QByteArray old = f.FileBytes();
  f.options->AddExt(QStringLiteral(".new"), true, true);
  const QString data = f.tree.Path("data");

  if (::geteuid() == 0) {
    // Reachable by everyone, writable by its owner (root) only.
    ASSERT_EQ(::chmod(QFile::encodeName(f.tree.Root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
      ::_exit(f.options->SaveToXML() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save succeeded, 2: could not drop privileges";
  } else {
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
    EXPECT_FALSE(f.options->SaveToXML());
    ::chmod(QFile::encodeName(data).constData(), 0755);
  }
  EXPECT_EQ(f.FileBytes(), old);
  EXPECT_EQ(FolderEntries(data), QStringList{"ZQMOptions.xml"});
}

}  // namespace
