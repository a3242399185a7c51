// The settings dialog's controls at their places and sizes.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "quillo/globals/global_objects.h"
#include "quillo/common/art.h"
#include "quillo/common/control_factory.h"
#include "quillo/settings/setting_dir_tab.h"
#include "quillo/settings/setting_ext_tab.h"
#include "quillo/settings/settings_dialog.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/plixa_check_box.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_image.h"
#include "widgets/access/access_roles.h"

namespace {

// A report-style list with check boxes: whole rows selected, the selection
// shown also without the focus, no editing.
QTreeWidget* NewCheckList(QWidget* AParent, const QString& AName, QRect AGeometry, int AColumns) {
  // The list is owned by its parent widget through Qt's parent-child ownership.
  auto* list = new QTreeWidget(AParent);
  list->setObjectName(AName);
  list->setColumnCount(AColumns);
  // No root decoration, so rows sit flush left like a plain report list.
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  // Single selection: SelectedRow takes the first selected item as the page's one selected row.
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Rows change only through code and the check box, never by in-place editing.
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->header()->setSectionsMovable(false);
  list->header()->setStretchLastSection(true);
  QPalette palette = list->palette();
  // The inactive highlight copies the active one, so the selected row stays marked while the focus
  // is in the edit box or on a button.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  list->setPalette(palette);
  list->setGeometry(AGeometry);
  return list;
}

QPushButton* NewButton(QWidget* AParent, const QString& AName, QRect AGeometry) {
  auto* button = new QPushButton(AParent);
  button->setObjectName(AName);
  button->setGeometry(AGeometry);
  return button;
}

QLineEdit* NewEdit(QWidget* AParent, const QString& AName, QRect AGeometry) {
  auto* edit = new QLineEdit(AParent);
  edit->setObjectName(AName);
  edit->setGeometry(AGeometry);
  return edit;
}

TZunLabel* NewHint(QWidget* AParent, const QString& AName, QRect AGeometry) {
  // NewLabel places the label at the rectangle's top-left corner; the size is set separately
  // below.
  TZunLabel* label = NewLabel(AParent, AName, AGeometry.topLeft());
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  // Wrapped text anchored bottom-left sits just above the list under the hint.
  label->SetTextAlignment(zalBottomLeft);
  label->SetMoveHandler(true);
  // Sized after auto-size is switched off, so the given rectangle stands.
  label->resize(AGeometry.size());
  return label;
}

}  // namespace

void TfrmZKRSettings::BuildControls() {
  // Created first, so the later sibling controls are stacked above the background.
  imgBackground = new TZunImage(this);
  imgBackground->setObjectName(QStringLiteral("imgBackground"));
  imgBackground->SetPicture(ArtPixmap(QStringLiteral("quillo_settings_bg")));
  imgBackground->SetMoveHandler(true);
  // Fills the client area fixed in the constructor before BuildControls runs.
  imgBackground->setGeometry(rect());
  lblTitleBar = new TZunTitleBar(this);
  lblTitleBar->setObjectName(QStringLiteral("lblTitleBar"));
  lblTitleBar->setGeometry(8, 5, 497, 28);
  lblTitleBar->LogoBar().SetLogo(ArtPixmap(QStringLiteral("quillo_logo_24")));
  lblTitleBar->LogoBar().SetTop(1);
  lblTitleBar->TitleBar().SetLeft(32);
  lblTitleBar->TitleBar().SetTop(3);
  lblTitleBar->SetMoveHandler(true);
  btnClose = NewImageButton(this, QStringLiteral("btnClose"), QStringLiteral("caption_close"), QRect(464, 4, 25, 24));
  // Esc closes the dialog through this button, as Cancel does.
  btnClose->SetCancel(true);
  pageMain = new QStackedWidget(this);
  pageMain->setObjectName(QStringLiteral("pageMain"));
  pageMain->setGeometry(9, 39, 481, 450);
  // The sheets are added in this order; the first added becomes the stack's current page, so the
  // folder page shows until SetActivePage picks another.
  tabDir = BuildSheet(QStringLiteral("tabDir"));
  tabExt = BuildSheet(QStringLiteral("tabExt"));
  tabFileAttr = BuildSheet(QStringLiteral("tabFileAttr"));
  BuildDirPage();
  BuildExtPage();
  BuildFileAttrPage();
  // Made last, so that Tab reaches them after the sheet's own controls.
  btnApply = NewCommandButton(tabDir, QStringLiteral("btnApply"), QRect(132, 414, 100, 26));
  btnCancel = NewCommandButton(tabDir, QStringLiteral("btnCancel"), QRect(248, 414, 100, 26));
}

// A sheet's picture fills it and drags the window.
QWidget* TfrmZKRSettings::BuildSheet(const QString& AName) {
  auto* sheet = new QWidget(pageMain);
  sheet->setObjectName(AName);
  pageMain->addWidget(sheet);
  // The sheet fills the stack, whose rectangle starts at (0,0).
  sheet->setGeometry(pageMain->rect());
  // Created before the page's controls, so it lies beneath them and lets drags on empty sheet
  // areas move the window.
  auto* picture = new TZunImage(sheet);
  picture->SetPicture(ArtPixmap(QStringLiteral("quillo_settings_sheet_bg")));
  picture->SetMoveHandler(true);
  picture->setGeometry(sheet->rect());
  return sheet;
}

void TfrmZKRSettings::BuildDirPage() {
  lblDirListHint = NewHint(tabDir, QStringLiteral("lblDirListHint"), QRect(17, 5, 453, 33));
  // Two columns: the folder text with its check box, and the sub-folder Yes or No text.
  lstDir = NewCheckList(tabDir, QStringLiteral("lstDir"), QRect(10, 44, 460, 195), 2);
  NameAfterLabel(lstDir, lblDirListHint);
  // 300 plus 120 leaves the rest of the 460 pixel width to the stretched last column.
  lstDir->setColumnWidth(0, 300);
  lstDir->setColumnWidth(1, 120);
  // 430 pixels wide, leaving room at x 446 for the 24 pixel Browse button.
  txtDirEdit = NewEdit(tabDir, QStringLiteral("txtDirEdit"), QRect(10, 258, 430, 21));
  NameAfterLabel(txtDirEdit, lblDirListHint);  // it edits the entry of that list
  btnDirBrowse = NewButton(tabDir, QStringLiteral("btnDirBrowse"), QRect(446, 257, 24, 24));
  chkDirIncludeSubDir = new TPlixaCheckBox(tabDir);
  chkDirIncludeSubDir->setObjectName(QStringLiteral("chkDirIncludeSubDir"));
  chkDirIncludeSubDir->move(10, 285);
  btnDirReplace = NewButton(tabDir, QStringLiteral("btnDirReplace"), QRect(154, 308, 100, 25));
  btnDirDelete = NewButton(tabDir, QStringLiteral("btnDirDelete"), QRect(262, 308, 100, 25));
  btnDirAdd = NewButton(tabDir, QStringLiteral("btnDirAdd"), QRect(370, 308, 100, 25));
  // The controller remembers the state from the last opening.
  btnDirReplace->setEnabled(SettingDirTab && SettingDirTab->DirEditabled());
  btnDirDelete->setEnabled(SettingDirTab && SettingDirTab->DirEditabled());
}

void TfrmZKRSettings::BuildExtPage() {
  lblExtVTHint = NewHint(tabExt, QStringLiteral("lblExtVTHint"), QRect(9, 5, 460, 33));
  lstExt = NewCheckList(tabExt, QStringLiteral("lstExt"), QRect(10, 44, 460, 195), 1);
  NameAfterLabel(lstExt, lblExtVTHint);
  lblExtSelectAll = NewLink(tabExt, QStringLiteral("lblExtSelectAll"), QPoint(11, 241));
  lblExtSelectNone = NewLink(tabExt, QStringLiteral("lblExtSelectNone"), QPoint(79, 241));
  txtExtEdit = NewEdit(tabExt, QStringLiteral("txtExtEdit"), QRect(9, 280, 461, 21));
  NameAfterLabel(txtExtEdit, lblExtVTHint);  // it edits the entry of that list
  btnExtReplace = NewButton(tabExt, QStringLiteral("btnExtReplace"), QRect(137, 307, 100, 25));
  btnExtDelete = NewButton(tabExt, QStringLiteral("btnExtDelete"), QRect(253, 307, 100, 25));
  btnExtAdd = NewButton(tabExt, QStringLiteral("btnExtAdd"), QRect(369, 307, 100, 25));
  // Same rule as on the folder page, from the extension controller.
  btnExtReplace->setEnabled(SettingExtTab && SettingExtTab->ExtEditabled());
  btnExtDelete->setEnabled(SettingExtTab && SettingExtTab->ExtEditabled());
}

void TfrmZKRSettings::BuildFileAttrPage() {
  lblFileAttrHint = NewHint(tabFileAttr, QStringLiteral("lblFileAttrHint"), QRect(9, 5, 460, 33));
  lstFileAttr = NewCheckList(tabFileAttr, QStringLiteral("lstFileAttr"), QRect(10, 44, 460, 195), 1);
  NameAfterLabel(lstFileAttr, lblFileAttrHint);
  // The single header is not clickable; the row order is the rules' order.
  lstFileAttr->header()->setSectionsClickable(false);
  lblFileAttrSelectAll = NewLink(tabFileAttr, QStringLiteral("lblFileAttrSelectAll"), QPoint(11, 241));
  // The second link's x is only a start; RefreshMultiLangs places it after the first link once
  // captions are known.
  lblFileAttrSelectNone = NewLink(tabFileAttr, QStringLiteral("lblFileAttrSelectNone"), QPoint(79, 241));
}
