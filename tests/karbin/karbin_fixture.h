#pragma once

// The installer window over a program folder of its own (the shipped packs
// and pictures), a configuration that points it at a loopback server and
// trusts the signing lab's root, and a private PATH whose stand-in "wine"
// records what it was asked to run.

#include <QFile>
#include <QProgressBar>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "karbin/engine/http_download.h"
#include "karbin/engine/download_fixture.h"
#include "karbin/form_qx_main.h"
#include "signature/signing_lab.h"
#include "support/scoped_env.h"
#include "support/scoped_locale.h"
#include "support/temp_tree.h"
#include "widgets/windows/message_box.h"

class KarbinTest : public ::testing::Test {
 protected:
  // Over 1000 KB, so that sizes show a thousands separator.
  static constexpr qint64 kInstallerSize = 1100 * 1024;

  static void SetUpTestSuite();
  static void TearDownTestSuite();

  KarbinTest();
  ~KarbinTest() override;

  // The server offers AContent; the configuration names it, with more lines of
  // section "Karbin" and the language.
  void Serve(const QByteArray& AContent, TLoopbackMode AMode = TLoopbackMode::lmHonour, uint32_t APauseMs = 0);
  void WriteConfig(const QString& AKarbinLines = {}, int ALanguage = -1);
  TFormQXMain& Form();
  // A new window, reading the configuration again.
  void NewForm() { form_.reset(); }
  // The stand-in handler on PATH (absent: nothing runs Windows programs).
  void InstallStandInWine();
  QString StartedFile() const;

  bool WaitIdle(int ATimeoutMs = 20000);
  QString Status() const;
  QString Download() const { return tree.Path("cache/CorvaneInst.exe"); }

  static const QByteArray& Installer() { return installer_; }
  static QByteArray Tampered();

  struct TQuestion {
    QString Text;
    QString Caption;
    quint32 Type;
  };
  std::vector<TQuestion> questions;
  int answer = IDNO;
  QStringList statuses;

  TempTree tree;
  std::unique_ptr<TLoopbackHttpServer> server;

 private:
  ScopedEnv path_;
  ScopedDefaultLocale locale_{QLocale(QLocale::English, QLocale::UnitedStates)};
  std::unique_ptr<TFormQXMain> form_;
  QString karbinLines_;
  int language_ = -1;

  static inline std::unique_ptr<SigningLab> lab_;
  static inline QByteArray installer_;
};
