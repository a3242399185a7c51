#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "karbin/karbin_settings.h"
#include "platform/program_file.h"

class QProgressBar;
class TZunHttpDownload;
class TZunImage;
class TZunLabel;
class TZunMultiLangs;
class TZunSkinManager;
class TZunURLLabel;
struct TBroadcast;
namespace karbin {
class TZunImageButton;
}

// Where the window finds and keeps its files.
struct TKarbinPlaces {
  QString ProgramFolder;  // Langs/ and art/
  QString ConfigFile;     // Config/Config.ini
  QString DownloadFile;   // the installer; its resume record beside it
};
// The places of the running program: the download goes to the program folder
// when the user may write there, else to the user's cache folder.
TKarbinPlaces KarbinPlacesOf(const QString& AProgramFolder);

// The installer's window: logo, product texts, home page link, status line,
// Start, and while downloading a progress bar and a Cancel link. Start
// downloads the installer; a complete one is checked for its publisher's code
// signature and started, and the window closes.
class TInstallerCheck;
struct TInstallerStart;

class TFormQXMain : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 434;
  static constexpr int kClientHeight = 288;

  explicit TFormQXMain(const TKarbinPlaces& APlaces, QWidget* AParent = nullptr);
  ~TFormQXMain() override;

  quint16 LanguageID() const { return FLanguageID; }
  QString LanguageFile() const { return FLanguageFile; }
  const TKarbinSettings& Settings() const { return FSettings; }
  const TKarbinPlaces& Places() const { return FPlaces; }
  // The last start of a verified installer.
  platform::ProgramStart LastStart() const { return FLastStart; }
  // A downloaded installer is being checked (and started) off this thread.
  bool Checking() const;

  // A message of the suite's broadcast: a language change switches the
  // texts to that language's file when it exists; anything else is ignored.
  void WndProc(const TBroadcast& AMessage);

  // The questions; ShowMessageBox unless replaced (tests answer here).
  using TAsker = std::function<int(QWidget* AOwner, const QString& AText, const QString& ACaption,
                                   quint16 ALanguageId, quint32 AType)>;
  TAsker Asker;
  // Every new status line text, as it is shown.
  std::function<void(const QString&)> OnStatus;

  // The system ends the program (a signal, the session's end): a download
  // stops without a question, its resume record keeping what arrived, an
  // installer under check is not started, and the window closes.
  void EndNow();

  void btnStartClick();
  void lblCancelClick();
  void lblHomeClick();

  TZunImage* imgLogo = nullptr;
  TZunLabel* lblTitle = nullptr;
  TZunLabel* lblDesc = nullptr;
  TZunLabel* lblCopyright = nullptr;
  TZunURLLabel* lblHome = nullptr;
  TZunLabel* lblText = nullptr;
  TZunURLLabel* lblCancel = nullptr;
  QProgressBar* pbProcess = nullptr;
  karbin::TZunImageButton* btnStart = nullptr;
  TZunSkinManager* SkinMgr = nullptr;
  TZunMultiLangs* MultiLangs = nullptr;
  TZunHttpDownload* HttpDownload = nullptr;

 protected:
  // FormCloseQuery: closing during a download asks first.
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

 private:
  void CreateControls();
  void FormCreate();
  void SetupSkin();
  void LoadLanguage();
  void SelectLanguage(quint16 ALanguageID);
  void MultiLangsMakeDefault(TZunMultiLangs* ASender);
  void MultiLangsLanguageChanged(TZunMultiLangs* ASender);
  void ApplyFonts();
  void ApplyTexts();
  void WireDownload();
  void HttpDownloadProcess(quint32 ACurrentSize, quint32 ATotalSize);
  void HttpDownloadFileCompleted(const QString& ALocalFile);
  void HttpDownloadStopped();
  void HttpDownloadError(quint32 AErrorCode);
  void InstallerChecked(const QString& ALocalFile, const TInstallerStart& AStart);
  bool AskQuestion(const QString& ATextKey);
  void ShowStartButton();
  void SetStatus(const QString& AText);
  QString Text(const char* AKey) const;
  QString ErrorText(quint32 ACode) const;

  TKarbinPlaces FPlaces;
  TKarbinSettings FConfigured;  // read once: the configuration over the built-in values
  TKarbinSettings FSettings;    // with the current language's addresses
  quint16 FLanguageID = 0;
  QString FLanguageFile;
  platform::ProgramStart FLastStart = platform::ProgramStart::psFailed;
  TInstallerCheck* FCheck = nullptr;
  bool FCentred = false;
  bool FEnding = false;
};
