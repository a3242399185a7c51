#pragma once

#include "platform/trash.h"

#include <QString>

#include <functional>

// Where the application cleaner looks. The system's folders by default; tests
// point them at temporary trees.
struct TZKRAppFolders {
  std::function<QString()> TempFolder;
  std::function<QString()> CurrentFolder;
  // A special-folder number to its folder (ending with the separator), or an
  // empty text when this system has none.
  std::function<QString(int csidl, bool create)> SpecialFolder;
  std::function<platform::TrashScope()> TrashScope;
  // The user's home folder. A category folder that is "/", the home folder
  // or above it (a TMPDIR or XDG_CACHE_HOME set to $HOME) is never scanned:
  // everything the user owns would count as junk.
  std::function<QString()> HomeFolder;

  static TZKRAppFolders System();
};
