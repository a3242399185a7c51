#pragma once

class TZunVolumeInfos;
class TZKRForm_AppTab;
class TZKRForm_ExtTab;
class TZKRSettingForm_DirTab;
class TZKRSettingForm_ExtTab;
class TZKRSettingForm_FileAttrTab;
class TAppConfigs;
class TZKRAppOptions;
class TAppCommand;

// The program-wide objects, each created once, in this order, and released in
// the reverse order when the program ends. The string table, the language
// packs and the font tables are static objects of their own modules.
extern TZunVolumeInfos* VolumeInfos;
extern TZKRForm_AppTab* AppTab;
extern TZKRForm_ExtTab* ExtTab;
extern TZKRSettingForm_DirTab* SettingDirTab;
extern TZKRSettingForm_ExtTab* SettingExtTab;
extern TZKRSettingForm_FileAttrTab* SettingFileAttrTab;
extern TAppConfigs* AppConfigs;
extern TZKRAppOptions* AppOptions;
extern TAppCommand* AppCommand;
