#include "options/app_options.h"

#include <QDir>

#include "options/builtin_exts.h"
#include "options/options_xml_reader.h"
#include "options/options_xml_writer.h"
#include "platform/folders.h"
#include "platform/volumes.h"
#include "util/folder_utils.h"
#include "util/path_utils.h"

namespace {

const QString kOptionsFileName = QStringLiteral("ZQMOptions.xml");

// Slots of a folder item and of an extension item.
constexpr int kTextSlot = 0;
constexpr int kDirIncludeSubSlot = 0;
constexpr int kDirCheckedSlot = 1;
constexpr int kExtCheckedSlot = 0;
constexpr int kExtDefaultSlot = 1;

// One string and two flags per item; one slot of every other kind.
constexpr int kStrings = 1, kBooleans = 2, kOthers = 1;

QString TextAt(const TZunVarList& list, int index) {
  const TZunVarListItem* item = list.Item(index);
  return item ? item->GetString(kTextSlot) : QString();
}

bool FlagAt(const TZunVarList& list, int index, int slot) {
  const TZunVarListItem* item = list.Item(index);
  return item && item->GetBoolean(slot);
}

void SetFlagAt(TZunVarList& list, int index, int slot, bool value) {
  if (TZunVarListItem* item = list.Item(index)) item->SetBoolean(slot, value);
}

int AddItem(TZunVarList& list, const QString& text, int slot0, bool flag0, int slot1, bool flag1) {
  TZunVarListItem* item = list.Add();
  item->SetString(kTextSlot, text);
  item->SetBoolean(slot0, flag0);
  item->SetBoolean(slot1, flag1);
  return list.Count() - 1;
}

// The folder ticked on a fresh start: the drive of the Windows folder where
// the system has one. Elsewhere the system volume ("/") holds mostly the
// system's and other users' files, so the user's home folder is ticked
// instead, and nothing when the home folder is the system volume itself.
QString DefaultCheckedFolder() {
  const QString windowsDrive =
      ExcludeBackslash(DriveOf(SpecialFolderPath(platform::CSIDL_WINDOWS, false)));
  if (!windowsDrive.isEmpty()) return windowsDrive;
  const QString home = platform::HomeFolder();
  return home.isEmpty() || SamePath(IncludeBackslash(home), IncludeBackslash(platform::SystemVolumeRoot())) ? QString()
                                                                                                          : home;
}

// Volume names come with or without their trailing separator (a volume that
// could not be queried keeps it), so both sides are compared with it.
bool SameVolume(const QString& a, const QString& b) {
  return SamePath(IncludeBackslash(a), IncludeBackslash(b));
}

bool IsListedDriveType(quint32 driveType) {
  return driveType == platform::DRIVE_REMOVABLE || driveType == platform::DRIVE_FIXED;
}

}  // namespace

TZKRAppOptions::TZKRAppOptions(const QString& dataPath, TZunVolumeInfos* volumeInfos)
    : FDirList(kStrings, kBooleans, kOthers, kOthers, kOthers, kOthers, kOthers, true),
      FExtList(kStrings, kBooleans, kOthers, kOthers, kOthers, kOthers, kOthers, true),
      FDataPath(IncludeBackslash(dataPath)),
      FVolumeInfos(volumeInfos) {
  LoadDefaultExts();
  LoadDefaultDirs();
}

TZKRAppOptions::~TZKRAppOptions() = default;

QString TZKRAppOptions::OptionsFile() const {
  return FDataPath + kOptionsFileName;
}

void TZKRAppOptions::LoadDefaultExts() {
  ClearExts();
  for (const TBuiltinExt& ext : kBuiltinExts)
    AddExt(QString::fromUtf16(ext.text), ext.checked, ext.checked);
}

TZunVolumeInfos& TZKRAppOptions::RefreshedVolumeInfos() {
  if (FVolumeInfos) {
    FVolumeInfos->Refresh();
  } else {
    FOwnVolumeInfos = std::make_unique<TZunVolumeInfos>();  // lists the volumes as it is made
    FVolumeInfos = FOwnVolumeInfos.get();
  }
  return *FVolumeInfos;
}

// The fixed and removable volumes, unticked but for the default folder; that
// folder follows them, ticked, when it is not one of them.
void TZKRAppOptions::LoadDefaultDirs() {
  ClearDirs();
  const TZunVolumeInfos& volumes = RefreshedVolumeInfos();
  const QString checked = DefaultCheckedFolder();
  bool listed = false;
  for (int i = 0; i < volumes.Count(); ++i) {
    const TZunVolumeInfo* volume = volumes.Volumes(i);
    if (!IsListedDriveType(volume->DriveType())) continue;
    const bool isChecked = !checked.isEmpty() && SameVolume(volume->VolumeName(), checked);
    listed = listed || isChecked;
    AddDir(IncludeBackslash(volume->VolumeName()), true, isChecked);
  }
  if (!checked.isEmpty() && !listed) AddDir(IncludeBackslash(checked), true, true);
}

int TZKRAppOptions::AddDir(const QString& ADir, bool AIncludeSub, bool AChecked) {
  return AddItem(FDirList, ADir, kDirIncludeSubSlot, AIncludeSub, kDirCheckedSlot, AChecked);
}

int TZKRAppOptions::AddExt(const QString& AExt, bool AChecked, bool ADefault) {
  return AddItem(FExtList, AExt, kExtCheckedSlot, AChecked, kExtDefaultSlot, ADefault);
}

void TZKRAppOptions::ClearDirs() {
  FDirList.Clear();
}
void TZKRAppOptions::ClearExts() {
  FExtList.Clear();
}

QString TZKRAppOptions::DirText(int index) const {
  return TextAt(FDirList, index);
}
bool TZKRAppOptions::DirIncludeSub(int index) const {
  return FlagAt(FDirList, index, kDirIncludeSubSlot);
}
bool TZKRAppOptions::DirChecked(int index) const {
  return FlagAt(FDirList, index, kDirCheckedSlot);
}
QString TZKRAppOptions::ExtText(int index) const {
  return TextAt(FExtList, index);
}
bool TZKRAppOptions::ExtChecked(int index) const {
  return FlagAt(FExtList, index, kExtCheckedSlot);
}
bool TZKRAppOptions::ExtDefault(int index) const {
  return FlagAt(FExtList, index, kExtDefaultSlot);
}

void TZKRAppOptions::SetDirIncludeSub(int index, bool value) {
  SetFlagAt(FDirList, index, kDirIncludeSubSlot, value);
}
void TZKRAppOptions::SetDirChecked(int index, bool value) {
  SetFlagAt(FDirList, index, kDirCheckedSlot, value);
}
void TZKRAppOptions::SetExtChecked(int index, bool value) {
  SetFlagAt(FExtList, index, kExtCheckedSlot, value);
}

bool TZKRAppOptions::LoadFromXML() {
  return ReadOptionsXml(OptionsFile(), *this);
}

bool TZKRAppOptions::SaveToXML() {
  if (!QDir().mkpath(FDataPath)) return false;
  return WriteOptionsXml(OptionsFile(), *this);
}
