#include "quillo/page_run/page_work.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

TPageWork* gRunning = nullptr;

}  // namespace

TPageWork::TPageWork(QWidget* ADialog) : FDialog(ADialog) {
  if (!gRunning) gRunning = this;
}

// What waited for the work runs from the outermost loop: the page action that
// ran the work is still on the stack here.
TPageWork::~TPageWork() {
  if (gRunning != this) return;
  gRunning = nullptr;
  for (std::function<void()>& then : FWhenIdle) QTimer::singleShot(0, QCoreApplication::instance(), std::move(then));
}

bool TPageWork::IsRunning() { return gRunning != nullptr; }

void TPageWork::ShowDialog() {
  if (!gRunning || !gRunning->FDialog) return;
  QWidget* dialog = gRunning->FDialog;
  if (dialog->isMinimized())
    dialog->showNormal();
  else
    dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void TPageWork::RequestStop() {
  if (gRunning && gRunning->FDialog) gRunning->FDialog->close();
}

void TPageWork::WhenIdle(std::function<void()> AThen) {
  if (gRunning)
    gRunning->FWhenIdle.push_back(std::move(AThen));
  else
    AThen();
}
