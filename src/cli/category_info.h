#pragma once

#include "cli/cli_options.h"

#include <QString>

#include <vector>

class TZKRAppCleaner;
class TZKRAppOptions;

// The category's name as the string table holds it (ids 0 to 10).
QString CategoryName(int id);

// The folders a category reads on this machine: the application cleaner's
// for ids 0 to 9, the options' checked extension-scan folders for id 10.
std::vector<CliDir> CategoryFolders(int id, const TZKRAppCleaner& cleaner,
                                    const TZKRAppOptions& options);

// Why a category reads no folder here.
QString NoFolderNote(int id);
