/*
 * Tests TAppConfigs, which keeps the program's settings under a base folder and reads and writes
 * them in Config/Config.ini through TZunIniFile. The tests cover the defaults and derived paths,
 * and setters that write the file at once. They check that Save writes the full set, that Load
 * parses each key and falls back to defaults on bad text, and that Save stores the current start
 * time so the next instance reads it as the last run.
 */
#include "config/app_configs.h"
#include "profile/ini_file.h"
#include "support/temp_tree.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Reads the raw bytes as UTF-8 so tests can compare the exact text, line endings included.
QString ConfigText(const TempTree& tree) { return QString::fromUtf8(tree.Read("Config/Config.ini")); }

}  // namespace

TEST(AppConfigs, DefaultsAndPaths) {
  TempTree tree;
  TAppConfigs configs(tree.Root());
  EXPECT_EQ(configs.BasePath(), tree.Root());
  EXPECT_EQ(configs.DataPath(), tree.Root() + u"data/"_qs);
  EXPECT_EQ(configs.ConfigFile(), tree.Root() + u"Config/Config.ini"_qs);
  EXPECT_EQ(configs.ApplicationTitle(), u"Quillo"_qs);
  EXPECT_EQ(configs.ApplicationTitleDup(), u"Quillo"_qs);
  EXPECT_EQ(configs.VersionString(), u"1.5.1.1"_qs);
  EXPECT_EQ(configs.LanguageID(), 1033);
  EXPECT_TRUE(configs.AutoUpdate());
  EXPECT_EQ(configs.LastRunTime(), 0);
  EXPECT_GT(configs.CurrentRunTime(), 0);
  // Load returns false when the file is missing and must not create it.
  EXPECT_FALSE(configs.Load());  // no file: defaults stay
  EXPECT_EQ(configs.LanguageID(), 1033);
  EXPECT_FALSE(QFileInfo::exists(configs.ConfigFile()));
}

TEST(AppConfigs, FreshFolderLanguageAssignmentThenSave) {
  TempTree tree;
  TAppConfigs configs(tree.Root());
  configs.SetLanguageID(2052);  // what language loading does at start-up
  // A setter on a fresh folder writes the file at once, holding only its own key, with CRLF line
  // ends.
  EXPECT_EQ(ConfigText(tree), u"[General]\r\nLanguageID=2052\r\n"_qs);
  EXPECT_TRUE(configs.Save());
  TZunIniFile ini(configs.ConfigFile());
  // After Save the General section lists the language, then the version.
  EXPECT_EQ(ini.ReadSection(u"General"_qs), (QStringList{u"LanguageID"_qs, u"Version"_qs}));
  EXPECT_EQ(ini.ReadString(u"General"_qs, u"Version"_qs, {}), u"1.5.1.1"_qs);
  EXPECT_EQ(ini.ReadString(u"Quillo"_qs, u"AutoUpdate"_qs, {}), u"1"_qs);
  // Save stores this run's start time as LastRunTime, the value the next Load reports.
  EXPECT_EQ(ini.ReadString(u"Quillo"_qs, u"LastRunTime"_qs, {}), QString::number(configs.CurrentRunTime()));
  EXPECT_EQ(ini.ReadString(u"Quillo"_qs, u"TempMinAgeHours"_qs, {}), u"24"_qs);  // there to be found
}

TEST(AppConfigs, LoadTable) {
  struct Case {
    const char* file;
    quint16 languageId;
    QString version;
    bool autoUpdate;
    qint64 lastRun;
    qint32 tempMinAgeHours = 24;
  };
  // Section and key names ignore case, "0x804" is read as hex 2052, and 70000 keeps its low 16
  // bits (70000 - 65536 = 4464); spaces around a number are trimmed; letters, trailing junk,
  // overflow and a negative TempMinAgeHours leave the default.
  const Case cases[] = {
      {"[General]\nLanguageID=70000\n", 4464, u"1.5.1.1"_qs, true, 0},  // low 16 bits
      {"[general]\nlanguageid=0x804\nVERSION=1.2\n", 2052, u"1.2"_qs, true, 0},
      {"[Quillo]\nAutoUpdate=yes\n", 1033, u"1.5.1.1"_qs, true, 0},      // not a number: default
      {"[Quillo]\nAutoUpdate=0\nLastRunTime=-42\n", 1033, u"1.5.1.1"_qs, false, -42},
      {"[Quillo]\nLastRunTime=12ab\n[General]\nLanguageID=de\n", 1033, u"1.5.1.1"_qs, true, 0},
      {"[Quillo]\nLastRunTime=99999999999999999999\n", 1033, u"1.5.1.1"_qs, true, 0},  // overflow
      {"[Quillo]\nLastRunTime= 132000000000000000 \n", 1033, u"1.5.1.1"_qs, true, 132000000000000000},
      {"[Quillo]\nTempMinAgeHours=0\n", 1033, u"1.5.1.1"_qs, true, 0, 0},    // the age test off
      {"[quillo]\ntempminagehours=72\n", 1033, u"1.5.1.1"_qs, true, 0, 72},
      {"[Quillo]\nTempMinAgeHours=-1\n", 1033, u"1.5.1.1"_qs, true, 0, 24},  // not "off" by a typo
      {"[Quillo]\nTempMinAgeHours=soon\n", 1033, u"1.5.1.1"_qs, true, 0, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempTree tree;
    tree.Write("Config/Config.ini", c.file);
    TAppConfigs configs(tree.Root());
    // Load returns true whenever the file exists, even when every value in it is rejected.
    EXPECT_TRUE(configs.Load());
    EXPECT_EQ(configs.LanguageID(), c.languageId);
    EXPECT_EQ(configs.VersionString(), c.version);
    EXPECT_EQ(configs.AutoUpdate(), c.autoUpdate);
    EXPECT_EQ(configs.LastRunTime(), c.lastRun);
    EXPECT_EQ(configs.TempMinAgeHours(), c.tempMinAgeHours);
  }
}

TEST(AppConfigs, TwoRunsCarryTheStartTimeOfThePreviousRun) {
  TempTree tree;
  TFileTime firstStart = 0;
  {
    TAppConfigs first(tree.Root());
    first.Load();
    firstStart = first.CurrentRunTime();
    first.Save();
  }
  TFileTime secondStart = 0;
  {
    TAppConfigs second(tree.Root());
    second.Load();
    // Each instance reads as its last run the start time the previous instance saved.
    EXPECT_EQ(second.LastRunTime(), firstStart);
    secondStart = second.CurrentRunTime();
    second.Save();
  }
  TAppConfigs third(tree.Root());
  third.Load();
  EXPECT_EQ(third.LastRunTime(), secondStart);
}

TEST(AppConfigs, VersionAssignmentWritesAtOnceAndKeepsOtherLines) {
  TempTree tree;
  tree.Write("Config/Config.ini", "; mine\r\n[LANGUAGE]\r\nLanguage=1031\r\n");
  TAppConfigs configs(tree.Root());
  configs.SetVersionString(u"2.0"_qs);
  // The version setter keeps the comment and the unknown section as they were and appends the
  // General section at the end.
  EXPECT_EQ(ConfigText(tree), u"; mine\r\n[LANGUAGE]\r\nLanguage=1031\r\n[General]\r\nVersion=2.0\r\n"_qs);
}
