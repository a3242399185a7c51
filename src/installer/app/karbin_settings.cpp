#include "installer/app/karbin_settings.h"

#include "installer/core/multi_langs.h"
#include "profile/ini_file.h"

namespace {

const QString kSection = QString::fromLatin1(kKarbinSection);
const QString kHomeKey = QStringLiteral("HomeURL");
const QString kInstallerKey = QStringLiteral("InstallerURL");

// A configured value, trimmed; the fallback when the key is missing or blank.
QString Configured(const TZunIniFile& AIni, const QString& AKey, const QString& AFallback) {
  const QString value = AIni.ReadString(kSection, AKey, QString()).trimmed();
  return value.isEmpty() ? AFallback : value;
}

}  // namespace

TKarbinSettings DefaultKarbinSettings() {
  return {QStringLiteral(KARBIN_HOME_URL), QStringLiteral(KARBIN_INSTALLER_URL), QStringLiteral(KARBIN_PUBLISHER),
          QString(), 0};
}

TKarbinSettings ReadKarbinSettings(const QString& AConfigFile) {
  const TKarbinSettings builtIn = DefaultKarbinSettings();
  const TZunIniFile ini(AConfigFile);
  TKarbinSettings settings;
  settings.HomeUrl = Configured(ini, kHomeKey, builtIn.HomeUrl);
  settings.InstallerUrl = Configured(ini, kInstallerKey, builtIn.InstallerUrl);
  settings.Publisher = Configured(ini, QStringLiteral("Publisher"), builtIn.Publisher);
  settings.TrustRoots = Configured(ini, QStringLiteral("TrustRoots"), builtIn.TrustRoots);
  const qint32 port = ini.ReadInteger(kSection, QStringLiteral("LoopbackPort"), 0);
  settings.LoopbackPort = port > 0 && port <= 0xFFFF ? quint16(port) : 0;
  return settings;
}

TKarbinSettings WithLanguageAddresses(TKarbinSettings ASettings, const QString& AConfigFile,
                                      const TZunMultiLangs& ALangs) {
  const TZunIniFile ini(AConfigFile);
  const auto take = [&](QString& ioValue, const QString& AKey, const char* ALangKey) {
    if (!ini.ReadString(kSection, AKey, QString()).trimmed().isEmpty()) return;
    const QString text = ALangs.GetString(QString::fromLatin1(ALangKey)).trimmed();
    if (!text.isEmpty()) ioValue = text;
  };
  take(ASettings.HomeUrl, kHomeKey, "String.URL.Home");
  take(ASettings.InstallerUrl, kInstallerKey, "String.URL.INST");
  return ASettings;
}
