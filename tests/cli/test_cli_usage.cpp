#include "cli_fixture.h"

#include <QFileInfo>

// Every malformed command line ends with exit code 2, a message on standard
// error and nothing on standard output, before anything is scanned.
TEST_F(CliTest, UsageErrorsExitTwo) {
  const QList<QStringList> cases = {
      {},
      {"frobnicate"},
      {"scan", "--categories", "11"},
      {"scan", "--categories", "0,x"},
      {"scan", "--categories"},
      {"scan", "--all", "--recommended"},
      {"scan", "--dir", "/tmp"},  // an extension-scan rule without --ext
      {"scan", "--ext", "--ignore-days", "soon"},
      {"scan", "--ext", "--attr", "HIDDEN;SHINY"},
      {"scan", "--yes"},           // only clean asks
      {"scan", "--list=yes"},
      {"categories", "--list"},
      {"help", "scan"},
      {"schedule", "hourly"},
      {"schedule", "weekly", "--categories", "12"},
      {"schedule", "weekly", "--dir", "/tmp"},
      {"schedule", "weekly", "--yes"},  // the schedule adds it
      {"schedule", "weekly", "--json"},
      {"schedule", "--all"},           // a selection needs a period
      {"schedule", "off", "--all"},
  };
  for (const QStringList& args : cases) {
    SCOPED_TRACE(args.join(u' ').toStdString());
    const CliRun run = Run(args);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
    // Refused before anything is written: no unit, no options file.
    EXPECT_FALSE(QFileInfo::exists(environment.value("XDG_CONFIG_HOME") + "systemd"));
  }
}

TEST_F(CliTest, HelpExitsZero) {
  const CliRun run = Run({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.contains("Usage: quillo-cli"));
  EXPECT_TRUE(run.out.contains("schedule daily|weekly|monthly [SELECTION]"));
}

// A script that forgot --yes gets a refusal, not a clean.
TEST_F(CliTest, CleanWithoutYesRefusesWhenInputIsNoTerminal) {
  MakeTreeFile("a.tmp");
  const CliRun run = Run({"clean", "--ext", "--dir", TreeRoot(), "--ext-entry", ".tmp"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("--yes")) << run.err.toStdString();
  EXPECT_TRUE(TreeHas("a.tmp"));
  EXPECT_FALSE(QFileInfo::exists(DataPath() + "ZQMOptions.xml"));
}
