#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "localisation/ini_events.h"
#include "localisation/local_language.h"

// "Langs" and the host's separator: the packs folder, inside the program
// folder, when none is given.
QString DefaultPacksFolder();

// English (United States): the pack a user gets whose language has none.
inline constexpr quint16 kFallbackLanguageID = 1033;

// Finds the language packs in the packs folder (each a direct subfolder that
// holds the pack's string file), keeps their folders, display names and
// language ids, chooses the current pack and, on every change, opens its
// string file for DoLoadingStrings and then raises DoLanguageChanged. It knows
// nothing about the strings themselves.
//
// Packs are numbered in the order of their folder names (ASCII letters
// compared without case), so the choice among packs does not depend on how a
// file system happens to list them.
class TZunMultiLanguages {
 public:
  // AIniFileName: only its file-name part is kept; empty means the program
  // file's base name + "StrRes.ini". APath: the packs folder, "Langs" when
  // blank. Relative folders are taken inside the program folder.
  TZunMultiLanguages(const QString& AIniFileName, const QString& APath);
  TZunMultiLanguages(const QString& AIniFileName, const QString& APath,
                     const QString& AProgramFolder);
  virtual ~TZunMultiLanguages();
  TZunMultiLanguages(const TZunMultiLanguages&) = delete;
  TZunMultiLanguages& operator=(const TZunMultiLanguages&) = delete;

  // Lists the packs of a folder (blank: MultiLanguagePath). False, with the
  // earlier list kept, when the folder does not exist.
  bool Parse(const QString& AMultiLangsPath);

  QString IniFileName() const { return FIniFileName; }
  QString ProgramFolder() const { return FProgramFolder; }
  QString MultiLanguagePath() const { return FMultiLanguagePath; }
  // An absolute folder is kept, anything else is taken inside the program
  // folder; then Parse runs on it.
  void SetMultiLanguagePath(const QString& AValue);

  int Count() const { return FLanguagesCount; }
  int Index() const { return FCurrentLanguageIndex; }
  // Nothing for the current index or without packs; an index out of range
  // means the pack of the user's language, if there is one.
  void SetIndex(int AIndex);

  // -1 when no pack is current.
  qint32 CurrentLanguageID();
  void SetCurrentLanguageID(qint32 AValue);
  // With no pack current: the first pack's name (nothing is chosen by reading).
  QString CurrentLanguageName();
  void SetCurrentLanguageName(const QString& AValue);
  // Empty when no pack is current.
  QString CurrentLanguagePath();
  QString CurrentStringResFile();

  // Empty (or -1) for an index out of range.
  QString GetLanguagePath(int AIndex) const;
  QString GetStringResFile(int AIndex) const;
  QString GetLanguageName(int AIndex) const;
  qint32 GetLanguageID(int AIndex) const;

  // First pack whose id, cut to 16 bits, equals ALanguageID; -1 when none.
  int IndexOfLanguageID(quint16 ALanguageID) const;
  // The user's language (Windows language id).
  qint32 GetLocalLanguageID() const;
  void SetLocalLanguageSource(TLocalLanguageSource ASource);

  // Makes a pack current (an index out of range: the user's language) and
  // loads it. False without packs or when the string file has gone.
  bool LoadLanguageAt(int AIndex);

  // SaveToFile with an empty name.
  bool Save();
  // Writes through DoSavingStrings into the named file, or into the current
  // pack's string file for an empty name. False when there is no target.
  bool SaveToFile(const QString& AFileName);

  void SetOnLoadingStrings(THandlingIniEvent AEvent) { FOnLoadingStrings = std::move(AEvent); }
  void SetOnSavingStrings(THandlingIniEvent AEvent) { FOnSavingStrings = std::move(AEvent); }
  void SetOnLanguageChanged(TLoadedIniEvent AEvent) { FOnLanguageChanged = std::move(AEvent); }

 protected:
  virtual bool DoLoadingStrings(TZunIniFile& AIniFile);
  virtual bool DoSavingStrings(TZunIniFile& AIniFile);
  virtual void DoLanguageChanged();

 private:
  void ClearPacks();
  void AddPack(const QString& AFolderName);
  // Brings an index past the end back to the last pack.
  void ClampIndex();
  bool HasCurrent();
  int IndexOfUserLanguage() const;
  // The pack used when neither the wanted id nor the user's language has
  // one: English when shipped, else the first.
  int FallbackIndex() const;
  QString AbsoluteFolder(const QString& AFolder) const;

  QString FIniFileName;
  QString FProgramFolder;
  QString FMultiLanguagePath;
  int FLanguagesCount = 0;
  int FCurrentLanguageIndex = -1;
  QStringList FLanguagePaths;
  QStringList FStringResFiles;
  QStringList FLanguageNames;
  QList<qint32> FLanguageIDs;
  THandlingIniEvent FOnLoadingStrings;
  THandlingIniEvent FOnSavingStrings;
  TLoadedIniEvent FOnLanguageChanged;
  TLocalLanguageSource FLocalLanguageSource;
};
