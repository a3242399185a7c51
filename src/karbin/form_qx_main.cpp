#include "karbin/form_qx_main.h"

#include <QCloseEvent>
#include <QDir>
#include <QProgressBar>

#include <array>

#include "karbin/engine/http_download.h"
#include "karbin/engine/multi_langs.h"
#include "karbin/installer_check.h"
#include "karbin/installer_start.h"
#include "karbin/progress_text.h"
#include "platform/folders.h"
#include "suite/suite_broadcast.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/controls/label.h"
#include "widgets/windows/message_box.h"
#include "widgets/windows/window_placement.h"
#include "widgets/controls/open_url.h"
#include "widgets/controls/url_label.h"

namespace {

const QString kInstallerName = QStringLiteral("CorvaneInst.exe");

// A path as the user knows it: the home folder as "~".
QString ShortPath(const QString& AFile) {
  const QString home = platform::HomeFolder();
  return !home.isEmpty() && AFile.startsWith(home) ? QStringLiteral("~/") + AFile.mid(home.size()) : AFile;
}

}  // namespace

TKarbinPlaces KarbinPlacesOf(const QString& AProgramFolder) {
  return {AProgramFolder, platform::SettingsFolderOf(AProgramFolder) + QStringLiteral("Config/Config.ini"),
          platform::DownloadFolderOf(AProgramFolder) + kInstallerName};
}

TFormQXMain::TFormQXMain(const TKarbinPlaces& APlaces, QWidget* AParent)
    : QWidget(AParent), Asker(ShowMessageBox), FPlaces(APlaces), FConfigured(ReadKarbinSettings(APlaces.ConfigFile)),
      FSettings(FConfigured) {
  setObjectName(QStringLiteral("FormQXMain"));
  FCheck = new TInstallerCheck(this);
  CreateControls();
  WireDownload();
  FormCreate();
}

TFormQXMain::~TFormQXMain() {
  // The transfer ends before the controls its events would update go.
  HttpDownload->OnProcess = nullptr;
  HttpDownload->OnFileCompleted = nullptr;
  HttpDownload->OnStopped = nullptr;
  HttpDownload->OnError = nullptr;
  delete HttpDownload;
  HttpDownload = nullptr;
}

void TFormQXMain::FormCreate() {
  SetupSkin();
  ApplyTexts();  // the frame's buttons exist now: their names too
  LoadLanguage();
  btnStart->setFocus(Qt::OtherFocusReason);
}

void TFormQXMain::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (FCentred) return;
  FCentred = true;
  CentreOnScreen(this);
}

void TFormQXMain::WireDownload() {
  HttpDownload->SetResumeBroken(true);
  HttpDownload->SetLoopbackPort(FSettings.LoopbackPort);
  HttpDownload->OnProcess = [this](TZunHttpDownload*, qint32, qint32, const QString&, const QString&,
                                   quint32 ACurrent, quint32 ATotal, quint32) {
    HttpDownloadProcess(ACurrent, ATotal);
  };
  HttpDownload->OnFileCompleted = [this](TZunHttpDownload*, qint32, qint32, const QString&, const QString& AFile,
                                         quint32) { HttpDownloadFileCompleted(AFile); };
  HttpDownload->OnStopped = [this](TZunHttpDownload*) { HttpDownloadStopped(); };
  HttpDownload->OnError = [this](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32 ACode,
                                 bool&) { HttpDownloadError(ACode); };
}

void TFormQXMain::btnStartClick() {
  // The focus goes from the button that goes to the link that takes its
  // place, and back (ShowStartButton).
  const bool focused = btnStart->hasFocus();
  btnStart->hide();
  pbProcess->setRange(0, 100);
  pbProcess->setValue(0);
  pbProcess->show();
  lblCancel->show();
  if (focused) lblCancel->setFocus(Qt::OtherFocusReason);
  SetStatus(Text("String.Process.Start"));
  // An installed program keeps its download in the user's cache folder,
  // which may not exist yet.
  QDir().mkpath(QFileInfo(FPlaces.DownloadFile).absolutePath());
  HttpDownload->DownloadFile(FSettings.InstallerUrl, FPlaces.DownloadFile);
}

void TFormQXMain::HttpDownloadProcess(quint32 ACurrentSize, quint32 ATotalSize) {
  const TDownloadProgress progress = DownloadProgressOf(*MultiLangs, ACurrentSize, ATotalSize);
  SetStatus(progress.Status);
  if (progress.Percent < 0) {
    pbProcess->setRange(0, 0);  // no length: a busy bar
    return;
  }
  pbProcess->setRange(0, 100);
  pbProcess->setValue(progress.Percent);
}

bool TFormQXMain::Checking() const { return FCheck->Running(); }

void TFormQXMain::HttpDownloadFileCompleted(const QString& ALocalFile) {
  // Nothing to cancel while the installer is checked; the window keeps
  // answering and says what it does.
  lblCancel->hide();
  SetStatus(Text("String.Process.Checking"));
  FCheck->Start(
      ALocalFile, FSettings.Policy(), [this] { SetStatus(Text("String.Process.Starting")); },
      [this, ALocalFile](const TInstallerStart& AStart) { InstallerChecked(ALocalFile, AStart); });
}

void TFormQXMain::InstallerChecked(const QString& ALocalFile, const TInstallerStart& AStart) {
  if (!isVisible()) return;  // closed while checking: nothing was started
  lblCancel->show();
  if (!AStart.Verified()) {
    SetStatus(ErrorText(AStart.SignatureCode));
    return;
  }
  FLastStart = AStart.Start;
  if (AStart.Start == platform::ProgramStart::psNoHandler) {
    // The download is over; its bar makes room for the status's second line.
    pbProcess->hide();
    SetStatus(MultiLangs->FormatString(QStringLiteral("String.Process.NoHandler"),
                                       std::array{FormatArg::Text(ShortPath(ALocalFile))}));
    return;
  }
  close();
}

void TFormQXMain::HttpDownloadStopped() { SetStatus(Text("String.Process.Cancelled")); }

void TFormQXMain::HttpDownloadError(quint32 AErrorCode) { SetStatus(ErrorText(AErrorCode)); }

QString TFormQXMain::ErrorText(quint32 ACode) const {
  return MultiLangs->FormatString(QStringLiteral("String.Process.Error"), std::array{FormatArg::Int(qint32(ACode))});
}

void TFormQXMain::lblCancelClick() {
  if (HttpDownload->Busy()) {
    if (!AskQuestion(QStringLiteral("String.MsgText.CancelQuery"))) return;
    ShowStartButton();
    HttpDownload->Stop();
    return;
  }
  ShowStartButton();
}

void TFormQXMain::ShowStartButton() {
  const bool focused = lblCancel->hasFocus();
  pbProcess->hide();
  lblCancel->hide();
  btnStart->show();
  if (focused) btnStart->setFocus(Qt::OtherFocusReason);
}

void TFormQXMain::EndNow() {
  FEnding = true;
  close();
}

void TFormQXMain::closeEvent(QCloseEvent* AEvent) {
  // Closing while the installer is checked means it is not wanted any more.
  FCheck->Abandon();
  if (HttpDownload->Busy()) {
    if (!FEnding && !AskQuestion(QStringLiteral("String.MsgText.CloseQuery"))) {
      AEvent->ignore();
      return;
    }
    HttpDownload->Stop();
  }
  AEvent->accept();
}

// A language file names the home page: only a web address is opened, never a
// program, a local file or another scheme a desktop handler might run.
void TFormQXMain::lblHomeClick() {
  if (const std::optional<QString> address = WebAddress(FSettings.HomeUrl))
    OpenLinkAddress(*address, lblHome->UrlOpener);
}

bool TFormQXMain::AskQuestion(const QString& ATextKey) {
  const int answer = Asker(this, MultiLangs->GetString(ATextKey), Text("String.MsgTitle.Question"), FLanguageID,
                           MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  return answer == IDYES;
}

void TFormQXMain::WndProc(const TBroadcast& AMessage) {
  if (const std::optional<quint16> language = LanguageOfBroadcast(AMessage)) SelectLanguage(*language);
}

void TFormQXMain::SetStatus(const QString& AText) {
  lblText->SetCaption(AText);
  if (OnStatus) OnStatus(AText);
}

QString TFormQXMain::Text(const char* AKey) const { return MultiLangs->GetString(QString::fromLatin1(AKey)); }
