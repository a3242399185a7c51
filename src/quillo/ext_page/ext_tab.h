#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <QTableView>
#include <QStringList>
#include <memory>

#include "quillo/common/flat_list_view.h"
#include "quillo/ext_page/ext_options_model.h"
#include "quillo/settings/ext_rules.h"
#include "quillo/ext_page/ext_scan_model.h"
#include "quillo/page_run/left_files.h"

class TfrmZKRProgress;
class TOptVTEditor;
class TZKRExtCleaner;
class TZKRExtCleanerScanFileItem;

// The logic of the extension-files page: the options list with the four
// rules (edited in place or in the settings dialog), scanning through the
// extension cleaner with the working copies of the rules, and cleaning the
// checked results, both under the progress dialog. Bound to the main
// window's lists and cleaner when the window is created; lives as long as
// the program.
class TZKRForm_ExtTab {
 public:
  TZKRForm_ExtTab();
  ~TZKRForm_ExtTab();
  TZKRForm_ExtTab(const TZKRForm_ExtTab&) = delete;
  TZKRForm_ExtTab& operator=(const TZKRForm_ExtTab&) = delete;

  TZKRExtCleaner* Quillo() const { return FQuillo; }
  void SetQuillo(TZKRExtCleaner* AValue);
  QTableView* OptVT() const { return FOptVT; }
  void SetOptVT(QTableView* AValue);
  TFlatListView* ScanVT() const { return FScanVT; }
  void SetScanVT(TFlatListView* AValue);
  TExtOptionsModel& OptModel() { return FOptModel; }
  TExtScanModel& ScanModel() { return FScanModel; }
  TOptVTEditor* OptVTEditor() const { return FOptVTEditor.get(); }
  TfrmZKRProgress* ProgressForm() const { return FProgressForm; }
  // The working rules a scan uses.
  const TOptDirList& OptDirList() const { return FOptDirList; }
  const QStringList& OptExtList() const { return FOptExtList; }
  quint32 OptFileAttr() const { return FOptFileAttr; }
  qint32 OptIgnoreDays() const { return FOptIgnoreDays; }
  // What the last clean left on disk.
  const TLeftFiles& LeftFiles() const { return FLeftFiles; }

  void RefreshMultiLangs();
  void ReinitOptVT();
  // Stores the working rules into the options and empties the list.
  void ClearOptVT();
  void ReinitScanVT();
  void ClearScanVT();
  void Scan();
  void Clean();
  // The links: marks assigned directly, without the notifications.
  void SelectAll();
  void SelectNone();

  // The options list: a click in the rule column, or Enter on a row, starts
  // editing that row.
  void OptVT_OnClick(int ARow, int AColumn);
  void OptVT_OnFocusChanged(int ARow);
  // Makes ARow the list's current rule, which starts its edit from a key.
  void MoveToRow(int ARow);
  void EditRow(int ARow);
  // Commits a rule being edited in place and ends the edit: what is typed
  // counts before a scan, a clean or the window's close, which take no focus
  // from the edit box.
  void FinishEdit();
  // The settings dialog on the page of the row being edited.
  void OpenSettings();

  // Whether there is anything ticked to clean (the Clean button and the
  // two selection links follow it), and whether the rules allow a scan.
  std::function<void(bool AAllowed)> OnCleanAllowed;
  std::function<void(bool AAllowed)> OnScanAllowed;

 private:
  void NewOptVTEditor();
  void UpdateCleanControls();
  void UpdateScanButton();
  void StoreOptions();
  void LoadWorkingDirs();
  void LoadWorkingExts();
  int EditedRow() const;
  TExtOptionsModel::TOptType EditedType() const;
  void SetEditedDetails(const QString& AText);
  void CommitEdit();
  void EndEdit();
  void CleanerBeginScan();
  void CleanerScanning(TZKRExtCleanerScanFileItem* AItem);
  void PublishRows();
  void CleanerEndScan();
  void ProgressStartScan();
  void ProgressStartClean();

  TZKRExtCleaner* FQuillo = nullptr;
  QPointer<QTableView> FOptVT;
  QPointer<TFlatListView> FScanVT;
  TfrmZKRProgress* FProgressForm = nullptr;
  std::unique_ptr<TOptVTEditor> FOptVTEditor;
  TOptDirList FOptDirList;
  QStringList FOptExtList;
  quint32 FOptFileAttr = 0;
  qint32 FOptIgnoreDays = 0;
  qint32 FScanningCounter = 0;
  TExtOptionsModel FOptModel;
  TExtScanModel FScanModel;
  TLeftFiles FLeftFiles;
  QElapsedTimer FLastRefresh;
};
