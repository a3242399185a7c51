#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TPlixaCheckBox;
class TZunImage;
class TZunImageButton;
class TZunLabel;
class TZunTitleBar;
class TZunURLLabel;

// The settings dialog of the extension-files page: the scan folders, the
// extensions or the attributes, one page shown at a time (the caller picks
// it). Each page lists the whole list of the options with check boxes; Apply
// writes the shown page into the options object and closes, Cancel, the
// close button and Esc close without writing. The logic of each page lives
// in its controller (SettingDirTab, SettingExtTab, SettingFileAttrTab); the
// dialog never writes the options file.
class TfrmZKRSettings : public QWidget {
 public:
  enum class TPage { tabDir, tabExt, tabFileAttr };

  // A window of its own, for the same reason as the progress dialog.
  TfrmZKRSettings();
  ~TfrmZKRSettings() override;

  // Unapplied changes exist; Apply is enabled exactly then.
  bool Dirty() const { return FDirty; }
  void SetDirty(bool AValue);
  // Some page was applied.
  bool OK() const { return FOK; }
  void SetOK(bool AValue) { FOK = AValue; }
  TPage ActivePage() const;
  void SetActivePage(TPage APage);

  void RefreshMultiLangs();
  void actApplyExecute();
  void actCloseExecute();

  // The controls, named as in the dialog's layout.
  TZunImage* imgBackground = nullptr;
  TZunTitleBar* lblTitleBar = nullptr;
  TZunImageButton* btnClose = nullptr;
  QStackedWidget* pageMain = nullptr;
  QWidget* tabDir = nullptr;
  QWidget* tabExt = nullptr;
  QWidget* tabFileAttr = nullptr;
  TZunImageButton* btnApply = nullptr;
  TZunImageButton* btnCancel = nullptr;
  // Folder page.
  TZunLabel* lblDirListHint = nullptr;
  QTreeWidget* lstDir = nullptr;
  QLineEdit* txtDirEdit = nullptr;
  QPushButton* btnDirBrowse = nullptr;
  TPlixaCheckBox* chkDirIncludeSubDir = nullptr;
  QPushButton* btnDirReplace = nullptr;
  QPushButton* btnDirDelete = nullptr;
  QPushButton* btnDirAdd = nullptr;
  // Extension page.
  TZunLabel* lblExtVTHint = nullptr;
  TZunURLLabel* lblExtSelectAll = nullptr;
  TZunURLLabel* lblExtSelectNone = nullptr;
  QTreeWidget* lstExt = nullptr;
  QLineEdit* txtExtEdit = nullptr;
  QPushButton* btnExtReplace = nullptr;
  QPushButton* btnExtDelete = nullptr;
  QPushButton* btnExtAdd = nullptr;
  // Attribute page.
  TZunLabel* lblFileAttrHint = nullptr;
  TZunURLLabel* lblFileAttrSelectAll = nullptr;
  TZunURLLabel* lblFileAttrSelectNone = nullptr;
  QTreeWidget* lstFileAttr = nullptr;

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  void BuildControls();
  QWidget* BuildSheet(const QString& AName);
  void BuildDirPage();
  void BuildExtPage();
  void BuildFileAttrPage();
  void ConnectControls();
  void ApplyFonts();
  void pageMainPageChange();
  void CMVisibleChanged();
  // The links of a page: every row of its list checked or unchecked, each
  // change through the list's notification.
  static void CheckAll(QTreeWidget* AList, bool AChecked);

  bool FDirty = false;
  bool FOK = false;
  bool FPageLoaded = false;
  quint64 FRefreshTicket = 0;
};

// The dialog while it exists; the page controllers reach its controls here.
extern TfrmZKRSettings* SettingsWindow;
