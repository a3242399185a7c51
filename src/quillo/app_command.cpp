#include "quillo/app_command.h"

#include <QCoreApplication>

#include "config/app_configs.h"
#include "localisation/app_multi_langs.h"
#include "localisation/load_app_language.h"
#include "localisation/multi_languages.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/main_window/main_window.h"
#include "quillo/page_run/page_work.h"
#include "widgets/windows/message_box.h"
#include "widgets/text/tahoma_font.h"

bool TAppCommand::InitializeApplication() {
  if (ExistInstance()) return false;
  EnsureTahomaFont();
  StartupLoad();
  auto* window = new TfrmZKR();
  // Its texts are set as it is shown.
  window->LoadLangMenuItems();
  RegisterSingleInstance(window, quint32(QCoreApplication::applicationPid()));
  window->show();
  return true;
}

void TAppCommand::ActivateOwnWindow() {
  TZunApplicationCommand::ActivateOwnWindow();
  TPageWork::ShowDialog();
}

namespace {

// The texts of the configured language, read only: a copy that did not start
// writes nothing that belongs to the running one.
void LoadTextsOnly() {
  AppConfigs->Load();
  AppLanguages.Parse(DefaultPacksFolder());
  AppLanguages.SetCurrentLanguageID(AppConfigs->LanguageID());
}

}  // namespace

void TAppCommand::InstanceNotAnswering() {
  TZunApplicationCommand::InstanceNotAnswering();
  LoadTextsOnly();
  EnsureTahomaFont();
  ShowMessageBox(nullptr, STR_Others_InstanceNotAnswering, STR_ApplicationTitle, 0, MB_OK | MB_ICONWARNING);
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

void QuitWhenIdle() {
  TPageWork::RequestStop();
  TPageWork::WhenIdle([] { QCoreApplication::exit(0); });
}

void SaveSessionState() {
  if (MainWindow && !TPageWork::IsRunning()) MainWindow->StoreWorkingRules();
  ShutdownSave();
}

void EndMainWindow() {
  TfrmZKR* window = MainWindow;
  if (!window) return;
  window->close();
  delete window;
}
