/*
 * Shows local HTML help pages in a QTextBrowser whose link clicks this window handles itself.
 * ShowHelpWindow resolves the document with ResolveHelpDocument, finds the help window already
 * open on the owner's top-level window or creates and places one, and then shows either the
 * document or the line saying there is no help. The window deletes itself when it is closed.
 */
#include "quillo/dialogs/help_window.h"

#include "localisation/string_table.h"
#include "platform/shell.h"
#include "widgets/access/access_roles.h"
#include "widgets/windows/window_placement.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString kWindowName = QStringLiteral("frmHelp");
// The pack every shipped installation has; its help stands in for a pack
// that brings none.
const QString kEnglishPack = QStringLiteral("1033");

}  // namespace

THelpWindow::THelpWindow(QWidget* AOwner) : QWidget(AOwner, Qt::Window), FBrowser(new QTextBrowser(this)) {
  setObjectName(kWindowName);
  // Closing the window frees it, so a later request builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(680, 520);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FBrowser);
  NameAfterWindow(FBrowser);
  // Links are followed here, so that an address never loads into the window.
  FBrowser->setOpenLinks(false);
  connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);
  connect(FBrowser, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(FBrowser->documentTitle()); });
}

bool THelpWindow::OpenDocument(const QString& AFileName) {
  // A missing file leaves the current page in place.
  if (!QFileInfo(AFileName).isFile()) return false;
  FBrowser->setSource(QUrl::fromLocalFile(AFileName));
  return true;
}

void THelpWindow::ShowNoHelp() {
  // The source is cleared first, so the browser no longer holds the previous page's address while
  // it shows the line.
  FBrowser->setSource(QUrl());
  // The translated line is escaped so that a < or & in it shows as text.
  FBrowser->setHtml(QStringLiteral("<p align=\"center\">%1</p>").arg(STR_Help_NoHelp.toHtmlEscaped()));
  setWindowTitle(STR_Main_HelpMenu_HelpFile);
}

void THelpWindow::LinkClicked(const QUrl& url) {
  // Relative links are resolved against the current page: a link "b.htm" on a page
  // ".../pack/a.htm" becomes ".../pack/b.htm".
  const QUrl target = FBrowser->source().resolved(url);
  if (target.isLocalFile()) {
    // A local link to a missing file does nothing and the current page stays.
    if (QFileInfo(target.toLocalFile()).isFile()) FBrowser->setSource(target);
    return;
  }
  // Any link that is not a local file goes to the desktop's opener.
  platform::ShellOpen(target.toString(), QString(), platform::SW_SHOWNORMAL);
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape closes the window, which then deletes itself.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QString ResolveHelpDocument(const QString& AHelpFile) {
  if (AHelpFile.isEmpty()) return {};
  if (QFileInfo(AHelpFile).isFile()) return AHelpFile;
  // <Langs>/<pack>/<help document>: the same document of the English pack.
  const QString document = platform::HelpDocumentName();
  // Only a path that ends in the help document's name can be mapped; any other name gets no
  // fallback.
  if (!AHelpFile.endsWith(document)) return {};
  // Cutting the name off by its length leaves the pack's folder, and ".." from there is the folder
  // that holds every pack.
  const QDir packFolder(AHelpFile.left(AHelpFile.size() - document.size()));
  const QString english = QDir(packFolder.absoluteFilePath(QStringLiteral(".."))).filePath(kEnglishPack);
  const QString fallback = QDir(english).filePath(document);
  // cleanPath removes the ".." step from the returned path.
  return QFileInfo(fallback).isFile() ? QDir::cleanPath(fallback) : QString();
}

bool ShowHelpWindow(QWidget* AOwner, const QString& AHelpFile) {
  const QString document = ResolveHelpDocument(AHelpFile);
  // Going to the top-level window gives one help window for that window, whichever child asked.
  QWidget* owner = AOwner ? AOwner->window() : nullptr;
  // Only direct children are searched, which is where the constructor puts the window.
  auto* window = owner ? owner->findChild<THelpWindow*>(kWindowName, Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) {
    window = new THelpWindow(owner);
    // Only a new window is placed; an open one stays where the user left it.
    FitIntoScreen(window);
    CentreOverOwner(window, owner);
  }
  // Asked for help, the user gets a window either way: with nothing to
  // show it says so.
  if (document.isEmpty())
    window->ShowNoHelp();
  else
    window->OpenDocument(document);
  window->show();
  // Raising and activating bring a window that was already open to the front.
  window->raise();
  window->activateWindow();
  return !document.isEmpty();
}
