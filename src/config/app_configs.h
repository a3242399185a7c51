#pragma once

#include "profile/ini_file.h"
#include "util/file_time.h"

#include <QString>

// Program-wide settings and well-known paths, kept in Config/Config.ini in the
// program folder. The language id and the version text are written as soon as
// they are assigned; Save writes the whole file at the end of a run.
class TAppConfigs {
public:
  // Config/ and data/ under the running program's folder, or under the
  // user's settings folder when the program is installed.
  TAppConfigs();
  // A configuration rooted in another folder (tests, tools).
  explicit TAppConfigs(const QString& basePath);

  QString BasePath() const { return FBasePath; }
  QString DataPath() const { return FDataPath; }
  QString ConfigFile() const { return FConfigFile; }

  QString ApplicationTitle() const { return FApplicationTitle; }
  void SetApplicationTitle(const QString& value) { FApplicationTitle = value; }
  QString ApplicationTitleDup() const { return FApplicationTitleDup; }
  void SetApplicationTitleDup(const QString& value) { FApplicationTitleDup = value; }

  QString VersionString() const { return FVersionString; }
  void SetVersionString(const QString& value);
  quint16 LanguageID() const { return FLanguageID; }
  void SetLanguageID(quint16 value);
  bool AutoUpdate() const { return FAutoUpdate; }
  void SetAutoUpdate(bool value) { FAutoUpdate = value; }

  // Entries of the shared temporary folder touched within this many hours
  // are never offered for cleaning ("TempMinAgeHours" in "Quillo"; 0 turns
  // the test off; a negative value in the file keeps the default).
  qint32 TempMinAgeHours() const { return FTempMinAgeHours; }
  void SetTempMinAgeHours(qint32 value) { FTempMinAgeHours = value; }

  TFileTime LastRunTime() const { return FLastRunTime; }
  TFileTime CurrentRunTime() const { return FCurrentRunTime; }

  bool Load();
  bool Save();

private:
  bool EnsureConfigFolder() const;

  QString FBasePath;
  QString FDataPath;
  QString FConfigFile;
  QString FApplicationTitle;
  QString FApplicationTitleDup;
  QString FVersionString;
  quint16 FLanguageID;
  bool FAutoUpdate;
  qint32 FTempMinAgeHours;
  TFileTime FLastRunTime;
  TFileTime FCurrentRunTime;
  TZunIniFile FIni;
};
