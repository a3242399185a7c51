#pragma once

#include "cli/cli_options.h"

#include <QStringList>
#include <QtGlobal>

#include <vector>

class TZKRAppOptions;
class TZKRExtScanOption;

// What one run scans: application-file categories and, optionally, the
// extension scan with its rules.
struct ScanSelection {
  quint32 appBits = 0;  // bits of categories 0 to 9
  bool ext = false;
  std::vector<CliDir> dirs;
  QStringList exts;
  quint32 fileAttribute = 0;
  qint32 ignoreInDays = 0;

  bool Empty() const { return appBits == 0 && !ext; }
};

// The options' checked extension-scan folders, in list order.
std::vector<CliDir> CheckedDirs(const TZKRAppOptions& options);

// The selection of the command line over the options: the options' category
// selection when none is given (none stored means the first four, as the main
// window does), and the options' checked folders and extensions, attribute
// mask and age limit unless the command line replaces them.
ScanSelection BuildSelection(const CliOptions& cli, const TZKRAppOptions& options);

// The extension-scan rules put into the cleaner's scan options.
void FillScanOption(const ScanSelection& selection, TZKRExtScanOption& option);
