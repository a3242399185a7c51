// The installer's download flow against a loopback server: the installer is
// started only once its signature checks out; cancel, close, errors, resume.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressBar>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include "karbin/installer_start.h"
#include "karbin/karbin_fixture.h"
#include "platform/code_signature.h"
#include "platform/program_file.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/url_label.h"

namespace {

namespace result = platform::signature_result;

constexpr quint32 kQuestionType = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

// Long enough for a stand-in that was wrongly started to have written.
void Settle() {
  SpinUntil([] { return false; }, 300);
}

TEST_F(KarbinTest, VerifiedInstallerIsStartedFromAPrivateCopyAndTheWindowCloses) {
  InstallStandInWine();
  Serve(Installer());
  Form().btnStartClick();
  EXPECT_FALSE(Form().btnStart->isVisible());
  EXPECT_TRUE(Form().pbProcess->isVisible());
  ASSERT_TRUE(WaitIdle());
  ASSERT_TRUE(SpinUntil([this] { return !StartedFile().isEmpty(); }, 5000));

  // What ran is a copy in a folder only this user may enter, never the
  // download, whose name anyone with access to its folder could swap.
  const QFileInfo started(StartedFile());
  EXPECT_NE(started.absoluteFilePath(), Download());
  EXPECT_FALSE(started.isSymLink());
  EXPECT_EQ(QFileInfo(started.absolutePath()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile copy(started.absoluteFilePath());
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), Installer());
  EXPECT_TRUE(platform::IsExecutable(started.absoluteFilePath()));
  EXPECT_EQ(tree.Read("cache/CorvaneInst.exe"), Installer());
  EXPECT_FALSE(platform::IsExecutable(Download()));
  QFile::remove(started.absoluteFilePath());
  QDir().rmdir(started.absolutePath());
  EXPECT_EQ(Form().LastStart(), platform::ProgramStart::psStarted);
  EXPECT_FALSE(Form().isVisible());
  EXPECT_TRUE(questions.empty());
  ASSERT_FALSE(statuses.isEmpty());
  EXPECT_EQ(statuses.first(), QStringLiteral("Start downloading..."));
  // The last progress: all of it, with the thousands separator.
  const QString kilobytes = QLocale(QLocale::English).toString(qRound(Installer().size() / 1024.0));
  ASSERT_EQ(kilobytes.size(), 5);
  const QStringList tail = statuses.mid(statuses.size() - 3);
  EXPECT_EQ(tail, (QStringList{QStringLiteral("100 % has been Downloaded. (%1 / %1 KB)").arg(kilobytes),
                               QStringLiteral("Checking the installer's signature..."),
                               QStringLiteral("Starting the installer...")}))
      << statuses.join(u'|').toStdString();
}

TEST_F(KarbinTest, AnInstallerBehindASymlinkIsNeitherCheckedNorStarted) {
  InstallStandInWine();
  const QString real = tree.Write("elsewhere/CorvaneInst.exe", Installer());
  ASSERT_TRUE(QFile::link(real, Download()));
  WriteConfig();
  const TInstallerStart start = VerifyAndStartInstaller(Download(), Form().Settings().Policy());
  EXPECT_EQ(start.SignatureCode, result::kFileUnreadable);
  EXPECT_TRUE(start.Started.isEmpty());
  Settle();
  EXPECT_TRUE(StartedFile().isEmpty());
  // The check itself does not follow one either.
  EXPECT_EQ(platform::VerifyCodeSignature(Download(), Form().Settings().Policy()), result::kFileUnreadable);
  EXPECT_EQ(platform::VerifyCodeSignature(real, Form().Settings().Policy()), result::kValid);
}

// The check reads the whole file and may wait seconds for the desktop's tool;
// the window keeps answering meanwhile and says what it does.
TEST_F(KarbinTest, TheCheckRunsOffTheWindowsThread) {
  const QString slow = tree.Write("bin/xdg-mime", "#!/bin/sh\n/bin/sleep 1\n");
  QFile::setPermissions(slow, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Serve(Installer());
  QElapsedTimer clock;
  qint64 last = 0, longest = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] {
    longest = std::max(longest, clock.elapsed() - last);
    last = clock.elapsed();
  });
  Form().btnStartClick();
  ASSERT_TRUE(SpinUntil([this] { return !Form().HttpDownload->Busy(); }));
  clock.start();
  beat.start(20);
  EXPECT_TRUE(Form().Checking());
  EXPECT_EQ(Status(), QStringLiteral("Checking the installer's signature..."));
  EXPECT_FALSE(Form().lblCancel->isVisible());
  ASSERT_TRUE(WaitIdle());
  // Three questions to the desktop's tool, a second each.
  EXPECT_GE(clock.elapsed(), 2500);
  EXPECT_LT(longest, 500) << "the window stood still";
  EXPECT_EQ(Form().LastStart(), platform::ProgramStart::psNoHandler);
  EXPECT_TRUE(Form().lblCancel->isVisible());
}

// After an error the Start button is hidden; keys that reach it, as they do
// when nothing else takes the focus, start nothing.
TEST_F(KarbinTest, AHiddenStartButtonTakesNoKeys) {
  Serve(Installer(), TLoopbackMode::lmNotFound);
  Form().btnStartClick();
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(Status(), QStringLiteral("Error(404)."));
  ASSERT_FALSE(Form().btnStart->isVisible());
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(Form().btnStart, key);
    QTest::keyClick(&Form(), key);
  }
  Settle();
  EXPECT_FALSE(Form().HttpDownload->Busy());
  EXPECT_EQ(server->Requests().size(), 1u);
  EXPECT_EQ(Status(), QStringLiteral("Error(404)."));
}

TEST_F(KarbinTest, RefusedInstallerIsNeitherStartedNorExecutable) {
  InstallStandInWine();
  const struct {
    const char* Case;
    QByteArray Body;
    QString KarbinLines;
    quint32 Code;
  } cases[] = {
      {"tampered after signing", Tampered(), {}, result::kBadDigest},
      {"another publisher", Installer(), QStringLiteral("Publisher=Someone Else\r\n"), result::kPublisherMismatch},
      {"not signed at all", MakePeImage(false), {}, result::kNoSignature},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // A copy left executable by an earlier run must not stay so.
    tree.Write("cache/CorvaneInst.exe", "old");
    ASSERT_TRUE(platform::SetExecutable(Download(), true));
    NewForm();
    server.reset();
    WriteConfig(c.KarbinLines);
    Serve(c.Body);
    Form().btnStartClick();
    ASSERT_TRUE(WaitIdle());
    Settle();
    EXPECT_EQ(Status(), QStringLiteral("Error(%1).").arg(qint32(c.Code)));
    EXPECT_TRUE(StartedFile().isEmpty());
    EXPECT_FALSE(platform::IsExecutable(Download()));
    EXPECT_TRUE(Form().isVisible());
    Form().lblCancelClick();
  }
}

TEST_F(KarbinTest, WithoutAHandlerTheStatusLineSaysSo) {
  Serve(Installer());
  Form().btnStartClick();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Form().LastStart(), platform::ProgramStart::psNoHandler);
  EXPECT_EQ(Status(), QStringLiteral("No program here can start %1.").arg(Download()));
  EXPECT_TRUE(Form().isVisible());
  // The path may take a second line: it stays inside the window, where the
  // bar was.
  EXPECT_FALSE(Form().pbProcess->isVisible());
  EXPECT_LE(Form().lblText->geometry().right(), 32 + 369);
  EXPECT_LE(Form().lblText->geometry().bottom(), 246);
  EXPECT_EQ(tree.Read("cache/CorvaneInst.exe"), Installer());
}

TEST_F(KarbinTest, ServerErrorsShowTheirCodeUntilCancel) {
  const struct {
    TLoopbackMode Mode;
    const char* Status;
  } cases[] = {
      {TLoopbackMode::lmNotFound, "Error(404)."},
      // The transfer ends short of its (unknown) length: no code of its own.
      {TLoopbackMode::lmNoLength, "Error(-1)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Status);
    NewForm();
    server.reset();
    Serve(Installer(), c.Mode);
    Form().btnStartClick();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(), QString::fromLatin1(c.Status));
    // Failed: the bar and the Cancel link stay, Start stays hidden.
    EXPECT_TRUE(Form().pbProcess->isVisible());
    EXPECT_TRUE(Form().lblCancel->isVisible());
    EXPECT_FALSE(Form().btnStart->isVisible());
    Form().lblCancelClick();
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(Form().btnStart->isVisible());
    EXPECT_FALSE(Form().pbProcess->isVisible());
    EXPECT_EQ(Status(), QString::fromLatin1(c.Status));
  }
}

TEST_F(KarbinTest, NoLengthShowsKilobytesAndABusyBar) {
  Serve(Installer(), TLoopbackMode::lmNoLength, 50);
  Form().btnStartClick();
  ASSERT_TRUE(SpinUntil([this] { return Status().endsWith(QStringLiteral("KB has been Downloaded.")); }));
  EXPECT_EQ(Form().pbProcess->maximum(), 0);
  Form().HttpDownload->Stop();
}

// From the keyboard: the window opens with the focus on Start, which shows
// it; Tab goes to the home link and back; Space starts, the focus moves to
// the Cancel link, Return on it cancels and the focus is back on Start,
// whose Return starts again.
TEST_F(KarbinTest, KeysStartAndCancelWhereTheFocusIs) {
  Serve(Installer(), TLoopbackMode::lmHonour, 40);
  TFormQXMain& form = Form();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const auto press = [](int AKey) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(AKey)); };
  ASSERT_EQ(QApplication::focusWidget(), form.btnStart);
  EXPECT_TRUE(form.btnStart->DrawFocused());
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form.lblHome);
  press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.btnStart);

  press(Qt::Key_Space);
  EXPECT_TRUE(form.HttpDownload->Busy());
  ASSERT_EQ(QApplication::focusWidget(), form.lblCancel);
  answer = IDYES;
  press(Qt::Key_Return);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_FALSE(form.HttpDownload->Busy());
  ASSERT_EQ(QApplication::focusWidget(), form.btnStart);
  press(Qt::Key_Return);
  EXPECT_TRUE(form.HttpDownload->Busy());
  form.HttpDownload->Stop();
}

TEST_F(KarbinTest, CancelAsksAndYesStopsSoThatStartResumes) {
  InstallStandInWine();
  Serve(Installer(), TLoopbackMode::lmHonour, 40);
  Form().btnStartClick();
  ASSERT_TRUE(SpinUntil([this] { return QFileInfo(Download()).size() > 128 * 1024; }));

  answer = IDNO;
  Form().lblCancelClick();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].Text, QStringLiteral("Downloading is in progress.\nAre you sure you want to cancel?"));
  EXPECT_EQ(questions[0].Caption, QStringLiteral("Question"));
  EXPECT_EQ(questions[0].Type, kQuestionType);
  EXPECT_TRUE(Form().HttpDownload->Busy());
  EXPECT_TRUE(Form().lblCancel->isVisible());

  answer = IDYES;
  Form().lblCancelClick();
  EXPECT_FALSE(Form().HttpDownload->Busy());
  EXPECT_EQ(Status(), QStringLiteral("Cancelled."));
  EXPECT_TRUE(Form().btnStart->isVisible());
  EXPECT_FALSE(Form().pbProcess->isVisible());
  const qint64 kept = QFileInfo(Download()).size();
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, Installer().size());

  server->SetMode(TLoopbackMode::lmHonour);
  Form().btnStartClick();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(tree.Read("cache/CorvaneInst.exe"), Installer());
  ASSERT_TRUE(SpinUntil([this] { return !StartedFile().isEmpty(); }, 5000));
  const std::vector<TLoopbackRequest> requests = server->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[1].RangeStart.has_value());
  EXPECT_GT(*requests[1].RangeStart, 0u);
}

TEST_F(KarbinTest, ClosingDuringADownloadAsksAndAfterAnErrorDoesNot) {
  Serve(Installer(), TLoopbackMode::lmHonour, 40);
  Form().btnStartClick();
  ASSERT_TRUE(SpinUntil([this] { return QFileInfo(Download()).size() > 0; }));
  answer = IDNO;
  EXPECT_FALSE(Form().close());
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].Text, QStringLiteral("Downloading is in progress.\nAre you sure you want to close?"));
  EXPECT_EQ(questions[0].Type, kQuestionType);
  EXPECT_TRUE(Form().isVisible());
  EXPECT_TRUE(Form().HttpDownload->Busy());
  answer = IDYES;
  EXPECT_TRUE(Form().close());
  EXPECT_FALSE(Form().HttpDownload->Busy());
  // The partial file stays for the next start.
  EXPECT_TRUE(QFile::exists(Download() + QStringLiteral(".rb")));

  server->SetMode(TLoopbackMode::lmNotFound);
  Form().show();
  Form().btnStartClick();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Status(), QStringLiteral("Error(404)."));
  EXPECT_TRUE(Form().close());
  EXPECT_EQ(questions.size(), 2u);
}

TEST_F(KarbinTest, TheWindowCanGoInTheMiddleOfADownload) {
  Serve(Installer(), TLoopbackMode::lmHonour, 40);
  Form().btnStartClick();
  ASSERT_TRUE(SpinUntil([this] { return QFileInfo(Download()).size() > 64 * 1024; }));
  const int shown = statuses.size();
  NewForm();
  SpinUntil([] { return false; }, 200);
  EXPECT_EQ(statuses.size(), shown);
  EXPECT_TRUE(QFile::exists(Download() + QStringLiteral(".rb")));
}

}  // namespace
