// The window's controls at their places and sizes, and its skin.

#include <QProgressBar>

#include "karbin/engine/http_download.h"
#include "karbin/engine/multi_langs.h"
#include "karbin/form_qx_main.h"
#include "widgets/controls/karbin_image_button.h"
#include "widgets/controls/label.h"
#include "widgets/skin/skin_art.h"
#include "widgets/skin/skin_manager.h"
#include "widgets/text/tahoma_font.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_image.h"
#include "widgets/access/access_roles.h"

namespace {

// The window's background, painted because autoFillBackground is on; SetupSkin makes the labels
// see-through so this colour shows behind their text.
const QColor kFormColor(230, 240, 255);
const QColor kLinkColor(0, 0, 255);

// The label belongs to AParent through Qt's parent, so the window deletes it; its font is set
// before its geometry.
TZunLabel* NewLabel(QWidget* AParent, const char* AName, QRect AGeometry, const TZunFont& AFont) {
  auto* label = new TZunLabel(AParent);
  label->setObjectName(QString::fromLatin1(AName));
  label->SetFont(AFont);
  label->setGeometry(AGeometry);
  return label;
}

// The normal and the hover font are the same underlined 11-size Tahoma in AColor, so pointing at a
// link does not change how it looks.
TZunURLLabel* NewLink(QWidget* AParent, const char* AName, QRect AGeometry, const QColor& AColor) {
  auto* link = new TZunURLLabel(AParent);
  link->setObjectName(QString::fromLatin1(AName));
  QFont font = TahomaFont(11).Font;
  font.setUnderline(true);
  link->SetFont(TZunFont{font, AColor});
  link->SetFontHover(TZunFont{font, AColor});
  link->setGeometry(AGeometry);
  return link;
}

}  // namespace

// Runs from the constructor before WireDownload and FormCreate: HttpDownload must exist before
// WireDownload sets it up. Every caption stays empty here; ApplyTexts fills them in FormCreate.
void TFormQXMain::CreateControls() {
  resize(kClientWidth, kClientHeight);
  // SetupSkin places the Close and Minimize buttons from width(), so they follow this fixed
  // 434-wide client.
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setFont(TahomaFont(11).Font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kFormColor);
  setPalette(palette);
  setAutoFillBackground(true);

  const QString folder = FPlaces.ProgramFolder;
  imgLogo = new TZunImage(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->SetAutoSize(true);
  imgLogo->SetTransparent(true);
  imgLogo->move(32, 48);
  imgLogo->SetPicture(QPixmap::fromImage(ArtImage(folder, QStringLiteral("karbin_logo_128"))));

  lblTitle = NewLabel(this, "lblTitle", QRect(176, 64, 196, 19), TahomaFont(16, true));
  lblDesc = NewLabel(this, "lblDesc", QRect(176, 92, 191, 16), TahomaFont(13));
  lblCopyright = NewLabel(this, "lblCopyright", QRect(176, 136, 59, 13), TahomaFont(11));
  lblText = NewLabel(this, "lblText", QRect(32, 192, 331, 13), TahomaFont(11));
  // A status that names a file may need a second line, as wide as the bar.
  lblText->SetWordWrap(true);
  // 369 is the progress bar's width, and both start at x 32, so a wrapped status is exactly as
  // wide as the bar.
  lblText->SetAutoSizeMaxWidth(369);
  lblHome = NewLink(this, "lblHome", QRect(176, 155, 51, 13), kLinkColor);
  lblHome->OnCommand = [this](QObject*) { lblHomeClick(); };
  // The right edge is 361 + 32 = 393, the kCancelRight that ApplyTexts keeps when a caption
  // changes the link's width.
  lblCancel = NewLink(this, "lblCancel", QRect(361, 252, 32, 13), Qt::black);
  lblCancel->SetTextAlignment(zalTopRight);
  lblCancel->OnCommand = [this](QObject*) { lblCancelClick(); };
  // Hidden until btnStartClick shows it with the progress bar.
  lblCancel->hide();

  pbProcess = new QProgressBar(this);
  pbProcess->setObjectName(QStringLiteral("pbProcess"));
  pbProcess->setGeometry(32, 216, 369, 30);
  pbProcess->setRange(0, 100);
  pbProcess->setTextVisible(false);
  pbProcess->hide();
  SetAccessRole(lblText, QAccessible::StatusBar);
  NameAfterLabel(pbProcess, lblText);

  btnStart = new karbin::TZunImageButton(this);
  btnStart->setObjectName(QStringLiteral("btnStart"));
  // Same row as pbProcess (y 216, height 30): btnStartClick hides the button and shows the bar,
  // and ShowStartButton does the reverse.
  btnStart->setGeometry(152, 216, 130, 30);
  btnStart->SetFont(TahomaFont(13, true));
  btnStart->SetPictureAlign(karbin::ZunAlign_TopLeft);
  btnStart->SetPicNormal(ArtImage(folder, QStringLiteral("karbin_start_normal")));
  btnStart->SetPicMouseHover(ArtImage(folder, QStringLiteral("karbin_start_hover")));
  btnStart->SetPicMouseDown(ArtImage(folder, QStringLiteral("karbin_start_pressed")));
  btnStart->SetPicDisabled(ArtImage(folder, QStringLiteral("karbin_start_disabled")));
  btnStart->setCursor(Qt::PointingHandCursor);
  // The one button: Tab shows it focused, Return and Space press it.
  btnStart->SetDrawFocused(true);
  btnStart->SetDefault(true);
  btnStart->OnClick = [this](QObject*) { btnStartClick(); };

  SkinMgr = new TZunSkinManager(this);
  SkinMgr->setObjectName(QStringLiteral("SkinMgr"));
  MultiLangs = new TZunMultiLangs(this);
  MultiLangs->setObjectName(QStringLiteral("MultiLangs"));
  MultiLangs->SetFileExt(QStringLiteral("lng"));
  MultiLangs->SetFilePrefix(QStringLiteral("QX_"));
  // Parented to the window, but the destructor clears its handlers and deletes it first, so no
  // event reaches controls that are already gone.
  HttpDownload = new TZunHttpDownload(this);
  HttpDownload->setObjectName(QStringLiteral("HttpDownload"));
  // As the form is loaded: the built-in texts are in place before FormCreate.
  MultiLangs->SetOnMakeDefault([this](TZunMultiLangs* ASender) { MultiLangsMakeDefault(ASender); });
  // Both handlers are in place before FormCreate calls LoadLanguage, so that first load already
  // fills in the defaults and applies them.
  MultiLangs->SetOnLanguageChanged([this](TZunMultiLangs* ASender) { MultiLangsLanguageChanged(ASender); });
}

// Runs in FormCreate before ApplyTexts, which sets the Title's text and names the command buttons.
// With the width of 434, Close sits at x 404 and Minimize at x 379, both at y 5.
void TFormQXMain::SetupSkin() {
  const QString folder = FPlaces.ProgramFolder;
  SkinMgr->SetStyle(TZunSkinManager::TFormStyle::fsFixed);
  SetSkinArt(*SkinMgr, [&folder](const QString& AName) { return QPixmap::fromImage(ArtImage(folder, AName)); });
  SkinMgr->CmdButtons().BtnMax().SetVisible(false);
  SkinMgr->SetTransparentColor(false);
  SkinMgr->Icon().SetAutoPosition(false);
  SkinMgr->Icon().SetPosX(9);
  SkinMgr->Icon().SetPosY(8);
  SkinMgr->Title().SetAutoPosition(false);
  SkinMgr->Title().SetPosX(30);
  SkinMgr->Title().SetPosY(7);
  SkinMgr->CmdButtons().SetAutoPosition(false);
  SkinMgr->CmdButtons().BtnClose().SetPosX(width() - 30);
  SkinMgr->CmdButtons().BtnClose().SetPosY(5);
  SkinMgr->CmdButtons().BtnMin().SetPosX(width() - 55);
  SkinMgr->CmdButtons().BtnMin().SetPosY(5);
  // Applied only after every position and picture is set.
  SkinMgr->Apply();
  // Every label is see-through; the pictures and the progress bar keep the
  // frame's look under them.
  for (TZunLabel* label : {lblTitle, lblDesc, lblCopyright, lblText}) label->SetTransparent(true);
  // The two links are TZunURLLabel, not TZunLabel, so the loop above cannot take them.
  lblHome->SetTransparent(true);
  lblCancel->SetTransparent(true);
}
