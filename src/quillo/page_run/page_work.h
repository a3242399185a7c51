#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

// The one scan or clean that runs now under a page's progress dialog. The
// work runs on the GUI thread inside the dialog's modal display, so while it
// runs nothing may start another page action, close the main window or
// otherwise pull the page's lists and cleaners from under the loop: the main
// window asks IsRunning before it acts, and brings the dialog forward
// instead of itself.
class TPageWork {
 public:
  // Marks ADialog's work as running for the life of this object.
  explicit TPageWork(QWidget* ADialog);
  ~TPageWork();
  TPageWork(const TPageWork&) = delete;
  TPageWork& operator=(const TPageWork&) = delete;

  static bool IsRunning();
  // Restores, shows and raises the running work's dialog, also after its
  // own button hid it; nothing when no work runs.
  static void ShowDialog();
  // Asks the running work to end as a close from the window system would: a
  // scan stops at its next check, a clean runs on to its end.
  static void RequestStop();
  // Runs AThen now when no work runs, else from the event loop once the
  // work and the page action around it have returned.
  static void WhenIdle(std::function<void()> AThen);

 private:
  QPointer<QWidget> FDialog;
  std::vector<std::function<void()>> FWhenIdle;
};
