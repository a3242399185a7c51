#pragma once

#include <QElapsedTimer>

// Where the environment names a file (QUILLO_SCAN_REPORT), every page scan
// appends one line to it once its progress window has closed:
//   <page> rows=<rows the list holds> ms=<milliseconds of the scan>
// so that a run on a real display can be timed and its list checked from
// outside. Without the variable nothing is written.
class TScanReport {
 public:
  // The clock starts here.
  explicit TScanReport(const char* APage);
  void Finish(qint64 ARows) const;

 private:
  const char* FPage;
  QElapsedTimer FClock;
};
