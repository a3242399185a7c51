#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app_cleaner.h"
#include "platform/trash.h"
#include "quillo/app_page/app_scan_model.h"
#include "quillo/page_run/left_files.h"

class TfrmZKRProgress;

// The logic of the application-files page: the category list with its scan
// results, scanning through the application cleaner and cleaning the checked
// files, both under the progress dialog. Bound to the main window's list and
// cleaner when the window is created; lives as long as the program.
class TZKRForm_AppTab {
 public:
  TZKRForm_AppTab();
  ~TZKRForm_AppTab();
  TZKRForm_AppTab(const TZKRForm_AppTab&) = delete;
  TZKRForm_AppTab& operator=(const TZKRForm_AppTab&) = delete;

  TZKRAppCleaner* Quillo() const { return FQuillo; }
  void SetQuillo(TZKRAppCleaner* AValue);
  QTreeView* ScanVT() const { return FScanVT; }
  void SetScanVT(QTreeView* AValue);
  TAppScanModel& Model() { return FModel; }
  qint32 VTLevel1CheckedCount() const { return FVTLevel1CheckedCount; }
  qint32 FilesToClean() const { return FFilesToClean; }
  TfrmZKRProgress* ProgressForm() const { return FProgressForm; }
  // What the last clean left on disk.
  const TLeftFiles& LeftFiles() const { return FLeftFiles; }

  void RefreshMultiLangs();
  void ReinitVT();
  void ClearVT();
  void Scan();
  void Clean();
  bool IsAllowClean() const;
  bool NeedEmptyRecycleBin() const;
  // Removes the recycle-bin items the last scan listed, each only while it is
  // still the item listed; counts them into the clean totals and leaves the
  // rows of what stays.
  void EmptyRecycleBin();

  // The links: marks assigned directly, without the checking notifications.
  void SelectAll();
  void SelectNone();
  void SelectRecommended();

  // Whether Clean has anything to do now (the Clean button follows it).
  std::function<void(bool AAllowed)> OnCleanAllowed;

  void ScanVT_OnChecking(const QModelIndex& ARow, Qt::CheckState ANew);
  void ScanVT_OnChecked(const QModelIndex& ARow);

 private:
  void StoreCheckedCategories();
  void AddCategoryRow(quint32 ABit);
  void AssignMarks(const std::function<bool(quint32 ABit)>& AChecked);
  void CleanerBeginScan();
  void CleanerScanning(quint32 AScanType, const QString& AFileName, quint32 ASize);
  void CleanerEndScan();
  void ReportCleanAllowed();
  void RefreshScanView(const QString& AFileName);
  void ProgressStartScan();
  void ProgressStartClean();
  int CountFilesToClean() const;
  void CleanCategory(int ACategory, int& ioVisited, bool& ioDeleted);
  void EmptyTrashRows(int& ioVisited, bool& ioDeleted);
  // Drops the deleted rows; the categories the user had open stay open.
  void CompactKeepingExpanded();
  void ShowCleanProgress(int AVisited);
  void SetCategoryTotals(int ACategory, int AFiles, qint64 ASize);

  TZKRAppCleaner* FQuillo = nullptr;
  QPointer<QTreeView> FScanVT;
  qint32 FVTLevel1CheckedCount = 0;
  qint32 FFilesToClean = 0;
  int FRecycleBinNode = -1;
  TfrmZKRProgress* FProgressForm = nullptr;
  TAppScanModel FModel;
  // The recycle-bin items of the last scan, one per row of that category.
  std::vector<platform::TrashItem> FTrashItems;
  TLeftFiles FLeftFiles;
  QElapsedTimer FLastRefresh;
};
