/*
 * Defines the shared pointers, each null until TGlobalObjects creates its object and null again
 * after its release.
 */
#include "quillo/globals/global_objects.h"

TZunVolumeInfos* VolumeInfos = nullptr;
TZKRForm_AppTab* AppTab = nullptr;
TZKRForm_ExtTab* ExtTab = nullptr;
TZKRSettingForm_DirTab* SettingDirTab = nullptr;
TZKRSettingForm_ExtTab* SettingExtTab = nullptr;
TZKRSettingForm_FileAttrTab* SettingFileAttrTab = nullptr;
TAppConfigs* AppConfigs = nullptr;
TZKRAppOptions* AppOptions = nullptr;
TAppCommand* AppCommand = nullptr;
