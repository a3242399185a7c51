#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

// The program's help: the current language pack's HTML pages in a window of
// their own, so that help needs neither a browser nor a network. Links
// between the pages stay in the window; addresses go to the desktop's opener.
class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* AOwner);

  // Shows the document (a file path); false when the file does not exist.
  bool OpenDocument(const QString& AFileName);
  // No document: a line in the current language saying there is no help.
  void ShowNoHelp();
  QTextBrowser* Browser() const { return FBrowser; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LinkClicked(const QUrl& url);

  QTextBrowser* FBrowser;
};

// The help document to show for a pack's help file: the file itself when it
// exists, else the English pack's help beside it, else an empty text.
QString ResolveHelpDocument(const QString& AHelpFile);

// Opens the help window of the owner's window on the document (one window per
// owner, raised again when already open). With no help to show the window
// says so, and the result is false.
bool ShowHelpWindow(QWidget* AOwner, const QString& AHelpFile);
