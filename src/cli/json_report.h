#pragma once

#include <cstdio>

class TZKRAppCleaner;
class TZKRAppOptions;
struct CleanResult;
struct ScanReport;

// The reports as one JSON document each; the shape is described in README.md
// ("quillo-cli").
void WriteScanJson(std::FILE* out, const ScanReport& report, bool list);
// lastCleanStored: whether the run stored the time of this clean.
void WriteCleanJson(std::FILE* out, const ScanReport& report, const CleanResult& clean, bool list,
                    bool lastCleanStored);
void WriteCategoriesJson(std::FILE* out, const TZKRAppCleaner& cleaner, const TZKRAppOptions& options);
