#pragma once

#include <QString>

// The program folder quillo-cli reads Config/ and data/ from: the folder of
// the executable, like the main program, unless the environment variable
// QUILLO_PROGRAM_FOLDER names another absolute folder (tests and tools use
// a private one). Ends with the separator.
QString CliProgramFolder();
