#pragma once

#include "support/fs_fixtures.h"
#include "support/temp_tree.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// What one run of quillo-cli left behind.
struct CliRun {
  int exitCode = -1;
  bool crashed = false;
  QByteArray out;
  QByteArray err;

  // stdout as a JSON object; a test failure when it is not one.
  QJsonObject Json() const;
};

// Runs the real quillo-cli on real temporary trees, with a private program
// folder (QUILLO_PROGRAM_FOLDER) and private temporary, home and XDG folders,
// so that no run reads or cleans anything of the machine.
class CliTest : public ::testing::Test {
protected:
  CliTest();

  CliRun Run(const QStringList& args) const;
  // Starts the program without waiting (for signal tests); the caller owns it.
  class QProcess* Start(const QStringList& args) const;

  // The folder the tests put files into; TempFolder of the runs is tmp.
  QString TreeRoot() const { return tree.Root(); }
  QString DataPath() const { return program.Root() + QStringLiteral("data/"); }

  // A file with native bytes as its name below the tree (parents created).
  QByteArray MakeTreeFile(const QByteArray& relative, const QByteArray& bytes = "x",
                          mode_t mode = 0644) const;
  bool TreeHas(const QByteArray& relative) const;

  QProcessEnvironment environment;
  TempTree program;
  fs_fixtures::CleanTree tree;
  fs_fixtures::CleanTree tmp;
  TempTree home;
};

// Waits (up to ten seconds) until the process has a handler for the signal.
bool WaitUntilCatching(qint64 pid, int signal);

// The strings of a JSON array, as a set.
QSet<QString> StringSet(const QJsonValue& array);
// The paths of every category of a scan report.
QSet<QString> ReportedPaths(const QJsonObject& report);
