// The window's texts and fonts: built-in English, then the language file.


#include "karbin/engine/multi_langs.h"
#include "karbin/form_qx_main.h"
#include "profile/ini_file.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/controls/label.h"
#include "widgets/text/qfont_target.h"
#include "widgets/skin/skin_manager.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/window_access_keys.h"

namespace {

// The right edge the Cancel link keeps whatever its caption's width.
constexpr int kCancelRight = 393;

// One built-in text and the key it goes under; both are plain Latin-1, because
// MultiLangsMakeDefault reads them with fromLatin1.
struct TKeyText {
  const char* Key;
  const char* Text;
};

// Texts without a setting behind them.
constexpr TKeyText kDefaultTexts[] = {
    {"String.Copyright", "Copyright #(C) 2009-2025 Corvane"},
    {"String.Button.Yes", "Yes"},
    {"String.Button.No", "No"},
    {"String.Button.Ok", "OK"},
    {"String.Button.Cancel", "Cancel"},
    {"String.Button.Apply", "Apply"},
    {"String.MsgTitle.Information", "Information"},
    {"String.MsgTitle.Question", "Question"},
    {"String.MsgTitle.Warning", "Warning"},
    {"String.MsgTitle.Failure", "Failure"},
    {"String.MsgTitle.Error", "Error"},
    {"String.MsgTitle.Critical", "Critical"},
    {"String.MsgText.CancelQuery", "Downloading is in progress.#NAre you sure you want to cancel?"},
    {"String.MsgText.CloseQuery", "Downloading is in progress.#NAre you sure you want to close?"},
    {"String.NA", "N/A"},
    {"String.Process.Start", "Start downloading..."},
    {"String.Process.Downloading", "%d %% has been Downloaded. (%3.0n / %3.0n KB)"},
    {"String.Process.Received", "%3.0n KB has been Downloaded."},
    {"String.Process.Completed", "Completed."},
    {"String.Process.Cancelled", "Cancelled."},
    {"String.Process.Error", "Error(%d)."},
    {"String.Process.NoHandler", "No program here can start %s."},
    {"String.Process.Checking", "Checking the installer's signature..."},
    {"String.Process.Starting", "Starting the installer..."},
    {"FormQXMain.Caption", "Corvane Maintra Online Installer"},
    {"FormQXMain.SkinMgr.Title.Text", "Corvane Maintra Online Installer"},
    {"FormQXMain.lblTitle.Caption", "Corvane Maintra"},
    {"FormQXMain.lblDesc.Caption", "Care for Your PC, Inside and Out."},
    {"FormQXMain.lblHome.Caption", "Homepage"},
    {"FormQXMain.lblText.Caption", "Please click \"Start !\" to download and install Corvane Maintra."},
    {"FormQXMain.lblCancel.Caption", "Cancel"},
    {"FormQXMain.btnStart.Caption", "Start !"},
    {"FormQXMain.SkinMgr.BtnMin.Name", "Minimize"},
    {"FormQXMain.SkinMgr.BtnClose.Name", "Close"},
};

// Copies a language font onto a control's font and colour.
TZunFont WithLangFont(const TZunLangFont& AFont, TZunFont AInto) {
  // AInto is a copy: the target writes into its font and colour, and whatever ApplyTo leaves
  // untouched keeps the control's value.
  TQFontTarget target(AInto.Font, &AInto.Color);
  AFont.ApplyTo(target);
  return AInto;
}

}  // namespace

// The language ID is Language in section [LANGUAGE] of the configuration; when it is missing, 0 is
// read and Langs/0/ is used.
void TFormQXMain::LoadLanguage() {
  const TZunIniFile config(FPlaces.ConfigFile);
  SelectLanguage(quint16(config.ReadInteger(QStringLiteral("LANGUAGE"), QStringLiteral("Language"), 0)));
}

// Also reached from WndProc on a broadcast. ID 3 gives ProgramFolder + "Langs/3/Karbin.ini", with
// the folder string joined as it is.
void TFormQXMain::SelectLanguage(quint16 ALanguageID) {
  FLanguageID = ALanguageID;
  FLanguageFile = FPlaces.ProgramFolder + QStringLiteral("Langs/") + QString::number(ALanguageID) +
                  QStringLiteral("/Karbin.ini");
  MultiLangs->LoadLanguageFile(FLanguageFile);
}

// Registers what any language file may override: the built-in addresses under String.URL keys,
// every text of kDefaultTexts, and four fonts.
void TFormQXMain::MultiLangsMakeDefault(TZunMultiLangs* ASender) {
  const TKarbinSettings builtIn = DefaultKarbinSettings();
  ASender->AddString(QStringLiteral("String.URL.Home"), builtIn.HomeUrl);
  ASender->AddString(QStringLiteral("String.URL.INST"), builtIn.InstallerUrl);
  for (const TKeyText& entry : kDefaultTexts)
    ASender->AddString(QString::fromLatin1(entry.Key), QString::fromLatin1(entry.Text));
  const TZunFontStyles bold{.Bold = true};
  // Fonts 0 to 3 are given to the skin title (white, 0xFFFFFF), the big title, the description and
  // the Start button; the other three are colour 0.
  ASender->AddFont(0, QStringLiteral("Tahoma"), 0xFFFFFF, 10, bold);
  ASender->AddFont(1, QStringLiteral("Tahoma"), 0, 12, bold);
  ASender->AddFont(2, QStringLiteral("Tahoma"), 0, 10, {});
  ASender->AddFont(3, QStringLiteral("Tahoma"), 0, 10, bold);
  ASender->AssignFont(QStringLiteral("FormQXMain.SkinMgr.Title.Font"), 0);
  ASender->AssignFont(QStringLiteral("FormQXMain.lblTitle.Font"), 1);
  ASender->AssignFont(QStringLiteral("FormQXMain.lblDesc.Font"), 2);
  ASender->AssignFont(QStringLiteral("FormQXMain.btnStart.Font"), 3);
}

// Fonts first, then the settings are rebuilt from FConfigured, not from FSettings, so addresses of
// an earlier language never carry over. ApplyTexts runs last, so the Home tooltip shows the new
// HomeUrl.
void TFormQXMain::MultiLangsLanguageChanged(TZunMultiLangs* /*ASender*/) {
  ApplyFonts();
  FSettings = WithLanguageAddresses(FConfigured, *MultiLangs);
  ApplyTexts();
}

// A key without a font leaves that control's current font as it is.
void TFormQXMain::ApplyFonts() {
  if (const TZunLangFont* font = MultiLangs->GetFont(QStringLiteral("FormQXMain.SkinMgr.Title.Font"))) {
    const TZunFont title = WithLangFont(*font, TZunFont{SkinMgr->Title().Font(), SkinMgr->Title().Color()});
    SkinMgr->Title().SetFont(title.Font);
    SkinMgr->Title().SetColor(title.Color);
  }
  if (const TZunLangFont* font = MultiLangs->GetFont(QStringLiteral("FormQXMain.lblTitle.Font")))
    lblTitle->SetFont(WithLangFont(*font, lblTitle->Font()));
  if (const TZunLangFont* font = MultiLangs->GetFont(QStringLiteral("FormQXMain.lblDesc.Font")))
    lblDesc->SetFont(WithLangFont(*font, lblDesc->Font()));
  if (const TZunLangFont* font = MultiLangs->GetFont(QStringLiteral("FormQXMain.btnStart.Font")))
    btnStart->SetFont(WithLangFont(*font, btnStart->Font()));
}

// Runs once in FormCreate before any language loads, and again after each language change.
void TFormQXMain::ApplyTexts() {
  setWindowTitle(Text("FormQXMain.Caption"));
  SkinMgr->Title().SetText(Text("FormQXMain.SkinMgr.Title.Text"));
  lblTitle->SetCaption(Text("FormQXMain.lblTitle.Caption"));
  lblDesc->SetCaption(Text("FormQXMain.lblDesc.Caption"));
  lblCopyright->SetCaption(Text("String.Copyright"));
  lblHome->SetCaption(Text("FormQXMain.lblHome.Caption"));
  lblHome->setToolTip(FSettings.HomeUrl);
  lblText->SetCaption(Text("FormQXMain.lblText.Caption"));
  lblCancel->SetCaption(Text("FormQXMain.lblCancel.Caption"));
  // The move uses the width the link has after its new caption: with a width of 32 it goes to x
  // 361, with 50 to x 343, and the right edge stays at 393.
  lblCancel->move(kCancelRight - lblCancel->width(), lblCancel->y());
  btnStart->SetCaption(Text("FormQXMain.btnStart.Caption"));
  // Runs after every caption is set, since access keys come from the captions.
  AssignAccessKeys(this);
  // The frame's picture buttons, named for screen readers by what they do.
  if (QWidget* button = SkinMgr->CmdButton(TSMButtonKind::Minimize))
    button->setAccessibleName(Text("FormQXMain.SkinMgr.BtnMin.Name"));
  if (QWidget* button = SkinMgr->CmdButton(TSMButtonKind::Close))
    button->setAccessibleName(Text("FormQXMain.SkinMgr.BtnClose.Name"));
  // Named after the window title set at the start of this call, so the icon follows the language
  // too.
  if (QWidget* icon = SkinMgr->IconButton()) icon->setAccessibleName(windowTitle());
}
