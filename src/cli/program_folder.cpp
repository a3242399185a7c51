#include "cli/program_folder.h"

#include "platform/file_names.h"
#include "platform/folders.h"
#include "util/folder_utils.h"
#include "util/path_utils.h"

#include <cstdlib>

QString CliProgramFolder() {
  const char* overridden = std::getenv("QUILLO_PROGRAM_FOLDER");
  if (overridden && *overridden == '/') return IncludeBackslash(platform::NativeToText(overridden));
  return platform::SettingsFolderOf(ProgramFolder());
}
