/*
 * Creates the program-wide objects declared in quillo/globals when a TGlobalObjects is built, and
 * deletes them in the reverse order when it goes. Each pointer is filled only while it is still
 * null and is set back to null after its deletion, so code that tests a global for null can tell
 * whether that object is alive.
 */
#include "quillo/global_lifetime.h"

#include "config/app_configs.h"
#include "engine/volume_infos.h"
#include "options/app_options.h"
#include "quillo/app_command.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/ext_page/ext_tab.h"
#include "quillo/globals/global_objects.h"
#include "quillo/settings/setting_dir_tab.h"
#include "quillo/settings/setting_ext_tab.h"
#include "quillo/settings/setting_file_attr_tab.h"

namespace {

// The instance name later copies find the running one by.
const QString kInstanceName = QStringLiteral("{1047E291-FFFF-4ac2-870E-5CEA30153018}");

template <typename T, typename... Args>
void CreateOnce(T*& AGlobal, Args&&... AArgs) {
  // A pointer that is already set keeps its object, and the arguments are then not used.
  if (!AGlobal) AGlobal = new T(std::forward<Args>(AArgs)...);
}

template <typename T>
void Release(T*& AGlobal) {
  delete AGlobal;
  AGlobal = nullptr;
}

}  // namespace

TGlobalObjects::TGlobalObjects() {
  CreateOnce(VolumeInfos);
  CreateOnce(AppTab);
  CreateOnce(ExtTab);
  CreateOnce(SettingDirTab);
  CreateOnce(SettingExtTab);
  CreateOnce(SettingFileAttrTab);
  CreateOnce(AppConfigs);
  // The options' built-in defaults read the volume list.
  CreateOnce(AppOptions, AppConfigs->DataPath(), VolumeInfos);
  CreateOnce(AppCommand, kInstanceName);
}

// Reverse of the constructor's order: AppOptions goes before AppConfigs and VolumeInfos, which it
// was built from.
TGlobalObjects::~TGlobalObjects() {
  Release(AppCommand);
  Release(AppOptions);
  Release(AppConfigs);
  Release(SettingFileAttrTab);
  Release(SettingExtTab);
  Release(SettingDirTab);
  Release(ExtTab);
  Release(AppTab);
  Release(VolumeInfos);
}
