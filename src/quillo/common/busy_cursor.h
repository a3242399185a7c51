#pragma once

#include <QWidget>

// The hourglass over one window while a step runs; the step's own windows
// (questions, the progress dialog) keep their cursor.
class TBusyCursor {
 public:
  explicit TBusyCursor(QWidget* AWindow) : FWindow(AWindow) { FWindow->setCursor(Qt::WaitCursor); }
  ~TBusyCursor() { FWindow->unsetCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  QWidget* FWindow;
};
