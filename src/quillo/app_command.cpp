#include "quillo/app_command.h"

#include <QCoreApplication>

#include "config/app_configs.h"
#include "localisation/app_multi_langs.h"
#include "localisation/load_app_language.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/main_window/main_window.h"
#include "widgets/text/tahoma_font.h"

bool TAppCommand::InitializeApplication() {
  if (ExistInstance()) return false;
  EnsureTahomaFont();
  StartupLoad();
  auto* window = new TfrmZKR();
  window->LoadLangMenuItems();
  window->RefreshMultiLangs();
  RegisterSingleInstance(window, quint32(QCoreApplication::applicationPid()));
  window->show();
  return true;
}

bool StartupLoad() {
  AppConfigs->Load();
  LoadAppLanguage(AppLanguages, *AppConfigs);
  AppOptions->LoadFromXML();
  return true;
}

void ShutdownSave() {
  if (AppOptions) AppOptions->SaveToXML();
  if (AppConfigs) AppConfigs->Save();
}
