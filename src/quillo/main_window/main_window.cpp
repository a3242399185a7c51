/*
 * Builds the main window and joins it to the page controllers. The constructor makes the two
 * cleaners, builds the controls, then wires buttons, links and help menu to their actions and
 * hands lists and cleaners to AppTab and ExtTab, whose callbacks enable the pages' buttons. The
 * destructor takes those hand-overs back. MainWindow points at the window from its construction
 * until it closes. While TPageWork runs, page actions are dropped and closing is refused. After
 * the first paint, a queued call asks the upgrade question once.
 */
#include "quillo/main_window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeView>
#include <functional>

#include "engine/app_categories.h"
#include "engine/app_cleaner.h"
#include "engine/ext_cleaner.h"
#include "localisation/app_multi_langs.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "suite/suite_broadcast.h"
#include "quillo/dialogs/about_dialog.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/common/busy_cursor.h"
#include "quillo/ext_page/ext_tab.h"
#include "quillo/common/art.h"
#include "quillo/dialogs/help_window.h"
#include "quillo/common/link_layout.h"
#include "quillo/page_run/page_work.h"
#include "quillo/common/ui_font.h"
#include "util/folder_utils.h"
#include "util/run_program.h"
#include "widgets/windows/do_modal.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/windows/message_box.h"
#include "widgets/windows/window_placement.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_image.h"
#include "widgets/controls/window_access_keys.h"

// Set by the constructor; cleared by closeEvent and, if it still points there, by the destructor.
TfrmZKR* MainWindow = nullptr;

namespace {

// The first four categories: the selection when the options hold none.
constexpr quint32 kDefaultScanTypes = AppCategoryBit(zacTempFiles) | AppCategoryBit(zacInternetCache) |
                                      AppCategoryBit(zacRecycleBin) | AppCategoryBit(zacRecentDocuments);

// Karbin ships in the program folder (settings may live elsewhere).
QString KarbinProgram() {
#ifdef Q_OS_WIN
  return ProgramFolder() + QStringLiteral("Karbin.exe");
#else
  return ProgramFolder() + QStringLiteral("Karbin");
#endif
}

// A page's button or link: nothing while a page's scan or clean runs, which
// the action would otherwise enter from under its loop.
std::function<void(QObject*)> PageAction(std::function<void()> AAction) {
  // The action is moved into the handler, the sender is ignored, and TPageWork::IsRunning is
  // checked at each click, not when the handler is made.
  return [AAction = std::move(AAction)](QObject*) {
    if (!TPageWork::IsRunning()) AAction();
  };
}

}  // namespace

TfrmZKR::TfrmZKR() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmZKR"));
  // The window deletes itself once closed, so the destructor runs then.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kClientSize);
  setFont(TahomaFont(11).Font);
  MainWindow = this;
  // The cleaners must exist before FormCreate, which hands them to the page controllers.
  FAppCleaner = new TZKRAppCleaner(this);
  FExtCleaner = new TZKRExtCleaner(this);
  BuildControls();
  setWindowIcon(QIcon(ArtPixmap(QStringLiteral("quillo_logo_32"))));
  // FormCreate binds controls that BuildControls has just made.
  FormCreate();
  // The ticket is kept so the destructor can leave the refresh list; the window passes its
  // visibility as a test and RefreshMultiLangs as the refresh.
  FRefreshTicket = AppLanguages.RefreshList().Join(
      TLanguageRefreshList::TPlace::rpMainWindow, [this] { return isVisible(); }, [this] { RefreshMultiLangs(); });
  CentreOnScreen(this);
}

TfrmZKR::~TfrmZKR() {
  // An About window still alive goes with this one; deleting null does nothing.
  delete FAboutWindow.data();
  AppLanguages.RefreshList().Leave(FRefreshTicket);
  // The controllers are globals, so their callbacks and their pointers to this window's lists and
  // cleaners are cleared here; the null checks cover a controller already released.
  if (AppTab) {
    AppTab->OnCleanAllowed = nullptr;
    AppTab->SetScanVT(nullptr);
    AppTab->SetQuillo(nullptr);
  }
  if (ExtTab) {
    ExtTab->OnCleanAllowed = nullptr;
    ExtTab->OnScanAllowed = nullptr;
    ExtTab->SetOptVT(nullptr);
    ExtTab->SetScanVT(nullptr);
    ExtTab->SetQuillo(nullptr);
  }
  // closeEvent may already have cleared MainWindow; only an entry that still names this window is
  // reset.
  if (MainWindow == this) MainWindow = nullptr;
}

void TfrmZKR::FormCreate() {
  FFirstShow = true;
  // Zero means no category is chosen; the four default categories are stored instead.
  if (AppOptions->AppScanTypes() == 0) AppOptions->SetAppScanTypes(kDefaultScanTypes);
  pageMain->setCurrentWidget(tabApp);
  if (AppTab) {
    AppTab->OnCleanAllowed = [this](bool AAllowed) { btnAppClean->setEnabled(AAllowed); };
    AppTab->SetScanVT(lstAppScan);
    AppTab->SetQuillo(FAppCleaner);
    // ReinitVT runs after the callback, list and cleaner are in place.
    AppTab->ReinitVT();
  }
  BindExtPage();
  // Help, minimize, close and the page buttons are not wrapped in PageAction: they stay usable
  // while a page works; closing is checked in closeEvent.
  btnHelp->OnClick = [this](QObject*) { actHelpFileExecute(); };
  btnMinimize->OnClick = [this](QObject*) { setWindowState(windowState() | Qt::WindowMinimized); };
  btnClose->OnClick = [this](QObject*) { close(); };
  btnAppTab->OnClick = [this](QObject*) { ChangePage(TPage::tabApp); };
  btnExtTab->OnClick = [this](QObject*) { ChangePage(TPage::tabExt); };
  imgStartPageAdvs->OnClick = [this](QObject*) { imgStartPageAdvsClick(); };
  btnAppScan->OnClick = PageAction([this] { actAppScanExecute(); });
  btnAppClean->OnClick = PageAction([this] { actAppCleanExecute(); });
  lblAppSelectAll->OnClick = PageAction([] { if (AppTab) AppTab->SelectAll(); });
  lblAppSelectNone->OnClick = PageAction([] { if (AppTab) AppTab->SelectNone(); });
  lblAppRecommended->OnClick = PageAction([] { if (AppTab) AppTab->SelectRecommended(); });
  QObject::connect(actHelpHelpFile, &QAction::triggered, this, [this] { actHelpHelpFileExecute(); });
  // The support, home page and forum items open addresses taken from the current language.
  QObject::connect(actHelpTechnicalSupport, &QAction::triggered, this,
                   [] { RunProgram(AppLanguages.URLTechnicalSupportEmail(), QString(), 1); });
  QObject::connect(actHelpHomePage, &QAction::triggered, this,
                   [] { RunProgram(AppLanguages.URLHomePage(), QString(), 1); });
  QObject::connect(actHelpForum, &QAction::triggered, this, [] { RunProgram(AppLanguages.URLForum(), QString(), 1); });
  QObject::connect(actHelpAbout, &QAction::triggered, this, [this] { actHelpAboutExecute(); });
}

void TfrmZKR::BindExtPage() {
  if (ExtTab) {
    ExtTab->OnCleanAllowed = [this](bool AAllowed) {
      // Clean and both selection links share one flag, so they are enabled and disabled together.
      for (QWidget* control : {static_cast<QWidget*>(btnExtClean), static_cast<QWidget*>(lblExtSelectAll),
                               static_cast<QWidget*>(lblExtSelectNone)})
        control->setEnabled(AAllowed);
    };
    ExtTab->OnScanAllowed = [this](bool AAllowed) { btnExtScan->setEnabled(AAllowed); };
    ExtTab->SetOptVT(lstExtOptions);
    ExtTab->SetScanVT(lstExtScan);
    ExtTab->SetQuillo(FExtCleaner);
    // The options list is rebuilt only after its list, scan list and cleaner are set.
    ExtTab->ReinitOptVT();
  }
  // Bound even when ExtTab is null; a click then does nothing.
  btnExtScan->OnClick = PageAction([this] { actExtScanExecute(); });
  btnExtClean->OnClick = PageAction([this] { actExtCleanExecute(); });
  lblExtSelectAll->OnClick = PageAction([] { if (ExtTab) ExtTab->SelectAll(); });
  lblExtSelectNone->OnClick = PageAction([] { if (ExtTab) ExtTab->SelectNone(); });
}

// Texts and status are refreshed on each show, not only the first.
void TfrmZKR::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  RefreshMultiLangs();
  RefreshStatus();
}

// The question waits for the window's first picture: built before it, the
// question would hold that picture back.
void TfrmZKR::paintEvent(QPaintEvent* AEvent) {
  QWidget::paintEvent(AEvent);
  // Only until the question is asked; FQuestionQueued keeps the paints that come before the queued
  // call runs from queueing it again.
  if (!FFirstShow || FQuestionQueued) return;
  FQuestionQueued = true;
  // Queued, so the message box opens after this paint has returned.
  QMetaObject::invokeMethod(this, [this] { CMVisibleChanged(); }, Qt::QueuedConnection);
}

// Asked once per run, after the window has appeared.
void TfrmZKR::CMVisibleChanged() {
  FQuestionQueued = false;
  // A window hidden again keeps FFirstShow true, and since FQuestionQueued was cleared first, its
  // next paint queues the question again.
  if (!isVisible() || !FFirstShow) return;
  FFirstShow = false;
  // Yes starts Karbin; on either answer the application page is shown.
  if (ShowMessageBox(this, STR_Others_UpgradeText, STR_Upgrade, 0, MB_YESNO | MB_ICONQUESTION) == IDYES)
    RunProgram(KarbinProgram(), QString(), 1);
  ChangePage(TPage::tabApp);
}

// The extension page's working rules go into the options before the
// options file is written. Not while a page works: its lists and cleaners
// belong to this window.
void TfrmZKR::closeEvent(QCloseEvent* AEvent) {
  // Closing is refused while a page works, and its dialog is shown instead.
  if (TPageWork::IsRunning()) {
    AEvent->ignore();
    TPageWork::ShowDialog();
    return;
  }
  // The extension page's rules go into the options before the window goes.
  if (ExtTab) ExtTab->ClearOptVT();
  // Cleared now, since the window deletes itself after this accepted close.
  MainWindow = nullptr;
  AEvent->accept();
}

// Restored while a page works (its dialog went down with it, or was hidden
// by its own button): the dialog comes back in front of this window.
void TfrmZKR::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  // Only on a state change that leaves the window not minimized.
  if (AEvent->type() == QEvent::WindowStateChange && !isMinimized() && TPageWork::IsRunning())
    TPageWork::ShowDialog();
}

void TfrmZKR::StoreWorkingRules() {
  if (!ExtTab) return;
  // ClearOptVT puts the rules into the options; ReinitOptVT then rebuilds the list, so the page
  // stays usable.
  ExtTab->ClearOptVT();
  ExtTab->ReinitOptVT();
}

void TfrmZKR::RefreshMultiLangs() {
  setWindowTitle(STR_ZKRForm_Caption);
  lblTitleBar->TitleBar().SetCaption(STR_ZKRForm_Title);
  RefreshMenuTexts();
  btnClose->setToolTip(STR_ZKRForm_Button_CloseHint);
  btnMinimize->setToolTip(STR_ZKRForm_Button_MinHint);
  btnHelp->setToolTip(STR_ZKRForm_Button_HelpHint);
  lblStartPageSubtitle->SetCaption(STR_ZKRForm_Label_TopicSubtitle);
  btnAppTab->SetCaption(STR_ZKRForm_Button_AppTab);
  btnExtTab->SetCaption(STR_ZKRForm_Button_ExtTab);
  lblAppScanListHint->SetCaption(STR_ZKRForm_AppTab_Label_ScanListHint);
  lblAppSelectAll->SetCaption(STR_ZKRForm_AppTab_Label_SelectAll);
  lblAppSelectNone->SetCaption(STR_ZKRForm_AppTab_Label_SelectNone);
  lblAppRecommended->SetCaption(STR_ZKRForm_AppTab_Label_Default);
  btnAppScan->SetCaption(STR_ZKRForm_AppTab_Button_Scan);
  btnAppClean->SetCaption(STR_ZKRForm_AppTab_Button_Clean);
  lblExtOptionsHint->SetCaption(STR_ZKRForm_ExtTab_Label_OptionsHint);
  lblExtScanListHint->SetCaption(STR_ZKRForm_ExtTab_Label_ScanListHint);
  lblExtSelectAll->SetCaption(STR_ZKRForm_ExtTab_Label_SelectAll);
  lblExtSelectNone->SetCaption(STR_ZKRForm_ExtTab_SelectNone);
  btnExtScan->SetCaption(STR_ZKRForm_ExtTab_Button_Scan);
  btnExtClean->SetCaption(STR_ZKRForm_ExtTab_Button_Clean);
  imgStartPageAdvs->setToolTip(STR_Others_Advs_Hint);
  // The status line's text also follows the language.
  RefreshStatus();
  if (AppTab) AppTab->RefreshMultiLangs();
  if (ExtTab) ExtTab->RefreshMultiLangs();
  lstAppScan->viewport()->update();
  lstExtOptions->viewport()->update();
  // The links are placed after their captions change, since each link is placed after the one
  // before it.
  LayoutLinks();
  // Access keys are given last, from the final captions.
  AssignAccessKeys(this);
}

void TfrmZKR::RefreshMenuTexts() {
  actHelpHelpFile->setText(STR_Main_HelpMenu_HelpFile);
  actHelpTechnicalSupport->setText(STR_Main_HelpMenu_TechnicalSupport);
  actHelpHomePage->setText(STR_Main_HelpMenu_HomePage);
  actHelpForum->setText(STR_Main_HelpMenu_Forum);
  actHelpAbout->setText(STR_Main_HelpMenu_About);
}

void TfrmZKR::LayoutLinks() {
  PlaceLinkAfter(lblAppSelectNone, lblAppSelectAll);
  PlaceLinkAfter(lblAppRecommended, lblAppSelectNone);
  PlaceLinkAfter(lblExtSelectNone, lblExtSelectAll);
}

// LastCleanStatusText reads a zero time as no cleaning yet.
void TfrmZKR::RefreshStatus() { lblStatus->SetCaption(LastCleanStatusText(AppOptions->LastCleanTime())); }

void TfrmZKR::ChangePage(TPage ATab) {
  pageMain->setCurrentWidget(ATab == TPage::tabApp ? tabApp : tabExt);
  // The button of the page shown is disabled, the other enabled.
  btnAppTab->setEnabled(ATab != TPage::tabApp);
  btnExtTab->setEnabled(ATab != TPage::tabExt);
}

void TfrmZKR::actHelpFileExecute() {
  // Opens one pixel below the button's bottom edge, in screen coordinates.
  pmnHelp->popup(btnHelp->mapToGlobal(QPoint(0, btnHelp->height() + 1)));
}

void TfrmZKR::actHelpHelpFileExecute() { ShowHelpWindow(this, AppLanguages.HelpFileIntroduction()); }

void TfrmZKR::actHelpAboutExecute() {
  if (!FAboutWindow) FAboutWindow = new TfrmAbout;
  // The guard deletes the window when the modal call returns, so each opening builds a fresh one.
  const auto freeAfterwards = qScopeGuard([this] { delete FAboutWindow.data(); });
  ShowModalChild(FAboutWindow, this, true);
}

void TfrmZKR::actAppScanExecute() {
  const TBusyCursor busy(this);
  if (AppTab) AppTab->Scan();
}

void TfrmZKR::actAppCleanExecute() {
  const TBusyCursor busy(this);  // from the question on, as the status is refreshed before it goes
  const bool yes = AskToClean();
  // The guard refreshes the status on any way out: a No answer, a null AppTab or a finished clean.
  const auto restoreAfterwards = qScopeGuard([this] { RefreshStatus(); });
  if (yes && AppTab) AppTab->Clean();
}

void TfrmZKR::actExtScanExecute() {
  if (ExtTab) ExtTab->Scan();
}

// Both pages ask before a clean: rules that reach across folders make a
// clean without a question too easy to start by mistake.
bool TfrmZKR::AskToClean() {
  return ShowMessageBox(this, STR_ZKRForm_0, STR_Question, 0, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The status line shows the new clean time.
void TfrmZKR::actExtCleanExecute() {
  // A No answer leaves the status as it was.
  if (!AskToClean()) return;
  if (ExtTab) ExtTab->Clean();
  RefreshStatus();
}

void TfrmZKR::imgStartPageAdvsClick() { RunProgram(KarbinProgram(), QString(), 1); }

void TfrmZKR::LoadLangMenuItems() {
  mniHelpLanguage->clear();
  // The group lets only one language be checked at a time.
  auto* group = new QActionGroup(mniHelpLanguage);
  for (int i = 0; i < AppLanguages.Count(); ++i) {
    QAction* item = mniHelpLanguage->addAction(AppLanguages.GetLanguageName(i).toUpper());
    item->setCheckable(true);
    item->setChecked(i == AppLanguages.Index());
    group->addAction(item);
    // The position is captured by value, so each item reports its own index.
    QObject::connect(item, &QAction::triggered, this, [this, i] { LangMenuItemClick(i); });
  }
  // The submenu is hidden when there is only one language.
  mniHelpLanguage->menuAction()->setVisible(AppLanguages.Count() > 1);
}

void TfrmZKR::LangMenuItemClick(int APosition) {
  // Choosing the current language does nothing.
  if (APosition == AppLanguages.Index()) return;
  AppLanguages.SetIndex(APosition);
  RefreshMultiLangs();
  // An open Karbin follows.
  BroadcastLanguageChanged(quint16(AppLanguages.CurrentLanguageID()));
  const QList<QAction*> items = mniHelpLanguage->actions();
  // A position past the menu's items leaves the checks as they are.
  if (APosition < items.size()) items[APosition]->setChecked(true);
}
