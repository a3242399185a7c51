/*
 * Builds the About window from controls at fixed positions and fills their text and fonts from the
 * current language. The constructor creates the controls once and joins the language refresh list,
 * passing a visibility check and RefreshMultiLangs. showEvent also runs RefreshMultiLangs, and the
 * constructor sets no captions, so the captions first appear on the first show. RefreshMultiLangs
 * sets the fonts first, then the captions, then sizes the scroll content from the warning label's
 * new height, and assigns access keys last. The destructor leaves the refresh list with the ticket
 * it got from joining.
 */
#include "quillo/dialogs/about_dialog.h"

#include "widgets/controls/scroll_box.h"

#include "config/app_configs.h"
#include "localisation/app_fonts.h"
#include "localisation/app_multi_langs.h"
#include "localisation/string_table.h"
#include "quillo/globals/global_objects.h"
#include "quillo/common/art.h"
#include "quillo/common/control_factory.h"
#include "quillo/common/ui_font.h"
#include "util/format_engine.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_image.h"
#include "widgets/controls/window_access_keys.h"

namespace {

constexpr QSize kClientSize(560, 400);
constexpr int kWarningWidth = 364;
// The same blue as the factory's links; LinkFont underlines an 11-point Tahoma font in it.
const QColor kLinkColor(0, 0, 255);

QString Formatted(const QString& AFormat, const QString& AValue) {
  const FormatArg args[] = {FormatArg::Text(AValue)};
  // Fills the one argument of AFormat with AValue; when FormatText gives no result, the format
  // text itself is shown rather than an empty caption.
  return FormatText(AFormat, args).value_or(AFormat);
}

// A bare link with no name and no fonts: ApplyFonts gives it a font and RefreshMultiLangs gives it
// a URL and a caption on each refresh.
TZunURLLabel* NewLink(QWidget* AParent, QPoint APlace) {
  auto* link = new TZunURLLabel(AParent);
  link->setCursor(Qt::PointingHandCursor);
  link->move(APlace);
  return link;
}

TZunFont LinkFont() {
  TZunFont font = TahomaFont(11, false, kLinkColor);
  font.Font.setUnderline(true);
  return font;
}

}  // namespace

TfrmAbout::TfrmAbout() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmAbout"));
  // The size is fixed because every control is placed at fixed coordinates.
  setFixedSize(kClientSize);
  BuildControls();
  // The returned ticket is kept for the destructor's Leave.
  FRefreshTicket = AppLanguages.RefreshList().Join(
      TLanguageRefreshList::TPlace::rpAboutWindow, [this] { return isVisible(); }, [this] { RefreshMultiLangs(); });
}

// Leaving here keeps the list from calling the lambdas, which capture this, after the window is
// gone.
TfrmAbout::~TfrmAbout() { AppLanguages.RefreshList().Leave(FRefreshTicket); }

void TfrmAbout::BuildControls() {
  imgBackground = new TZunImage(this);
  imgBackground->SetPicture(ArtPixmap(QStringLiteral("quillo_about_bg")));
  // The window has no frame, and the background takes the move handler that the logo and labels
  // turn off.
  imgBackground->SetMoveHandler(true);
  imgBackground->setGeometry(rect());
  lblTitleBar = new TZunTitleBar(this);
  lblTitleBar->setGeometry(8, 4, 489, 26);
  lblTitleBar->LogoBar().SetLogo(ArtPixmap(QStringLiteral("quillo_logo_24")));
  lblTitleBar->LogoBar().SetTop(1);
  lblTitleBar->TitleBar().SetLeft(32);
  lblTitleBar->TitleBar().SetTop(2);
  btnSysClose = NewImageButton(this, QStringLiteral("btnSysClose"), QStringLiteral("caption_close"),
                               QRect(528, 3, 25, 24));
  btnSysClose->SetCancel(true);
  // Both this button and btnClose only close the window.
  btnSysClose->OnClick = [this](QObject*) { close(); };
  imgLogo = new TZunImage(this);
  imgLogo->SetPicture(ArtPixmap(QStringLiteral("quillo_logo_128")));
  imgLogo->SetMoveHandler(false);
  imgLogo->setGeometry(8, 39, 128, 128);
  lblApplictionTitle = NewLabel(this, QStringLiteral("lblApplictionTitle"), QPoint(154, 40));
  lblVersion = NewLabel(this, QStringLiteral("lblVersion"), QPoint(154, 79));
  lblCopyright = NewLabel(this, QStringLiteral("lblCopyright"), QPoint(154, 100));
  // The links get their URL and caption in RefreshMultiLangs.
  lblOfficialWebsite = NewLink(this, QPoint(154, 124));
  lblTechnicalSupportEmail = NewLink(this, QPoint(154, 148));
  lblProductOverview = NewLabel(this, QStringLiteral("lblProductOverview"), QPoint(10, 183));
  BuildProductInfo();
  btnClose = NewCommandButton(this, QStringLiteral("btnClose"), QRect(448, 359, 100, 26));
  btnClose->SetCancel(true);
  btnClose->SetDefault(true);
  btnClose->OnClick = [this](QObject*) { close(); };
}

// A white box whose text grows downward, with an empty strip at the bottom.
void TfrmAbout::BuildProductInfo() {
  lstProductInfo = new TZunScrollBox(this);
  lstProductInfo->setGeometry(8, 200, 540, 153);
  // A resizable widget is stretched to fill the box, and it scrolls only when the minimum height
  // that RefreshMultiLangs sets exceeds the box's height.
  lstProductInfo->setWidgetResizable(true);
  // No parent is given: setWidget below makes the scroll box its owner.
  auto* content = new QWidget;
  // The white comes from filling the content's background with its Window colour.
  content->setAutoFillBackground(true);
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content->setPalette(palette);
  // Placed by hand: the label sizes itself to its text, which a layout
  // would override.
  lblWarning = new TZunLabel(content);
  lblWarning->SetMoveHandler(false);
  lblWarning->SetWordWrap(true);
  // The warning wraps at kWarningWidth pixels and grows downward, and RefreshMultiLangs reads its
  // height.
  lblWarning->SetAutoSizeMaxWidth(kWarningWidth);
  lblWarning->move(5, 13);
  lstProductInfo->setWidget(content);
}

void TfrmAbout::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  // The captions are filled on every show as well as on a language refresh.
  RefreshMultiLangs();
}

void TfrmAbout::ApplyFonts() {
  // Each font is a Tahoma base with the current pack's font for that control's id applied over it;
  // the window's own font reaches the children that do not set one.
  setFont(WithAppFont(TahomaFont(11), FONT_About).Font);
  lblTitleBar->TitleBar().SetFont(WithAppFont(TahomaFont(13, true, Qt::white), FONT_About_TitleBar));
  btnClose->SetFont(WithAppFont(TahomaFont(11, true), FONT_About_Button_Close));
  lblApplictionTitle->SetFont(WithAppFont(TahomaFont(19, true), FONT_About_Label_ApplictionTitle));
  lblVersion->SetFont(WithAppFont(TahomaFont(11), FONT_About_Label_Version));
  lblCopyright->SetFont(TahomaFont(11));
  lblProductOverview->SetFont(WithAppFont(TahomaFont(11), FONT_About_Label_ProductOverview));
  lblWarning->SetFont(WithAppFont(TahomaFont(11), FONT_About_Label_Warning));
  // The links start from LinkFont, blue and underlined, before the pack's font is applied.
  lblOfficialWebsite->SetFont(WithAppFont(LinkFont(), FONT_About_Label_OfficialWebsite));
  lblTechnicalSupportEmail->SetFont(WithAppFont(LinkFont(), FONT_About_Label_TechnicalSupportEmail));
}

void TfrmAbout::RefreshMultiLangs() {
  ApplyFonts();
  // The addresses depend on the language, so they are set again with the captions.
  lblOfficialWebsite->SetURL(AppLanguages.URLHomePage());
  lblTechnicalSupportEmail->SetURL(AppLanguages.URLTechnicalSupportEmail());
  btnClose->SetCaption(STR_About_Button_Close);
  lblProductOverview->SetCaption(STR_About_Label_ProductOverview);
  lblOfficialWebsite->SetCaption(STR_About_Label_HomePage);
  lblTechnicalSupportEmail->SetCaption(STR_About_Label_TechnicalSupportEmail);
  lblWarning->SetCaption(STR_About_Label_Warning);
  btnSysClose->setToolTip(STR_ZKRForm_Button_CloseHint);
  // The box scrolls when the text and the empty strip below it are taller.
  lstProductInfo->widget()->setMinimumHeight(lblWarning->geometry().bottom() + 1 + 34);
  lblCopyright->SetCaption(STR_Copyright);
  // One formatted title serves both the window's own name and the painted title bar.
  const QString title = Formatted(STR_About_FormTitle, AppConfigs->ApplicationTitle());
  setWindowTitle(title);
  lblTitleBar->TitleBar().SetCaption(title);
  lblApplictionTitle->SetCaption(AppConfigs->ApplicationTitle());
  lblVersion->SetCaption(Formatted(STR_About_Label_Version, AppConfigs->VersionString()));
  // Access keys are assigned last, once every caption of the language is in place.
  AssignAccessKeys(this);
}
