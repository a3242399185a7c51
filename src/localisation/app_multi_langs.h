#pragma once

#include <QString>

#include "localisation/language_refresh_list.h"
#include "localisation/multi_languages.h"

class TAppConfigs;
class TAppMultiFonts;
class TZunMultiLanguageVars;

// The program's pack manager: loads and saves the string ids of a pack's
// "StringRes" section, carries the vendor's web addresses and the current
// pack's help file, and after every change switches the help file and the
// font set, stores the language id in the configuration and refreshes the
// visible windows (those that joined RefreshList).
class TAppMultiLangs : public TZunMultiLanguages {
 public:
  // With the program's string ids (AppStringVars) and font set (AppFonts).
  TAppMultiLangs(const QString& AIniFileName, const QString& APath);
  TAppMultiLangs(const QString& AIniFileName, const QString& APath, const QString& AProgramFolder,
                 TZunMultiLanguageVars& AStringVars, TAppMultiFonts& AFonts);

  QString URLForum() const { return FURLForum; }
  QString URLHomePage() const { return FURLHomePage; }
  QString URLTechnicalSupportEmail() const { return FURLTechnicalSupportEmail; }
  QString URLResourceOnLine() const { return FURLResourceOnLine; }
  QString URLFocusOnProduct() const { return FURLFocusOnProduct; }
  QString URLOfficialWebsite() const { return FURLOfficialWebsite; }
  QString URLLiveUpdate() const { return FURLLiveUpdate; }
  // The current pack's help document; empty until the first language change.
  QString HelpFile() const { return FHelpFile; }
  QString HelpFileIntroduction() const { return FHelpFileIntroduction; }
  QString HelpFileQuickStart() const { return FHelpFileQuickStart; }

  // The configuration whose title and language id follow the pack; none
  // until attached.
  TAppConfigs* Configs() const { return FConfigs; }
  void SetConfigs(TAppConfigs* AConfigs) { FConfigs = AConfigs; }

  // Where windows join to be refreshed after a language change.
  TLanguageRefreshList& RefreshList() { return FRefreshList; }

 protected:
  // Reads every enrolled id from "StringRes"; an id the file lacks keeps its
  // current text. Then the configuration's title follows STR_ApplicationTitle.
  bool DoLoadingStrings(TZunIniFile& AIniFile) override;
  // Writes every enrolled id into "StringRes" in enrolment order; false when
  // a write fails.
  bool DoSavingStrings(TZunIniFile& AIniFile) override;
  void DoLanguageChanged() override;

 private:
  void UpdateApplicationTitle();

  TZunMultiLanguageVars& FStringVars;
  TAppMultiFonts& FFonts;
  TAppConfigs* FConfigs = nullptr;
  TLanguageRefreshList FRefreshList;

  QString FURLForum;
  QString FURLHomePage;
  QString FURLTechnicalSupportEmail;
  QString FURLResourceOnLine;
  QString FURLFocusOnProduct;
  QString FURLOfficialWebsite;
  QString FURLLiveUpdate;
  QString FHelpFile;
  QString FHelpFileIntroduction;
  QString FHelpFileQuickStart;
};

// The program's pack manager over "QuilloStrs.ini" in "Langs".
extern TAppMultiLangs AppLanguages;
