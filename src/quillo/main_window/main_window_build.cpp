// The main window's controls at their places and sizes.

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

#include "quillo/common/art.h"
#include "quillo/common/control_factory.h"
#include "quillo/main_window/main_window.h"
#include "quillo/common/ui_font.h"
#include "widgets/controls/control_extras.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_image.h"
#include "widgets/access/access_roles.h"

namespace {

// A stacked page filled white, added to the stack and given the stack's whole area.
QWidget* NewWhitePage(QStackedWidget* APages) {
  auto* page = new QWidget(APages);
  page->setAutoFillBackground(true);
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, Qt::white);
  page->setPalette(palette);
  APages->addWidget(page);
  // Sized now: the labels on it size themselves within their parent before
  // the stack lays its pages out.
  page->setGeometry(APages->rect());
  return page;
}

// Cells drawn without the focus look: the options list shows no current
// cell, only its rules.
class TNoFocusDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
    QStyledItemDelegate::initStyleOption(AOption, AIndex);
    // The base fills the option first; clearing the focus state afterwards keeps every cell free
    // of the focus frame.
    AOption->state &= ~QStyle::State_HasFocus;
  }
};

// The options list: two columns in a grid, no header, no selection or focus
// look; editing is started by the page (ExtTab), not by the view.
QTableView* NewOptionsList(QWidget* AParent, QRect AGeometry) {
  auto* list = new QTableView(AParent);
  list->setObjectName(QStringLiteral("lstExtOptions"));
  list->horizontalHeader()->hide();
  list->verticalHeader()->hide();
  // Rows are a fixed 21 pixels high, the same as kDefaultRowHeight in the options editor, whose
  // button is a square one row high.
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setDefaultSectionSize(21);
  list->horizontalHeader()->setDefaultSectionSize(188);
  // Tab leaves the list; the arrow keys move between its rules.
  list->setTabKeyNavigation(false);
  list->setShowGrid(true);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  // The view never starts an edit itself; the page does.
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setWordWrap(false);
  // The delegate is a child of the list and goes with it.
  list->setItemDelegate(new TNoFocusDelegate(list));
  list->setFont(TahomaFont(11).Font);
  list->setGeometry(AGeometry);
  return list;
}

}  // namespace

QList<QStringList> MainWindowArt() {
  // The first list holds the small pictures in the order BuildControls takes them; the second
  // holds only the background.
  QStringList names{QStringLiteral("quillo_logo_24")};
  for (const char* family : {"caption_help", "caption_minimize", "caption_close"})
    names += ArtFamily(QString::fromLatin1(family));
  names += QStringLiteral("quillo_promo");
  names += ArtFamily(QStringLiteral("tab"));
  names += ArtFamily(QStringLiteral("button"));
  names += QStringLiteral("quillo_logo_32");
  // The window takes its background once all else is built.
  return {names, {QStringLiteral("quillo_main_bg")}};
}

void TfrmZKR::BuildControls() {
  imgBackground = new TZunImage(this);
  imgBackground->setObjectName(QStringLiteral("imgBackground"));
  imgBackground->SetMoveHandler(true);
  // The background covers the whole client area, under every other control.
  imgBackground->setGeometry(rect());
  BuildTitleArea();
  BuildStartArea();
  pageMain = new QStackedWidget(this);
  pageMain->setObjectName(QStringLiteral("pageMain"));
  // The page area ends at 760, the same right edge as the promotional picture (530 + 230).
  pageMain->setGeometry(17, 140, 743, 398);
  // Both pages exist before BuildAppPage and BuildExtPage place controls on them.
  tabApp = NewWhitePage(pageMain);
  tabExt = NewWhitePage(pageMain);
  BuildAppPage();
  BuildExtPage();
  lblStatus = NewLabel(this, QStringLiteral("lblStatus"), QPoint(10, 557));
  lblStatus->SetAutoSize(false);
  // The status line is 762 wide from 10, ending 8 pixels short of the 780 right edge.
  lblStatus->resize(762, 21);
  lblStatus->SetTextAlignment(zalMiddleLeft);
  // A status text that does not fit is cut at a word and ends in an ellipsis.
  lblStatus->SetTextTrimming(zttEllipsisWord);
  lblStatus->SetMoveHandler(true);
  // The menu's actions must exist before the keys are built.
  BuildHelpMenu();
  MarkAccessRoles();
  BuildKeys();
  // Set last, as MainWindowArt lists the background apart from the small pictures.
  imgBackground->SetPicture(ArtPixmap(QStringLiteral("quillo_main_bg")));
}

void TfrmZKR::BuildTitleArea() {
  lblTitleBar = new TZunTitleBar(this);
  lblTitleBar->setObjectName(QStringLiteral("lblTitleBar"));
  lblTitleBar->setGeometry(8, 4, 697, 28);
  lblTitleBar->LogoBar().SetLogo(ArtPixmap(QStringLiteral("quillo_logo_24")));
  lblTitleBar->LogoBar().SetLeft(0);
  lblTitleBar->LogoBar().SetTop(2);
  lblTitleBar->TitleBar().SetLeft(32);
  lblTitleBar->TitleBar().SetTop(2);
  lblTitleBar->TitleBar().SetFont(TahomaFont(16, true, Qt::white));
  lblTitleBar->SetMoveHandler(true);
  // Three 25-pixel buttons with one-pixel gaps: 696 + 25 + 1 = 722 and 722 + 25 + 1 = 748, the
  // last ending at 773.
  btnHelp = NewImageButton(this, QStringLiteral("btnHelp"), QStringLiteral("caption_help"), QRect(696, 5, 25, 24));
  btnMinimize = NewImageButton(this, QStringLiteral("btnMinimize"), QStringLiteral("caption_minimize"),
                               QRect(722, 5, 25, 24));
  btnClose = NewImageButton(this, QStringLiteral("btnClose"), QStringLiteral("caption_close"), QRect(748, 5, 25, 24));
  for (TZunImageButton* button : {btnHelp, btnMinimize, btnClose}) {
    button->SetStyle(ZunImageButtonStyle_WinFlat);
    SetShowHint(button, true);
    SetKeyboardReach(button);
  }
}

void TfrmZKR::BuildStartArea() {
  lblStartPageSubtitle = NewLabel(this, QStringLiteral("lblStartPageSubtitle"), QPoint(17, 44));
  lblStartPageSubtitle->SetAutoSize(false);
  lblStartPageSubtitle->SetWordWrap(true);
  // The text wraps 8 pixels short of the promotional picture at 530, so
  // that a long line never runs into it at any scale.
  lblStartPageSubtitle->resize(505, 45);
  lblStartPageSubtitle->SetMoveHandler(true);
  imgStartPageAdvs = new TZunImage(this);
  imgStartPageAdvs->setObjectName(QStringLiteral("imgStartPageAdvs"));
  imgStartPageAdvs->SetPicture(ArtPixmap(QStringLiteral("quillo_promo")));
  imgStartPageAdvs->SetMoveHandler(false);
  imgStartPageAdvs->setCursor(Qt::PointingHandCursor);
  imgStartPageAdvs->setGeometry(530, 51, 230, 75);
  SetShowHint(imgStartPageAdvs, true);
  // Two 130-pixel tabs two pixels apart (17 to 147, 149 to 279), whose bottom edge at 140 meets
  // the top of the page area.
  btnAppTab = NewImageButton(this, QStringLiteral("btnAppTab"), QStringLiteral("tab"), QRect(17, 110, 130, 30));
  btnExtTab = NewImageButton(this, QStringLiteral("btnExtTab"), QStringLiteral("tab"), QRect(149, 110, 130, 30));
  for (TZunImageButton* button : {btnAppTab, btnExtTab}) {
    button->SetFont(TahomaFont(11, true));
    // ChangePage disables the button of the page shown, so this disabled font is how the current
    // tab looks.
    button->SetFontDisabled(TahomaFont(11, true, QColor(31, 79, 102)));
    button->SetEnableMultiFonts(true);
    button->SetFontMouseHover(TahomaFont(11, true));
    button->SetFontMouseDown(TahomaFont(11, true));
    SetKeyboardReach(button);
  }
}

void TfrmZKR::BuildAppPage() {
  lblAppScanListHint = NewLabel(tabApp, QStringLiteral("lblAppScanListHint"), QPoint(8, 16));
  // The list ends at 342 (33 + 309); the links start six pixels below, at 348.
  lstAppScan = NewList(tabApp, QStringLiteral("lstAppScan"), QRect(8, 33, 724, 309));
  lblAppSelectAll = NewLink(tabApp, QStringLiteral("lblAppSelectAll"), QPoint(8, 348));
  lblAppSelectNone = NewLink(tabApp, QStringLiteral("lblAppSelectNone"), QPoint(72, 348));
  lblAppRecommended = NewLink(tabApp, QStringLiteral("lblAppRecommended"), QPoint(160, 348));
  // Clean ends at 732 (632 + 100), the list's right edge; Scan sits 16 pixels to its left.
  btnAppScan = NewCommandButton(tabApp, QStringLiteral("btnAppScan"), QRect(516, 364, 100, 26));
  btnAppClean = NewCommandButton(tabApp, QStringLiteral("btnAppClean"), QRect(632, 364, 100, 26));
  // Enabled only when AppTab's OnCleanAllowed reports results.
  btnAppClean->setEnabled(false);
}

// Clean and the links wait for results, Scan for folders and extensions.
void TfrmZKR::BuildExtPage() {
  lblExtOptionsHint = NewLabel(tabExt, QStringLiteral("lblExtOptionsHint"), QPoint(8, 16));
  // The options list ends at 138 (32 + 106); the scan list runs from 169 to 342, like the
  // application page's list.
  lstExtOptions = NewOptionsList(tabExt, QRect(8, 32, 724, 106));
  lblExtScanListHint = NewLabel(tabExt, QStringLiteral("lblExtScanListHint"), QPoint(8, 153));
  lstExtScan = NewFlatList(tabExt, QStringLiteral("lstExtScan"), QRect(8, 169, 724, 173));
  lblExtSelectAll = NewLink(tabExt, QStringLiteral("lblExtSelectAll"), QPoint(8, 348));
  lblExtSelectNone = NewLink(tabExt, QStringLiteral("lblExtSelectNone"), QPoint(79, 348));
  btnExtScan = NewCommandButton(tabExt, QStringLiteral("btnExtScan"), QRect(516, 364, 100, 26));
  btnExtClean = NewCommandButton(tabExt, QStringLiteral("btnExtClean"), QRect(632, 364, 100, 26));
  // All four start disabled; ExtTab's OnCleanAllowed and OnScanAllowed enable them.
  for (QWidget* control : std::initializer_list<QWidget*>{lblExtSelectAll, lblExtSelectNone, btnExtScan, btnExtClean})
    control->setEnabled(false);
}

void TfrmZKR::BuildHelpMenu() {
  pmnHelp = new QMenu(this);
  pmnHelp->setObjectName(QStringLiteral("pmnHelp"));
  actHelpHelpFile = new QAction(this);
  // F1 works across the whole window because the action is also added to it, not only to the menu.
  actHelpHelpFile->setShortcut(Qt::Key_F1);
  actHelpHelpFile->setShortcutContext(Qt::WindowShortcut);
  addAction(actHelpHelpFile);
  actHelpTechnicalSupport = new QAction(this);
  actHelpHomePage = new QAction(this);
  actHelpForum = new QAction(this);
  actHelpAbout = new QAction(this);
  pmnHelp->addAction(actHelpHelpFile);
  pmnHelp->addSeparator();
  // The submenu starts empty; LoadLangMenuItems fills it from the language list.
  mniHelpLanguage = pmnHelp->addMenu(QStringLiteral("Language"));
  mniHelpLanguage->setObjectName(QStringLiteral("mniHelpLanguage"));
  pmnHelp->addSeparator();
  pmnHelp->addAction(actHelpTechnicalSupport);
  pmnHelp->addAction(actHelpHomePage);
  pmnHelp->addAction(actHelpForum);
  pmnHelp->addSeparator();
  pmnHelp->addAction(actHelpAbout);
}

// What assistive technology cannot tell from the controls' classes.
void TfrmZKR::MarkAccessRoles() {
  SetAccessRole(btnAppTab, QAccessible::PageTab);
  SetAccessRole(btnExtTab, QAccessible::PageTab);
  SetAccessRole(lblStatus, QAccessible::StatusBar);
  // Each list is named after the hint label above it.
  NameAfterLabel(lstAppScan, lblAppScanListHint);
  NameAfterLabel(lstExtOptions, lblExtOptionsHint);
  NameAfterLabel(lstExtScan, lblExtScanListHint);
}
