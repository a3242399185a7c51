#pragma once

// Element and attribute names of the options file, shared by its reader and
// its writer.
namespace options_xml {

inline constexpr char kRoot[] = "Options";
inline constexpr char kFilesCleaner[] = "FilesCleaner";
inline constexpr char kScanTypes[] = "ScanTypes";
inline constexpr char kIgnoreInDays[] = "IgnoreInDays";
inline constexpr char kIgnoreOutDays[] = "IgnoreOutDays";
inline constexpr char kFileAttribute[] = "FileAttribute";
inline constexpr char kLastCleanTime[] = "LastCleanTime";

inline constexpr char kExtList[] = "FileTypesExt";
inline constexpr char kExtItem[] = "ExtItem";
inline constexpr char kExtText[] = "FileTypesExt_Text";
inline constexpr char kExtCheck[] = "FileTypesExt_Check";
inline constexpr char kExtDefault[] = "FileTypesExt_Default";

inline constexpr char kDirList[] = "FileTypesDir";
inline constexpr char kDirItem[] = "DirItem";
inline constexpr char kDirText[] = "FileTypesDir_Text";
inline constexpr char kDirCheck[] = "FileTypesDir_Check";
inline constexpr char kDirIncludeSub[] = "FileTypesDir_IncludeSub";

}  // namespace options_xml
