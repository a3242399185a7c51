#include "karbin/karbin_settings.h"

#include <QUrl>

#include "karbin/engine/multi_langs.h"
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
  TKarbinSettings settings;
  settings.HomeUrl = QStringLiteral(KARBIN_HOME_URL);
  settings.InstallerUrl = QStringLiteral(KARBIN_INSTALLER_URL);
  settings.Publisher = QStringLiteral(KARBIN_PUBLISHER);
  return settings;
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
  settings.HomeUrlConfigured = !ini.ReadString(kSection, kHomeKey, QString()).trimmed().isEmpty();
  settings.InstallerUrlConfigured =
      !ini.ReadString(kSection, kInstallerKey, QString()).trimmed().isEmpty();
  return settings;
}

TKarbinSettings WithLanguageAddresses(TKarbinSettings ASettings, const TZunMultiLangs& ALangs) {
  const auto take = [&](QString& ioValue, bool AConfigured, const char* ALangKey) {
    if (AConfigured) return;
    const QString text = ALangs.GetString(QString::fromLatin1(ALangKey)).trimmed();
    if (!text.isEmpty()) ioValue = text;
  };
  take(ASettings.HomeUrl, ASettings.HomeUrlConfigured, "String.URL.Home");
  take(ASettings.InstallerUrl, ASettings.InstallerUrlConfigured, "String.URL.INST");
  return ASettings;
}

std::optional<QString> WebAddress(const QString& AText) {
  const QUrl url(AText.trimmed(), QUrl::TolerantMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty())
    return std::nullopt;
  return url.toString(QUrl::FullyEncoded);
}
