/*
 * Test fixture for the installer window. It gives each test a private program folder and PATH, a
 * configuration file and a lazily built window whose questions and status lines are recorded. The
 * signing lab and the signed installer are built once per suite and shared by every test through
 * static members. `Serve` starts the loopback server before it rewrites the configuration, because
 * only a running server adds the download URL and port. The destructor drops the window before the
 * server.
 */
#include "karbin/karbin_fixture.h"

#include <QDir>

#include "karbin/form_qx_main.h"
#include "widgets/controls/label.h"

// Signs a padded image of kInstallerSize bytes with the lab's publisher. A failed signing leaves
// an empty array, which the constructor's EXPECT_FALSE then reports in every test.
void KarbinTest::SetUpTestSuite() {
  lab_ = std::make_unique<SigningLab>();
  installer_ = lab_->Sign(MakePaddedPeImage(kInstallerSize), lab_->Publisher()).value_or(QByteArray());
}

void KarbinTest::TearDownTestSuite() { lab_.reset(); }

QByteArray KarbinTest::Tampered() {
  QByteArray bytes = installer_;
  // XOR with 0x5A flips bits in one byte of the signed code section, so the signature no longer
  // matches the content while the file keeps its size and layout.
  bytes[qsizetype(kCodeSectionOffset) + 16] = char(bytes[qsizetype(kCodeSectionOffset) + 16] ^ 0x5A);
  return bytes;
}

KarbinTest::KarbinTest() : path_("PATH", nullptr) {
  // Writing an empty placeholder into each folder makes bin, prog/Config and cache exist before
  // anything else uses them.
  tree.Write("bin/.keep", {});
  tree.Write("prog/Config/.keep", {});
  tree.Write("cache/.keep", {});
  ::setenv("PATH", tree.Path("bin").toUtf8().constData(), 1);
  // Loading a language file writes its "Selected": copies, not the sources.
  for (const char* id : {"1031", "1033", "2052"}) {
    QFile source(QStringLiteral(KARBIN_LANGS_SOURCE_DIR "/%1/Karbin.ini").arg(QLatin1String(id)));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    tree.Write(QStringLiteral("prog/Langs/%1/Karbin.ini").arg(QLatin1String(id)), source.readAll());
  }
  // The pictures are linked rather than copied, since the window only reads them.
  QFile::link(QStringLiteral(QUILLO_ART_SOURCE_DIR), tree.Path("prog/art"));
  EXPECT_FALSE(installer_.isEmpty());
}

KarbinTest::~KarbinTest() {
  // The form stops its download before the server goes.
  form_.reset();
  server.reset();
}

// Each reply keeps what the mode's own handler answers and adds only a pause of APauseMs per
// block, so tests can catch a download while it is running.
void KarbinTest::Serve(const QByteArray& AContent, TLoopbackMode AMode, uint32_t APauseMs) {
  server = std::make_unique<TLoopbackHttpServer>(TLoopbackBody::FromBytes(AContent.toStdString()), AMode);
  const TLoopbackHttpServer::THandler base = TLoopbackHttpServer::HandlerOf(AMode);
  server->SetHandler([base, APauseMs](const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
    TLoopbackReply reply = base(ARequest, ABody);
    reply.BlockPauseMs = APauseMs;
    return reply;
  });
  // Rewrites the configuration with the last lines and language given, now that a server exists
  // and its port can be named.
  WriteConfig(karbinLines_, language_);
}

void KarbinTest::WriteConfig(const QString& AKarbinLines, int ALanguage) {
  karbinLines_ = AKarbinLines;
  language_ = ALanguage;
  // The first of a repeated key counts: the lines given come first.
  QString text = QStringLiteral("[Karbin]\r\n") + AKarbinLines +
                 QStringLiteral("TrustRoots=%1\r\nPublisher=%2\r\n")
                     .arg(lab_->RootFile(), QString::fromLatin1(SigningLab::kPublisherName));
  // Without a server the configuration names no InstallerURL or LoopbackPort.
  if (server) {
    text += QStringLiteral("InstallerURL=http://127.0.0.1/software/downloads/Corvane.exe\r\nLoopbackPort=%1\r\n")
                .arg(server->Port());
  }
  // A negative ALanguage, the default, leaves out the LANGUAGE section entirely.
  if (ALanguage >= 0) text += QStringLiteral("[LANGUAGE]\r\nLanguage=%1\r\n").arg(ALanguage);
  tree.Write("prog/Config/Config.ini", text.toUtf8());
}

// Built on first use, so a test can call Serve or WriteConfig before the window reads the
// configuration; NewForm only resets the pointer, and the next call builds a fresh window.
TFormQXMain& KarbinTest::Form() {
  if (!form_) {
    form_ = std::make_unique<TFormQXMain>(
        TKarbinPlaces{tree.Path("prog/"), tree.Path("prog/Config/Config.ini"), Download()});
    // Replaces the message box: every question is recorded and answered with `answer`, which is
    // IDNO unless the test sets it.
    form_->Asker = [this](QWidget*, const QString& AText, const QString& ACaption, quint16, quint32 AType) {
      questions.push_back({AText, ACaption, AType});
      return answer;
    };
    form_->OnStatus = [this](const QString& AText) { statuses.append(AText); };
    form_->show();
  }
  return *form_;
}

void KarbinTest::InstallStandInWine() {
  const QString script = tree.Write("bin/wine", ("#!/bin/sh\nprintf '%s' \"$1\" > '" +
                                                 tree.Path("started.txt") + "'\n").toUtf8());
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString KarbinTest::StartedFile() const {
  return QFile::exists(tree.Path("started.txt")) ? QString::fromUtf8(tree.Read("started.txt")) : QString();
}

// Idle means both the transfer and the signature check have finished, since the check runs after
// the download ends.
bool KarbinTest::WaitIdle(int ATimeoutMs) {
  return SpinUntil([this] { return !Form().HttpDownload->Busy() && !Form().Checking(); }, ATimeoutMs);
}

// Gives an empty string before the window exists rather than building it.
QString KarbinTest::Status() const { return form_ ? form_->lblText->Caption() : QString(); }
