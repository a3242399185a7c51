#pragma once

#include <QString>

// The folder quillo-cli reads Config/ and data/ from: the main program's
// (beside the executable, or the user's settings folder for an installed
// program), unless the environment variable
// QUILLO_PROGRAM_FOLDER names another absolute folder (tests and tools use
// a private one). Ends with the separator.
QString CliProgramFolder();
