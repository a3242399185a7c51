#pragma once

#include "cli/scan_report.h"
#include "cli/scan_selection.h"
#include "engine/app_cleaner.h"
#include "engine/ext_cleaner.h"

class StopSignal;
class TerminalProgress;

// Runs the two cleaners for a selection and collects what they found. Owns
// the cleaners, so the extension scan's records live as long as the runner.
class ScanRunner {
public:
  ScanRunner(StopSignal& stop, TerminalProgress& progress);
  ~ScanRunner();
  ScanRunner(const ScanRunner&) = delete;
  ScanRunner& operator=(const ScanRunner&) = delete;

  // keepFiles: remember every file of categories 0 to 9 (for a list or a clean).
  ScanReport Run(const ScanSelection& selection, bool keepFiles);

  const TZKRAppCleaner& AppCleaner() const { return app_; }
  // The age under which entries of the temporary folder are kept.
  void SetTempMinAgeHours(qint32 hours) { app_.SetTempMinAgeHours(hours); }

private:
  void RunAppScan(quint32 bits, bool keepFiles, ScanReport& report);
  void RunExtScan(const ScanSelection& selection, ScanReport& report);

  StopSignal& stop_;
  TerminalProgress& progress_;
  TZKRAppCleaner app_;
  TZKRExtCleaner ext_;
};
