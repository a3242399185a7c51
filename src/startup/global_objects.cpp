/*
 * Creates the program's shared objects as globals when a TGlobalObjects is constructed, and
 * deletes them in reverse order when it is destroyed. CreateOnce leaves a pointer that is already
 * set alone, and Release nulls each pointer after deleting it. AppOptions is made after AppConfigs
 * and VolumeInfos, because it takes the data path and the volume list from them.
 */
#include "startup/global_objects.h"

#include "config/app_configs.h"
#include "engine/volume_infos.h"
#include "options/app_options.h"
#include "startup/app_command.h"
#include "ui/app_tab.h"
#include "ui/ext_tab.h"
#include "ui/setting_dir_tab.h"
#include "ui/setting_ext_tab.h"
#include "ui/setting_file_attr_tab.h"

TZunVolumeInfos* VolumeInfos = nullptr;
TZKRForm_AppTab* AppTab = nullptr;
TZKRForm_ExtTab* ExtTab = nullptr;
TZKRSettingForm_DirTab* SettingDirTab = nullptr;
TZKRSettingForm_ExtTab* SettingExtTab = nullptr;
TZKRSettingForm_FileAttrTab* SettingFileAttrTab = nullptr;
TAppConfigs* AppConfigs = nullptr;
TZKRAppOptions* AppOptions = nullptr;
TAppCommand* AppCommand = nullptr;

namespace {

// The instance name later copies find the running one by.
const QString kInstanceName = QStringLiteral("{1047E291-FFFF-4ac2-870E-5CEA30153018}");

template <typename T, typename... Args>
void CreateOnce(T*& AGlobal, Args&&... AArgs) {
  // A second construction keeps the existing object rather than replacing it.
  if (!AGlobal) AGlobal = new T(std::forward<Args>(AArgs)...);
}

template <typename T>
void Release(T*& AGlobal) {
  delete AGlobal;
  // The pointer is nulled so that callers that check it, such as the settings pages checking
  // AppOptions, see the object gone.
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

TGlobalObjects::~TGlobalObjects() {
  // Objects are released in reverse order of creation, so AppOptions goes before the configs and
  // volume list it was built from.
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
