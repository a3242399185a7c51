// The help window on real pack folders, and the help the packs ship.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "localisation/string_table.h"
#include "platform/shell.h"
#include "quillo/dialogs/help_window.h"

namespace {

// Makes the parent folders first, so nested pack paths can be written; a failed open stops this
// helper at the assert and leaves no file.
void WriteFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Builds a pack's main help document path under the given Langs folder. The platform's document
// name may carry a folder of its own, since the shipped-help test keeps only its file name.
QString HelpOf(const QString& langs, const QString& pack) {
  return langs + u'/' + pack + u'/' + platform::HelpDocumentName();
}

class HelpWindowTest : public ::testing::Test {
 protected:
  // Lays out three packs: 1033 with help and a second page it links to, 2052 with one titled page,
  // and 1031 as an existing folder with no help, the case that falls back to English.
  void SetUp() override {
    langs = dir.path() + QStringLiteral("/Langs");
    WriteFile(HelpOf(langs, "1033"),
              "<html><head><title>English help</title></head><body>"
              "<a href=\"next.html\">next</a></body></html>");
    WriteFile(langs + "/1033/help/next.html",
              "<html><head><title>Next page</title></head><body>two</body></html>");
    WriteFile(HelpOf(langs, "2052"), "<html><head><title>Chinese help</title></head></html>");
    QDir().mkpath(langs + "/1031");
  }

  QTemporaryDir dir;
  QString langs;
  QWidget owner;
};

TEST_F(HelpWindowTest, ThePacksOwnHelpElseTheEnglishElseNone) {
  EXPECT_EQ(ResolveHelpDocument(HelpOf(langs, "2052")), HelpOf(langs, "2052"));
  // A pack without help of its own shows the English pack's.
  EXPECT_EQ(ResolveHelpDocument(HelpOf(langs, "1031")), HelpOf(langs, "1033"));
  // With the English help gone, a pack without help resolves to an empty string, as does an empty
  // path.
  ASSERT_TRUE(QFile::remove(HelpOf(langs, "1033")));
  EXPECT_EQ(ResolveHelpDocument(HelpOf(langs, "1031")), QString());
  EXPECT_EQ(ResolveHelpDocument(QString()), QString());
}

// No help anywhere: the window opens all the same and says so, in the
// current language; help that appears later replaces the notice.
TEST_F(HelpWindowTest, NoHelpAtAllOpensTheWindowWithANotice) {
  ASSERT_TRUE(QFile::remove(HelpOf(langs, "1033")));
  const QString saved = STR_Help_NoHelp;
  STR_Help_NoHelp = QStringLiteral("Keine Hilfe <hier>.");
  const auto restore = qScopeGuard([&] { STR_Help_NoHelp = saved; });
  for (const QString& help : {HelpOf(langs, "1031"), QString()}) {
    SCOPED_TRACE(help.toStdString());
    // False here means no document was found, yet the window is still made and shown.
    EXPECT_FALSE(ShowHelpWindow(&owner, help));
    auto* window = owner.findChild<THelpWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Browser()->toPlainText().trimmed(), "Keine Hilfe <hier>.");
  }
  EXPECT_TRUE(ShowHelpWindow(&owner, HelpOf(langs, "2052")));
  EXPECT_EQ(owner.findChildren<THelpWindow*>().size(), 1);
  EXPECT_EQ(owner.findChild<THelpWindow*>()->windowTitle(), "Chinese help");
}

TEST_F(HelpWindowTest, OneWindowPerOwnerThatFollowsLinksBetweenPages) {
  ASSERT_TRUE(ShowHelpWindow(&owner, HelpOf(langs, "1033")));
  auto* window = owner.findChild<THelpWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "English help");

  // Emitting the signal stands in for a click; the relative link is found beside the current page.
  emit window->Browser()->anchorClicked(QUrl(QStringLiteral("next.html")));
  EXPECT_EQ(window->windowTitle(), "Next page");
  // A link to a page that is not there leaves the window where it is.
  emit window->Browser()->anchorClicked(QUrl(QStringLiteral("missing.html")));
  EXPECT_EQ(window->windowTitle(), "Next page");

  // The same pointer stays valid and now shows the new page, so the one window was reused, not
  // replaced.
  ASSERT_TRUE(ShowHelpWindow(&owner, HelpOf(langs, "2052")));
  EXPECT_EQ(owner.findChildren<THelpWindow*>().size(), 1);
  EXPECT_EQ(window->windowTitle(), "Chinese help");
}

// Every shipped pack has the same help pages, each with a title, and no link
// between them points to a page that is missing.
TEST(ShippedHelp, EveryPackHasTheSamePagesAndNoBrokenLink) {
  const QDir source(QStringLiteral(QUILLO_LANGS_SOURCE_DIR));
  const QStringList packs = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_FALSE(packs.isEmpty());
  // Captures up to a quote or '#', so "page.html#part" checks page.html, and a link that is only a
  // fragment does not match.
  const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
  QStringList englishPages;
  for (const QString& pack : packs) {
    SCOPED_TRACE(pack.toStdString());
    const QDir help(source.filePath(pack + QStringLiteral("/help")));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    EXPECT_TRUE(pages.contains(QFileInfo(platform::HelpDocumentName()).fileName()));
    // Kept for the second loop, which compares packs only after every pack has been read, wherever
    // 1033 falls in the list.
    if (pack == QStringLiteral("1033")) englishPages = pages;
    for (const QString& page : pages) {
      QFile file(help.filePath(page));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QString text = QString::fromUtf8(file.readAll());
      EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << page.toStdString();
      // Each link must name a page in the same pack's help folder.
      for (const QRegularExpressionMatch& link : href.globalMatch(text)) {
        EXPECT_TRUE(pages.contains(link.captured(1)))
            << page.toStdString() << " links to " << link.captured(1).toStdString();
      }
    }
  }
  for (const QString& pack : packs) {
    const QDir help(source.filePath(pack + QStringLiteral("/help")));
    EXPECT_EQ(help.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), englishPages)
        << pack.toStdString();
  }
}

}  // namespace
