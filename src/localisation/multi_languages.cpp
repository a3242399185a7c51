#include "localisation/multi_languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "localisation/pack_limits.h"
#include "profile/ini_file.h"
#include "util/folder_utils.h"
#include "util/path_utils.h"
#include "util/text_utils.h"

namespace {

const QString kDescription = QStringLiteral("_Description_");
const QString kLanguageName = QStringLiteral("LanguageName");
const QString kLanguageId = QStringLiteral("LanguageID");

// Blanks and control characters at either end go, as a user-typed path's
// surroundings would.
QString TrimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= u' ') ++begin;
  while (end > begin && text[end - 1].unicode() <= u' ') --end;
  return text.mid(begin, end - begin);
}

// Absolute in the host's sense: a drive-letter path on Windows, a path from
// the root elsewhere. Anything else lives inside the program folder.
bool IsAbsoluteFolder(const QString& path) {
  if (PathRules::Host().Separator() == u'/') return path.startsWith(u'/');
  return path.size() >= 3 && path[1] == u':';
}

QString DefaultIniFileName() {
  QString base;
  if (QCoreApplication::instance())
    base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  return base + QStringLiteral("StrRes.ini");
}

}  // namespace

QString DefaultPacksFolder() {
  return QStringLiteral("Langs") + PathRules::Host().Separator();
}

TZunMultiLanguages::TZunMultiLanguages(const QString& AIniFileName, const QString& APath)
    : TZunMultiLanguages(AIniFileName, APath, ::ProgramFolder()) {}

TZunMultiLanguages::TZunMultiLanguages(const QString& AIniFileName, const QString& APath,
                                       const QString& AProgramFolder)
    : FIniFileName(TrimmedFileName(AIniFileName)),
      FProgramFolder(IncludeBackslash(AProgramFolder)),
      FMultiLanguagePath(TrimBlanks(APath)),
      FLocalLanguageSource(SystemLanguageID) {
  if (FIniFileName.isEmpty()) FIniFileName = DefaultIniFileName();
  if (FMultiLanguagePath.isEmpty()) FMultiLanguagePath = DefaultPacksFolder();
}

TZunMultiLanguages::~TZunMultiLanguages() = default;

QString TZunMultiLanguages::AbsoluteFolder(const QString& AFolder) const {
  return IncludeBackslash(IsAbsoluteFolder(AFolder) ? AFolder : FProgramFolder + AFolder);
}

bool TZunMultiLanguages::Parse(const QString& AMultiLangsPath) {
  QString folder = TrimBlanks(AMultiLangsPath);
  if (folder.isEmpty()) folder = FMultiLanguagePath;
  FMultiLanguagePath = AbsoluteFolder(folder);
  const QDir packs(FMultiLanguagePath);
  if (!packs.exists()) return false;
  ClearPacks();
  // Hidden folders are left out (no QDir::Hidden).
  QStringList names = packs.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return CompareNoCase(a, b) < 0; });
  for (const QString& name : names) AddPack(name);
  return true;
}

void TZunMultiLanguages::ClearPacks() {
  FLanguagePaths.clear();
  FStringResFiles.clear();
  FLanguageNames.clear();
  FLanguageIDs.clear();
  FLanguagesCount = 0;
  FCurrentLanguageIndex = -1;
}

void TZunMultiLanguages::AddPack(const QString& AFolderName) {
  const QString folder = IncludeBackslash(FMultiLanguagePath + AFolderName);
  const QString file = folder + FIniFileName;
  if (!QFileInfo(file).isFile()) return;
  const TZunIniFile ini(file);
  // Both keys are taken as stored, without escape processing.
  QString name = ini.ReadString(kDescription, kLanguageName, AFolderName);
  if (name.isEmpty() || !FitsPackLimit(name)) name = AFolderName;
  ++FLanguagesCount;
  FLanguagePaths.append(folder);
  FStringResFiles.append(file);
  FLanguageNames.append(name);
  FLanguageIDs.append(ini.ReadInteger(kDescription, kLanguageId, -1));
}

void TZunMultiLanguages::SetMultiLanguagePath(const QString& AValue) {
  FMultiLanguagePath = AbsoluteFolder(AValue);
  Parse(FMultiLanguagePath);
}

void TZunMultiLanguages::SetIndex(int AIndex) {
  if ((AIndex == FCurrentLanguageIndex && AIndex >= 0) || FLanguagesCount == 0) return;
  if (AIndex < 0 || AIndex >= FLanguagesCount) AIndex = IndexOfUserLanguage();
  if (AIndex >= 0 && AIndex != FCurrentLanguageIndex) {
    LoadLanguageAt(AIndex);
    FCurrentLanguageIndex = AIndex;
  }
}

void TZunMultiLanguages::ClampIndex() {
  if (FLanguagesCount > 0 && FCurrentLanguageIndex >= FLanguagesCount) {
    FCurrentLanguageIndex = FLanguagesCount - 1;
  }
}

bool TZunMultiLanguages::HasCurrent() {
  ClampIndex();
  return FCurrentLanguageIndex >= 0 && FCurrentLanguageIndex < FLanguagesCount;
}

qint32 TZunMultiLanguages::CurrentLanguageID() {
  return HasCurrent() ? FLanguageIDs[FCurrentLanguageIndex] : -1;
}

void TZunMultiLanguages::SetCurrentLanguageID(qint32 AValue) {
  if (AValue > 0) {
    const qsizetype match = FLanguageIDs.indexOf(AValue);
    if (match >= 0) {
      SetIndex(static_cast<int>(match));
      return;
    }
    // Packs are listed by folder name, so pack 0 is whichever sorts first
    // (German before English): a user whose language has no pack gets
    // English when it is shipped.
    const int k = IndexOfUserLanguage();
    SetIndex(k >= 0 ? k : FallbackIndex());
    return;
  }
  // The user's language only when it is not the first pack.
  const int k = IndexOfUserLanguage();
  if (k > 0) SetIndex(k);
}

QString TZunMultiLanguages::CurrentLanguageName() {
  ClampIndex();
  if (FLanguagesCount == 0) return {};
  return FLanguageNames[std::max(FCurrentLanguageIndex, 0)];
}

void TZunMultiLanguages::SetCurrentLanguageName(const QString& AValue) {
  if (AValue.isEmpty()) {
    const int k = IndexOfUserLanguage();
    if (k > 0) SetIndex(k);
    return;
  }
  for (int i = 0; i < FLanguagesCount; ++i) {
    if (SameTextNoCase(FLanguageNames[i], AValue)) {
      SetIndex(i);
      return;
    }
  }
}

QString TZunMultiLanguages::CurrentLanguagePath() {
  return HasCurrent() ? FLanguagePaths[FCurrentLanguageIndex] : QString();
}

QString TZunMultiLanguages::CurrentStringResFile() {
  return HasCurrent() ? FStringResFiles[FCurrentLanguageIndex] : QString();
}

QString TZunMultiLanguages::GetLanguagePath(int AIndex) const {
  return FLanguagePaths.value(AIndex);
}
QString TZunMultiLanguages::GetStringResFile(int AIndex) const {
  return FStringResFiles.value(AIndex);
}
QString TZunMultiLanguages::GetLanguageName(int AIndex) const {
  return FLanguageNames.value(AIndex);
}
qint32 TZunMultiLanguages::GetLanguageID(int AIndex) const {
  return FLanguageIDs.value(AIndex, -1);
}

int TZunMultiLanguages::IndexOfLanguageID(quint16 ALanguageID) const {
  for (int i = 0; i < FLanguagesCount; ++i) {
    if (static_cast<quint16>(FLanguageIDs[i] & 0xFFFF) == ALanguageID) return i;
  }
  return -1;
}

qint32 TZunMultiLanguages::GetLocalLanguageID() const {
  return FLocalLanguageSource ? FLocalLanguageSource() : 0;
}

void TZunMultiLanguages::SetLocalLanguageSource(TLocalLanguageSource ASource) {
  FLocalLanguageSource = std::move(ASource);
}

int TZunMultiLanguages::FallbackIndex() const {
  return std::max(0, IndexOfLanguageID(kFallbackLanguageID));
}

int TZunMultiLanguages::IndexOfUserLanguage() const {
  return IndexOfLanguageID(static_cast<quint16>(GetLocalLanguageID() & 0xFFFF));
}

bool TZunMultiLanguages::LoadLanguageAt(int AIndex) {
  if (FLanguagesCount == 0) return false;
  if (AIndex < 0 || AIndex >= FLanguagesCount) AIndex = IndexOfUserLanguage();
  if (AIndex < 0) return false;
  // The hooks below read the new pack through the current-pack readers.
  FCurrentLanguageIndex = AIndex;
  bool loaded = false;
  const QString file = FStringResFiles[AIndex];
  if (QFileInfo(file).isFile()) {
    TZunIniFile ini(file);
    loaded = DoLoadingStrings(ini);
  }
  DoLanguageChanged();
  return loaded;
}

bool TZunMultiLanguages::Save() {
  return SaveToFile(QString());
}

bool TZunMultiLanguages::SaveToFile(const QString& AFileName) {
  const QString target = AFileName.isEmpty() ? CurrentStringResFile() : AFileName;
  if (target.isEmpty()) return false;
  TZunIniFile ini(target);
  return DoSavingStrings(ini);
}

bool TZunMultiLanguages::DoLoadingStrings(TZunIniFile& AIniFile) {
  return FOnLoadingStrings ? FOnLoadingStrings(AIniFile) : true;
}

bool TZunMultiLanguages::DoSavingStrings(TZunIniFile& AIniFile) {
  return FOnSavingStrings ? FOnSavingStrings(AIniFile) : true;
}

void TZunMultiLanguages::DoLanguageChanged() {
  if (FOnLanguageChanged) FOnLanguageChanged();
}
