#pragma once

#include <QProcess>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "support/scoped_env.h"
#include "support/temp_tree.h"

// Quillo's program-wide objects over a private program folder, with the
// user's folders (temporary, cache, data, trash, runtime) in a temporary
// tree, so that a scan or a clean sees only what a test puts there.
class QuilloFixture {
 public:
  QuilloFixture();
  ~QuilloFixture();

  TempTree tree;
  // A file of the temporary-files category.
  QString TempFile(const QString& AName, int ASize = 100) const;
  // Keeps a file open in another process until the fixture ends.
  void HoldOpen(const QString& APath);

 private:
  std::vector<std::unique_ptr<ScopedEnv>> FEnv;
  std::vector<std::unique_ptr<QProcess>> FHolders;
};

// Answers the windows that a step opens while it runs: message boxes with
// the given button (OK where that is the only one), and a finished progress dialog by its button (after
// noting its text) with Esc.
class TWindowAnswerer {
 public:
  explicit TWindowAnswerer(int AMessageBoxAnswer);
  ~TWindowAnswerer();
  QStringList Questions;    // texts of the message boxes answered
  QString FinishedStatus;   // the progress dialog's text when it finished

 private:
  void Answer();
  int FAnswer;
  QTimer FTimer;
};

class QWidget;

// Shows a new main window as the program's first start does, answering its
// first-show question with No, and waits until it is painted.
void ShowAnsweringNo(QWidget* AWindow);

// The captions of the buttons, links and check boxes AWindow shows now.
QStringList ShownCaptions(const QWidget* AWindow);
// The shown captions that have a letter but no access key of their own
// (none, or one another shown caption has too).
QStringList AccessKeyFaults(const QWidget* AWindow);
