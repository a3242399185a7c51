#pragma once

#include <QPointer>
#include <QWidget>

#include "quillo/common/flat_list_view.h"
#include "quillo/dialogs/about_dialog.h"
#include "util/file_time.h"

class QAction;
class QMenu;
class QStackedWidget;
class QTableView;
class QTreeView;

class TZKRAppCleaner;
class TZKRExtCleaner;
class TZunImage;
class TZunImageButton;
class TZunLabel;
class TZunTitleBar;
class TZunURLLabel;

// Quillo's one main window: a skinned, borderless 780 x 585 window with its
// own title bar, a help button with its menu, two cleaning pages switched by
// two buttons, a promotional picture and a status line that tells when files
// were last cleaned. The pages' logic lives in their controllers (AppTab); the
// window lays out the controls, keeps their texts in the current language and
// forwards the pages' events. The options
// list of the extension page edits its rules in place or in the settings
// dialog (ExtTab).
class TfrmZKR : public QWidget {
 public:
  // The client area, in device-independent pixels.
  static constexpr QSize kClientSize{780, 585};

  TfrmZKR();
  ~TfrmZKR() override;

  void RefreshMultiLangs();
  void RefreshStatus();
  enum class TPage { tabApp, tabExt };
  void ChangePage(TPage ATab);
  void LoadLangMenuItems();
  // The extension page's working rules into the options; the page stays.
  void StoreWorkingRules();

  TZKRAppCleaner* AppCleaner() const { return FAppCleaner; }
  TfrmAbout* AboutWindow() const { return FAboutWindow; }

  // The controls, named as in the window's layout.
  TZunImage* imgBackground = nullptr;
  TZunTitleBar* lblTitleBar = nullptr;
  TZunImageButton* btnHelp = nullptr;
  TZunImageButton* btnMinimize = nullptr;
  TZunImageButton* btnClose = nullptr;
  TZunLabel* lblStartPageSubtitle = nullptr;
  TZunImage* imgStartPageAdvs = nullptr;
  TZunImageButton* btnAppTab = nullptr;
  TZunImageButton* btnExtTab = nullptr;
  QStackedWidget* pageMain = nullptr;
  QWidget* tabApp = nullptr;
  QWidget* tabExt = nullptr;
  TZunLabel* lblStatus = nullptr;
  // Application-files page.
  TZunLabel* lblAppScanListHint = nullptr;
  QTreeView* lstAppScan = nullptr;
  TZunURLLabel* lblAppSelectAll = nullptr;
  TZunURLLabel* lblAppSelectNone = nullptr;
  TZunURLLabel* lblAppRecommended = nullptr;
  TZunImageButton* btnAppScan = nullptr;
  TZunImageButton* btnAppClean = nullptr;
  // Extension-files page.
  TZunLabel* lblExtOptionsHint = nullptr;
  QTableView* lstExtOptions = nullptr;
  TZunLabel* lblExtScanListHint = nullptr;
  TFlatListView* lstExtScan = nullptr;
  TZunURLLabel* lblExtSelectAll = nullptr;
  TZunURLLabel* lblExtSelectNone = nullptr;
  TZunImageButton* btnExtScan = nullptr;
  TZunImageButton* btnExtClean = nullptr;
  // The help menu.
  QMenu* pmnHelp = nullptr;
  QMenu* mniHelpLanguage = nullptr;
  QAction* actHelpHelpFile = nullptr;
  QAction* actHelpTechnicalSupport = nullptr;
  QAction* actHelpHomePage = nullptr;
  QAction* actHelpForum = nullptr;
  QAction* actHelpAbout = nullptr;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  void BuildControls();
  void BuildTitleArea();
  void BuildStartArea();
  void BuildAppPage();
  void BuildExtPage();
  void BuildHelpMenu();
  void MarkAccessRoles();
  void BuildKeys();
  void PopupHelpMenuByKey();
  void TurnPage();
  void FormCreate();
  void CMVisibleChanged();
  void RefreshMenuTexts();
  void LayoutLinks();
  void actHelpFileExecute();
  void actHelpHelpFileExecute();
  void actHelpAboutExecute();
  void actAppScanExecute();
  void actAppCleanExecute();
  void actExtScanExecute();
  void actExtCleanExecute();
  bool AskToClean();
  void BindExtPage();
  void imgStartPageAdvsClick();
  void LangMenuItemClick(int APosition);

  bool FFirstShow = true;
  bool FQuestionQueued = false;
  TZKRAppCleaner* FAppCleaner = nullptr;
  TZKRExtCleaner* FExtCleaner = nullptr;
  QPointer<TfrmAbout> FAboutWindow;
  quint64 FRefreshTicket = 0;
};

// The one main window from its creation until it closes.
extern TfrmZKR* MainWindow;

// The pictures the main window shows, in the order it takes them: the small
// ones, and apart the background, which is as much work as all the others.
QList<QStringList> MainWindowArt();

// The status line's text for a last clean time (zero: no cleaning yet).
QString LastCleanStatusText(TFileTime ALastCleanTime);
