#pragma once

#include <cstdio>

class TZKRAppCleaner;
class TZKRAppOptions;
struct CleanResult;
struct ScanReport;

// The reports for people. Every name from the file system goes through
// SafeText, so no name can start a new line or steer the terminal.
void WriteScanText(std::FILE* out, const ScanReport& report, bool list);
void WriteCleanText(std::FILE* out, const ScanReport& report, const CleanResult& clean, bool list);
void WriteCategoriesText(std::FILE* out, const TZKRAppCleaner& cleaner, const TZKRAppOptions& options);
// "Recent time of cleaning: ..." with the options' last clean time.
void WriteLastCleanTime(std::FILE* out, const TZKRAppOptions& options);
