#include "localisation/load_app_language.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "config/app_configs.h"
#include "localisation/app_multi_langs.h"
#include "localisation/multi_languages.h"

bool LoadAppLanguage(TAppMultiLangs& ALanguages, TAppConfigs& AConfigs) {
  try {
    ALanguages.SetConfigs(&AConfigs);
    const QString packs = DefaultPacksFolder();
    QDir().mkpath(ALanguages.ProgramFolder() + packs);
    ALanguages.Parse(packs);
    ALanguages.SetCurrentLanguageID(AConfigs.LanguageID());
    AConfigs.SetLanguageID(static_cast<quint16>(ALanguages.CurrentLanguageID()));
    return ALanguages.Count() > 0 && QFileInfo(ALanguages.CurrentStringResFile()).isFile();
  } catch (const std::exception&) {
    return false;
  }
}

bool LoadAppLanguage() {
  TAppConfigs* configs = AppLanguages.Configs();
  return configs ? LoadAppLanguage(AppLanguages, *configs) : false;
}
