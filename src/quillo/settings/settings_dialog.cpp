/*
 * Builds the frameless settings dialog, wires its buttons and lists to the three page controllers,
 * and keeps Apply, fonts and texts in step. Button and list events go through Forward, so a
 * missing controller makes them do nothing, and check-box changes reach the controllers through
 * OnCheckChanged. The first showing loads only the shown page's controller, and Apply writes only
 * that page, then closes. The dialog joins the language refresh list on construction, giving it a
 * visibility test and RefreshMultiLangs, and leaves it with the same ticket on destruction.
 */
#include "quillo/settings/settings_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "localisation/app_fonts.h"
#include "localisation/app_multi_langs.h"
#include "localisation/string_table.h"
#include "quillo/common/control_factory.h"
#include "quillo/globals/global_objects.h"
#include "quillo/common/link_layout.h"
#include "quillo/settings/setting_dir_tab.h"
#include "quillo/settings/setting_ext_tab.h"
#include "quillo/settings/setting_file_attr_tab.h"
#include "quillo/common/ui_font.h"
#include "widgets/controls/control_extras.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/controls/plixa_check_box.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/window_access_keys.h"

// The page controllers, WarnSettings and this file's handlers reach the dialog through this
// pointer; the controllers test it for null first.
TfrmZKRSettings* SettingsWindow = nullptr;

namespace {

// Every control is placed by absolute coordinates inside this 500 by 500 client area.
constexpr QSize kClientSize(500, 500);

// A null controller makes Load and Apply do nothing for its page.
TSettingPage* PageController(TfrmZKRSettings::TPage APage) {
  switch (APage) {
    case TfrmZKRSettings::TPage::tabDir:
      return SettingDirTab;
    case TfrmZKRSettings::TPage::tabExt:
      return SettingExtTab;
    case TfrmZKRSettings::TPage::tabFileAttr:
      return SettingFileAttrTab;
  }
  // Reached only for a value outside the enum, since each named case returns.
  return nullptr;
}

// Calls AHandler on the controller when it exists.
template <typename T, typename TBase>
void Forward(T* AController, void (TBase::*AHandler)()) {
  // Looks the controller up at event time, so a controller that is null now is skipped without
  // error.
  if (AController) (AController->*AHandler)();
}

// Any check-box change of a list; other changes of its rows are the
// controllers' own doing.
void OnCheckChanged(QTreeWidget* AList, std::function<void()> AHandler) {
  // The list is the connection's context, so the connection ends when the list is destroyed.
  QObject::connect(AList, &QTreeWidget::itemChanged, AList,
                   [AHandler = std::move(AHandler)](QTreeWidgetItem*, int AColumn) {
                     // Only column 0 has the check box; text changes in other columns, such as the
                     // folder page's second column, are ignored.
                     if (AColumn == 0) AHandler();
                   });
}

}  // namespace

// Qt::Dialog without a parent makes a top-level window; the frameless hint drops the system frame,
// whose place lblTitleBar and btnClose take.
TfrmZKRSettings::TfrmZKRSettings() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmZKRSettings"));
  setFixedSize(kClientSize);
  BuildControls();
  ConnectControls();
  // SetDirty touches btnApply, so it has to follow BuildControls; it also starts with Apply
  // disabled.
  SetDirty(false);
  FOK = false;
  // The ticket is kept for Leave in the destructor.
  FRefreshTicket = AppLanguages.RefreshList().Join(
      TLanguageRefreshList::TPlace::rpSettingWindow, [this] { return isVisible(); }, [this] { RefreshMultiLangs(); });
}

// Leaving stops the refresh list from calling into a destroyed dialog.
TfrmZKRSettings::~TfrmZKRSettings() { AppLanguages.RefreshList().Leave(FRefreshTicket); }

void TfrmZKRSettings::ConnectControls() {
  // Close and Cancel both close without writing anything.
  btnClose->OnClick = [this](QObject*) { actCloseExecute(); };
  btnCancel->OnClick = [this](QObject*) { actCloseExecute(); };
  btnCancel->SetCancel(true);
  btnApply->OnClick = [this](QObject*) { actApplyExecute(); };
  // Return applies, as a dialog's default button does (while Apply is on).
  btnApply->SetDefault(true);
  // Any page change moves Apply and Cancel onto the new sheet.
  QObject::connect(pageMain, &QStackedWidget::currentChanged, this, [this] { pageMainPageChange(); });
  // The lambdas capture nothing and read the controller pointers when clicked, not when connected.
  QObject::connect(btnDirAdd, &QPushButton::clicked, this, [] { Forward(SettingDirTab, &TZKRSettingForm_DirTab::Add); });
  QObject::connect(btnDirBrowse, &QPushButton::clicked, this,
                   [] { Forward(SettingDirTab, &TZKRSettingForm_DirTab::Browse); });
  QObject::connect(btnDirDelete, &QPushButton::clicked, this,
                   [] { Forward(SettingDirTab, &TZKRSettingForm_DirTab::Delete); });
  QObject::connect(btnDirReplace, &QPushButton::clicked, this,
                   [] { Forward(SettingDirTab, &TZKRSettingForm_DirTab::Replace); });
  QObject::connect(btnExtAdd, &QPushButton::clicked, this, [] { Forward(SettingExtTab, &TZKRSettingForm_ExtTab::Add); });
  QObject::connect(btnExtDelete, &QPushButton::clicked, this,
                   [] { Forward(SettingExtTab, &TZKRSettingForm_ExtTab::Delete); });
  QObject::connect(btnExtReplace, &QPushButton::clicked, this,
                   [] { Forward(SettingExtTab, &TZKRSettingForm_ExtTab::Replace); });
  QObject::connect(lstDir, &QTreeWidget::itemSelectionChanged, this,
                   [] { Forward(SettingDirTab, &TZKRSettingForm_DirTab::OnDirSelectItem); });
  QObject::connect(lstExt, &QTreeWidget::itemSelectionChanged, this,
                   [] { Forward(SettingExtTab, &TZKRSettingForm_ExtTab::OnExtSelectItem); });
  OnCheckChanged(lstDir, [] { Forward(SettingDirTab, &TZKRSettingForm_DirTab::OnDirItemChecked); });
  OnCheckChanged(lstExt, [] { Forward(SettingExtTab, &TZKRSettingForm_ExtTab::OnExtItemChecked); });
  OnCheckChanged(lstFileAttr, [] { Forward(SettingFileAttrTab, &TZKRSettingForm_FileAttrTab::OnDirItemChecked); });
  // Each setCheckState raises itemChanged, so the page's controller sees every row as a user
  // change and can mark the dialog dirty.
  lblExtSelectAll->OnClick = [this](QObject*) { CheckAll(lstExt, true); };
  lblExtSelectNone->OnClick = [this](QObject*) { CheckAll(lstExt, false); };
  lblFileAttrSelectAll->OnClick = [this](QObject*) { CheckAll(lstFileAttr, true); };
  lblFileAttrSelectNone->OnClick = [this](QObject*) { CheckAll(lstFileAttr, false); };
}

void TfrmZKRSettings::CheckAll(QTreeWidget* AList, bool AChecked) {
  for (int i = 0; i < AList->topLevelItemCount(); ++i)
    AList->topLevelItem(i)->setCheckState(0, AChecked ? Qt::Checked : Qt::Unchecked);
}

void TfrmZKRSettings::SetDirty(bool AValue) {
  // Apply is enabled exactly while changes are pending.
  FDirty = AValue;
  btnApply->setEnabled(AValue);
}

TfrmZKRSettings::TPage TfrmZKRSettings::ActivePage() const {
  // Any sheet other than the folder and extension ones counts as the attribute page.
  if (pageMain->currentWidget() == tabDir) return TPage::tabDir;
  return pageMain->currentWidget() == tabExt ? TPage::tabExt : TPage::tabFileAttr;
}

void TfrmZKRSettings::SetActivePage(TPage APage) {
  pageMain->setCurrentWidget(APage == TPage::tabDir ? tabDir : APage == TPage::tabExt ? tabExt : tabFileAttr);
  // Called directly as well, because setCurrentWidget emits currentChanged only when the page
  // actually changes.
  pageMainPageChange();
}

// Apply and Cancel sit on the shown sheet.
void TfrmZKRSettings::pageMainPageChange() {
  // A widget on a hidden page of the stack is hidden with it, so the shared buttons are moved onto
  // the shown sheet.
  QWidget* sheet = pageMain->currentWidget();
  for (QWidget* button : std::initializer_list<QWidget*>{btnApply, btnCancel}) {
    // Already on this sheet: nothing to move.
    if (button->parentWidget() == sheet) continue;
    // The geometry is read before setParent and set again after, so the button keeps its place on
    // the new sheet.
    const QRect place = button->geometry();
    button->setParent(sheet);
    button->setGeometry(place);
    // Needed because setParent hides the widget.
    button->show();
  }
}

void TfrmZKRSettings::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  // Fonts and texts are set on every showing, before the first load below.
  RefreshMultiLangs();
  CMVisibleChanged();
}

// The shown page's list is loaded from the options when the dialog first
// appears; the other pages stay empty. Showing it again (a restore after
// minimising) keeps what the user has not applied yet.
void TfrmZKRSettings::CMVisibleChanged() {
  // Loads at most once per dialog object.
  if (FPageLoaded) return;
  FPageLoaded = true;
  if (TSettingPage* page = PageController(ActivePage())) page->Load();
}

// Only the shown page is written.
void TfrmZKRSettings::actApplyExecute() {
  // Closes even without a controller; OK is set only by a controller's Apply.
  if (TSettingPage* page = PageController(ActivePage())) page->Apply();
  actCloseExecute();
}

void TfrmZKRSettings::actCloseExecute() { close(); }

void TfrmZKRSettings::ApplyFonts() {
  const TZunFont font = WithAppFont(TahomaFont(11), FONT_FCSettingForm);
  QFont bold = font.Font;
  bold.setBold(true);
  setFont(font.Font);
  // The title bar text is drawn bold and white over the background picture.
  lblTitleBar->TitleBar().SetFont(TZunFont{bold, Qt::white});
  for (TZunLabel* label : {lblDirListHint, lblExtVTHint, lblFileAttrHint}) label->SetFont(font);
  for (TZunURLLabel* link : {lblExtSelectAll, lblExtSelectNone, lblFileAttrSelectAll, lblFileAttrSelectNone})
    SetLinkFonts(link, font.Font);
  // The command buttons get the bold font in black.
  for (TZunImageButton* button : {btnApply, btnCancel}) button->SetFont(TZunFont{bold, Qt::black});
}

void TfrmZKRSettings::RefreshMultiLangs() {
  ApplyFonts();
  setWindowTitle(STR_ZKRExtSettingForm_Caption);
  lblTitleBar->TitleBar().SetCaption(STR_ZKRExtSettingForm_Caption);
  btnClose->setToolTip(STR_ZKRExtSettingForm_Button_CloseHint);
  btnApply->SetCaption(STR_ZKRExtSettingForm_Button_Apply);
  btnCancel->SetCaption(STR_ZKRExtSettingForm_Button_Cancel);
  lblDirListHint->SetCaption(STR_ZKRExtSettingForm_Dir_Label_DirListHint);
  lstDir->setHeaderLabels({STR_ZKRExtSettingForm_Dir_DirList_Column0, STR_ZKRExtSettingForm_Dir_DirList_Column1});
  chkDirIncludeSubDir->SetCaption(STR_ZKRExtSettingForm_Dir_Check_IncludeSub);
  btnDirBrowse->setText(STR_ZKRExtSettingForm_Dir_Button_Browse);
  btnDirBrowse->setToolTip(STR_ZKRExtSettingForm_Dir_Button_BrowseHint);
  SetShowHint(btnDirBrowse, true);
  btnDirAdd->setText(STR_ZKRExtSettingForm_Dir_Button_Add);
  btnDirDelete->setText(STR_ZKRExtSettingForm_Dir_Button_Delete);
  btnDirReplace->setText(STR_ZKRExtSettingForm_Dir_Button_Replace);
  {
    // Blocks itemChanged while the second column is rewritten, so the folder controller does not
    // treat new texts as user changes.
    const QSignalBlocker quiet(lstDir);
    for (int i = 0; i < lstDir->topLevelItemCount(); ++i)
      lstDir->topLevelItem(i)->setText(1, lstDir->topLevelItem(i)->data(0, Qt::UserRole).toInt() ? STR_Yes : STR_No);
  }
  lblExtVTHint->SetCaption(STR_ZKRExtSettingForm_Ext_Label_ExtListHint);
  lblExtSelectAll->SetCaption(STR_ZKRExtSettingForm_Ext_Label_SeleteAll);
  lblExtSelectNone->SetCaption(STR_ZKRExtSettingForm_Ext_Label_SelectNone);
  lstExt->setHeaderLabels({STR_ZKRExtSettingForm_Ext_ExtList_Column0});
  btnExtAdd->setText(STR_ZKRExtSettingForm_Ext_Button_Add);
  btnExtDelete->setText(STR_ZKRExtSettingForm_Ext_Button_Delete);
  btnExtReplace->setText(STR_ZKRExtSettingForm_Ext_Button_Replace);
  lblFileAttrHint->SetCaption(STR_ZKRExtSettingForm_FileAttr_Label_AttrListHint);
  lblFileAttrSelectAll->SetCaption(STR_ZKRExtSettingForm_FileAttr_Label_SeleteAll);
  lblFileAttrSelectNone->SetCaption(STR_ZKRExtSettingForm_FileAttr_Label_SelectNone);
  lstFileAttr->setHeaderLabels({STR_ZKRExtSettingForm_FileAttr_FileAttrList_Column0});
  // The attribute rows' texts come from the rules, so the controller rewrites them.
  Forward(SettingFileAttrTab, &TZKRSettingForm_FileAttrTab::RefreshRowTexts);
  // Placed after the captions are set, since a new caption can change the first link's width.
  PlaceLinkAfter(lblExtSelectNone, lblExtSelectAll);
  PlaceLinkAfter(lblFileAttrSelectNone, lblFileAttrSelectAll);
  // Run last, once every caption is in its final language.
  AssignAccessKeys(this);
}
