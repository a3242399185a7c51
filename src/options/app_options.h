#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "engine/var_list.h"
#include "engine/volume_infos.h"
#include "util/file_time.h"

// Everything the user chooses for cleaning: the selected application-file
// categories, the folders and extensions of the extension scan with their
// tick marks, the attribute mask, the age limits and the time of the last
// cleaning. Kept in "ZQMOptions.xml" in the data folder.
class TZKRAppOptions {
 public:
  // Built-in defaults. The default folder list comes from volumeInfos (not
  // owned, refreshed when the list is rebuilt); without one the options list
  // the machine's own volumes.
  explicit TZKRAppOptions(const QString& dataPath, TZunVolumeInfos* volumeInfos = nullptr);
  TZKRAppOptions(const TZKRAppOptions&) = delete;
  TZKRAppOptions& operator=(const TZKRAppOptions&) = delete;
  ~TZKRAppOptions();

  QString DataPath() const { return FDataPath; }
  QString OptionsFile() const;

  TFileTime LastCleanTime() const { return FLastCleanTime; }
  void SetLastCleanTime(TFileTime value) { FLastCleanTime = value; }
  quint32 AppScanTypes() const { return FAppScanTypes; }
  void SetAppScanTypes(quint32 value) { FAppScanTypes = value; }
  qint32 IgnoreInDays() const { return FIgnoreInDays; }
  void SetIgnoreInDays(qint32 value) { FIgnoreInDays = value; }
  qint32 IgnoreOutDays() const { return FIgnoreOutDays; }
  void SetIgnoreOutDays(qint32 value) { FIgnoreOutDays = value; }
  quint32 FileAttribute() const { return FFileAttribute; }
  void SetFileAttribute(quint32 value) { FFileAttribute = value; }
  int DirListCount() const { return FDirList.Count(); }
  int ExtListCount() const { return FExtList.Count(); }

  // The built-in extension entries, checked and default as built in.
  void LoadDefaultExts();
  // One folder per fixed or removable volume, with subfolders, and checked
  // only the folder that holds the user's files: the Windows drive where
  // there is one, else the home folder (added after the volumes when it is
  // not one of them); never the system volume "/".
  void LoadDefaultDirs();

  // Append an item with the text as given; return its index.
  int AddDir(const QString& ADir, bool AIncludeSub, bool AChecked);
  int AddExt(const QString& AExt, bool AChecked, bool ADefault);
  void ClearDirs();
  void ClearExts();

  // An index outside the list reads as an empty text or false.
  QString DirText(int index) const;
  bool DirIncludeSub(int index) const;
  bool DirChecked(int index) const;
  QString ExtText(int index) const;
  bool ExtChecked(int index) const;
  bool ExtDefault(int index) const;

  // An index outside the list is ignored.
  void SetDirIncludeSub(int index, bool value);
  void SetDirChecked(int index, bool value);
  void SetExtChecked(int index, bool value);

  // Reads the options file over the current values. False when the file is
  // missing or damaged; what was read before the damage stays.
  bool LoadFromXML();
  // Replaces the options file atomically: a failed save leaves the old file.
  bool SaveToXML();

 private:
  TZunVolumeInfos& RefreshedVolumeInfos();

  TFileTime FLastCleanTime = 0;
  quint32 FAppScanTypes = 0;
  qint32 FIgnoreInDays = 0;
  qint32 FIgnoreOutDays = 0;
  quint32 FFileAttribute = 31;
  TZunVarList FDirList;
  TZunVarList FExtList;

  QString FDataPath;
  TZunVolumeInfos* FVolumeInfos;
  std::unique_ptr<TZunVolumeInfos> FOwnVolumeInfos;
};
