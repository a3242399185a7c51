#pragma once

#include <QString>

// Well-known folders of the running system. Every non-empty result ends with
// the host's path separator.
namespace platform {

QString TempFolder();
QString CurrentFolder();
QString ProgramFolder();
// The user's home folder: $HOME when it is an absolute path, else the home
// folder of the user's account entry; empty when neither is absolute.
QString HomeFolder();
// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// ".local/share/" in the home folder; empty when there is no home folder.
QString DataHomeFolder();
// The user's settings and state folders, the same way: $XDG_CONFIG_HOME else
// ".config/", $XDG_STATE_HOME else ".local/state/".
QString ConfigHomeFolder();
QString StateHomeFolder();
// $XDG_RUNTIME_DIR when it is an absolute path, else empty.
QString RuntimeFolder();
// The running program file itself (the target of /proc/self/exe).
QString ProgramFile();

// Where the programs keep the files they write. A program folder the user
// may write to (the build folder, a portable copy) keeps them beside the
// program; an installed one (not writable, or below /usr/) sends them to the
// user's own folders: settings (Config/, data/) to "quillo/" under
// $XDG_CONFIG_HOME, downloads to "installer/app/" under $XDG_CACHE_HOME.
QString SettingsFolderOf(const QString& programFolder);
QString DownloadFolderOf(const QString& programFolder);

// Shell special-folder numbers the programs ask for.
enum Csidl : int {
  CSIDL_RECENT = 8,
  CSIDL_APPDATA = 26,
  CSIDL_INTERNET_CACHE = 32,
  CSIDL_WINDOWS = 36,
};

// The folder of a special-folder number, or an empty text when this system
// has no such folder. With create set, a missing folder is created first.
QString SpecialFolder(int csidl, bool create);

}  // namespace platform
