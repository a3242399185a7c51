#include "config/app_configs.h"

#include "platform/folders.h"
#include "util/folder_utils.h"
#include "util/path_utils.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kQuillo = QStringLiteral("Quillo");
const QString kVersion = QStringLiteral("Version");
const QString kLanguageId = QStringLiteral("LanguageID");
const QString kAutoUpdate = QStringLiteral("AutoUpdate");
const QString kLastRunTime = QStringLiteral("LastRunTime");
const QString kTempMinAgeHours = QStringLiteral("TempMinAgeHours");
constexpr qint32 kDefaultTempMinAgeHours = 24;

QString ConfigFileUnder(const QString& base) {
  const QChar sep = PathRules::Host().Separator();
  return base + QStringLiteral("Config") + sep + QStringLiteral("Config.ini");
}

}  // namespace

TAppConfigs::TAppConfigs() : TAppConfigs(platform::SettingsFolderOf(ProgramFolder())) {}

TAppConfigs::TAppConfigs(const QString& basePath)
    : FBasePath(IncludeBackslash(basePath)),
      FDataPath(FBasePath + QStringLiteral("data") + PathRules::Host().Separator()),
      FConfigFile(ConfigFileUnder(FBasePath)),
      FApplicationTitle(QStringLiteral("Quillo")),
      FApplicationTitleDup(QStringLiteral("Quillo")),
      FVersionString(QStringLiteral("1.5.1.1")),
      FLanguageID(1033),
      FAutoUpdate(true),
      FTempMinAgeHours(kDefaultTempMinAgeHours),
      FLastRunTime(0),
      FCurrentRunTime(CurrentUtcFileTime()),
      FIni(FConfigFile) {}

bool TAppConfigs::EnsureConfigFolder() const { return QDir().mkpath(FolderOf(FConfigFile)); }

void TAppConfigs::SetVersionString(const QString& value) {
  EnsureConfigFolder();
  FVersionString = value;
  FIni.WriteString(kGeneral, kVersion, value);
}

void TAppConfigs::SetLanguageID(quint16 value) {
  EnsureConfigFolder();
  FLanguageID = value;
  FIni.WriteInteger(kGeneral, kLanguageId, value);
}

bool TAppConfigs::Load() {
  if (!QFileInfo(FConfigFile).isFile()) return false;
  FVersionString = FIni.ReadString(kGeneral, kVersion, FVersionString);
  FLanguageID = static_cast<quint16>(FIni.ReadInteger(kGeneral, kLanguageId, FLanguageID));
  FAutoUpdate = FIni.ReadBool(kQuillo, kAutoUpdate, FAutoUpdate);
  // A negative age would read as "off" by accident; it keeps the current value.
  const qint32 minAge = FIni.ReadInteger(kQuillo, kTempMinAgeHours, FTempMinAgeHours);
  if (minAge >= 0) FTempMinAgeHours = minAge;
  bool ok = false;
  const qint64 last = FIni.ReadString(kQuillo, kLastRunTime, QString()).toLongLong(&ok, 10);
  if (ok) FLastRunTime = last;
  return true;
}

bool TAppConfigs::Save() {
  EnsureConfigFolder();
  bool ok = FIni.WriteString(kGeneral, kVersion, FVersionString);
  ok = FIni.WriteInteger(kGeneral, kLanguageId, FLanguageID) && ok;
  ok = FIni.WriteBool(kQuillo, kAutoUpdate, FAutoUpdate) && ok;
  ok = FIni.WriteString(kQuillo, kLastRunTime, QString::number(FCurrentRunTime)) && ok;
  ok = FIni.WriteInteger(kQuillo, kTempMinAgeHours, FTempMinAgeHours) && ok;
  return ok;
}
